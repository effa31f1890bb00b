#include "cursorring.h"

#include <QPainter>
#include <algorithm>

#include "boardlayout.h"

CCursorRing MakeCursorRing(const CBoardLayout& layout, const CCoord& cell)
{
    const int nWidth = layout.ScalePen(4);
    // The ring's outer edge meets the sides of the hexagonal tile.
    const int nRadius = static_cast<int>(layout.m_dCellSize / 2) - nWidth / 2;
    return {layout.CellToPoint(cell), nRadius, nWidth};
}

QRect CCursorRing::GetBounds() const
{
    const int nReach = nRadius + nWidth / 2 + 2;
    return QRect(ptCentre - QPoint(nReach, nReach), ptCentre + QPoint(nReach, nReach));
}

void DrawCursorRing(QPainter& dc, const CCursorRing& ring)
{
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setBrush(Qt::NoBrush);
    // The black ring shows on the tiles and the board, the white one just inside it on the
    // pieces, whose rims are dark.
    dc.setPen(QPen(Qt::black, ring.nWidth));
    dc.drawEllipse(QPointF(ring.ptCentre), ring.nRadius, ring.nRadius);
    const int nLight = std::max(2, ring.nWidth * 3 / 4);
    const double dLight = ring.nRadius - (ring.nWidth + nLight) / 2.0;
    dc.setPen(QPen(Qt::white, nLight));
    dc.drawEllipse(QPointF(ring.ptCentre), dLight, dLight);
    dc.restore();
}
