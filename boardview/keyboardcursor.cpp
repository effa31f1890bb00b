#include "keyboardcursor.h"

#include <Qt>
#include <cstdlib>

#include "engine/geometry.h"

namespace {

// The horizontal place of a cell's centre in half cells: each row down starts half a cell
// further left.
int ColumnOf(const CCoord& cell) { return 2 * cell.x - cell.y; }

// The cell an arrow key leads to from cell c, or c itself at the edge of the board, keeping near
// nColumn on the way up or down.
CCoord StepCursor(const CCoord& c, int nKey, int nColumn)
{
    CCoord a, b;  // the two candidates, a the left one
    switch (nKey) {
    case Qt::Key_Left:
        a = b = CCoord(c.x - 1, c.y);
        break;
    case Qt::Key_Right:
        a = b = CCoord(c.x + 1, c.y);
        break;
    case Qt::Key_Up:
        a = CCoord(c.x - 1, c.y - 1);
        b = CCoord(c.x, c.y - 1);
        break;
    case Qt::Key_Down:
        a = CCoord(c.x, c.y + 1);
        b = CCoord(c.x + 1, c.y + 1);
        break;
    default:
        return c;
    }
    if (!IsValidCell(a))
        return IsValidCell(b) ? b : c;
    if (!IsValidCell(b))
        return a;
    return std::abs(ColumnOf(b) - nColumn) < std::abs(ColumnOf(a) - nColumn) ? b : a;
}

}  // namespace

void CKeyboardCursor::MoveTo(const CCoord& cell)
{
    m_cell = cell;
    m_nColumn = ColumnOf(cell);
}

void CKeyboardCursor::Step(int nKey)
{
    const bool bVertical = nKey == Qt::Key_Up || nKey == Qt::Key_Down;
    const int nColumn = m_nColumn;
    MoveTo(StepCursor(m_cell, nKey, nColumn));
    if (bVertical)
        m_nColumn = nColumn;
}
