#include "boardlayout.h"

#include <cmath>
#include <limits>

CBoardLayout CBoardLayout::FromClient(const QSize& sizeClient, double dRatio)
{
    CBoardLayout layout;
    layout.m_dRatio = dRatio;
    layout.m_rcClient = QRect(QPoint(0, 0), sizeClient);
    const double w = sizeClient.width();
    const double h = sizeClient.height();
    // The board takes the pane's height unless the pane is narrower than about 1.11 heights.
    const double d = h <= 0.9 * w ? h : 0.9 * w;
    layout.m_dCellSize = 0.6 * d / (BOARD_SIZE + 1);
    layout.m_nPieceRadius = static_cast<int>(0.44 * layout.m_dCellSize);
    layout.m_nPieceSize = 2 * layout.m_nPieceRadius + 1;
    layout.m_sizePiece = QSize(layout.m_nPieceSize, layout.m_nPieceSize);
    return layout;
}

QRect CBoardLayout::ScaleOut(const QRect& rc, double dFactor)
{
    if (dFactor == 1.0 || rc.isEmpty())
        return rc;
    // Rounds outward so that partly covered pixels are included: at factor 1.5, columns 1 to 3
    // become 1 to 5. The far edge is scaled as an exclusive bound, then brought back to QRect's
    // inclusive corner.
    const QPoint ptTopLeft(static_cast<int>(std::floor(rc.left() * dFactor)),
                           static_cast<int>(std::floor(rc.top() * dFactor)));
    const QPoint ptEnd(static_cast<int>(std::ceil((rc.left() + rc.width()) * dFactor)),
                       static_cast<int>(std::ceil((rc.top() + rc.height()) * dFactor)));
    return QRect(ptTopLeft, ptEnd - QPoint(1, 1));
}

QRegion CBoardLayout::ToLogical(const QRegion& rgnDevice) const
{
    if (m_dRatio == 1.0)
        return rgnDevice;
    QRegion rgn;
    for (const QRect& rc : rgnDevice)
        rgn |= ToLogical(rc);
    return rgn;
}

QPoint CBoardLayout::GetCentre() const
{
    return QPoint((m_rcClient.left() + m_rcClient.left() + m_rcClient.width()) / 2,
                  (m_rcClient.top() + m_rcClient.top() + m_rcClient.height()) / 2);
}

QPointF CBoardLayout::GetCellCentre(const QPoint& ptCentre, int x, int y) const
{
    // Rows are horizontal; each row down moves half a cell to the left. The centre cell
    // (N - 1, N - 1) lands on C.
    const double k = 1 - BOARD_SIZE;
    const double s = m_dCellSize;
    return QPointF(ptCentre.x() + (x + k) * s - (y + k) * s / 2,
                   ptCentre.y() + (y + k) * s * g_dSqrt3 / 2);
}

QPoint CBoardLayout::CellToPoint(const CCoord& cell) const
{
    return ToPixel(GetCellCentre(GetCentre(), cell.x, cell.y));
}

CCoord CBoardLayout::PointToCell(const QPoint& pt) const
{
    const QPoint ptCentre = GetCentre();
    CCoord result;
    double dBest = std::numeric_limits<double>::max();
    // Strict comparisons: the cell met first wins a tie, and a zero cell size hits nothing.
    ForEachCellByColumn([&](int x, int y) {
        const QPointF c = GetCellCentre(ptCentre, x, y);
        const double dx = c.x() - pt.x();
        const double dy = c.y() - pt.y();
        const double d = std::sqrt(dx * dx + dy * dy);
        // Between neighbouring cells the nearest centre is at most about 0.58 cells away, so the
        // 0.85 limit matters only beyond the board's rim. There the result stays a default CCoord.
        if (d < dBest && d < 0.85 * m_dCellSize) {
            result.Set(x, y);
            dBest = d;
        }
    });
    return result;
}
