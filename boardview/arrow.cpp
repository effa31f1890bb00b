#include "arrow.h"

#include <QPainter>
#include <QPointF>
#include <cmath>

#include "boardlayout.h"

namespace {

// Each pass draws the shaft and the head a little narrower than the one before.
struct CArrowPass
{
    int nShaftWidth;
    int nHeadWidth;
    QRgb rgb;
};

constexpr CArrowPass ARROW_PASSES[3] = {
    {7, 5, qRgb(0, 0, 0)}, {5, 3, qRgb(255, 0, 0)}, {3, 1, qRgb(255, 255, 255)}};

// How far the widest pen (7 pixels, round caps and joins) reaches beyond a point, rounded up.
constexpr int PEN_REACH = 4;

QPen ArrowPen(int nWidth, QRgb rgb)
{
    return QPen(QColor(rgb), nWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

std::optional<CArrow> MakeArrow(int nPieceRadius, const QPoint& ptFrom, const QPoint& ptTo)
{
    const double a = nPieceRadius / 4;
    const double dx = ptTo.x() - ptFrom.x();
    const double dy = ptTo.y() - ptFrom.y();
    const double dLength = std::sqrt(dx * dx + dy * dy);
    if (dLength == 0.0)
        return std::nullopt;
    // The unit direction u and its quarter turn n.
    const QPointF u(dx / dLength, dy / dLength);
    const QPointF n(u.y(), -u.x());
    CArrow arrow;
    arrow.ptShaftStart = ptFrom + ToPixel(a * u);
    arrow.ptHeadBase = ptTo - ToPixel(6 * a * u);
    arrow.ptTip = ptTo - ToPixel(1.25 * a * u);
    arrow.ptCorner0 = arrow.ptHeadBase - ToPixel(2 * a * n);
    arrow.ptCorner2 = arrow.ptHeadBase + ToPixel(2 * a * n);
    arrow.bShaft = 5 * a <= dLength;
    return arrow;
}

QRect CArrow::GetBounds() const
{
    QRect rc(ptShaftStart, ptShaftStart);
    for (const QPoint& pt : {ptHeadBase, ptTip, ptCorner0, ptCorner2})
        rc |= QRect(pt, pt);
    return rc.adjusted(-PEN_REACH, -PEN_REACH, PEN_REACH, PEN_REACH);
}

void DrawArrow(QPainter& dc, const CArrow& arrow)
{
    const QPoint head[3] = {arrow.ptCorner0, arrow.ptTip, arrow.ptCorner2};
    dc.save();
    dc.setBrush(Qt::white);
    for (const CArrowPass& pass : ARROW_PASSES) {
        if (arrow.bShaft) {
            dc.setPen(ArrowPen(pass.nShaftWidth, pass.rgb));
            dc.drawLine(arrow.ptShaftStart, arrow.ptHeadBase);
        }
        dc.setPen(ArrowPen(pass.nHeadWidth, pass.rgb));
        dc.drawPolygon(head, 3);
    }
    dc.restore();
}
