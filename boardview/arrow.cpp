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

// A pen of nWidth logical pixels, round caps and joins.
QPen ArrowPen(int nWidth, double dRatio, QRgb rgb)
{
    return QPen(QColor(rgb), ToPixel(nWidth * dRatio), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

std::optional<CArrow> MakeArrow(int nPieceRadius, const QPoint& ptFrom, const QPoint& ptTo,
                                double dRatio)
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
    arrow.dRatio = dRatio;
    return arrow;
}

QRect CArrow::GetBounds() const
{
    QRect rc(ptShaftStart, ptShaftStart);
    for (const QPoint& pt : {ptHeadBase, ptTip, ptCorner0, ptCorner2})
        rc |= QRect(pt, pt);
    // How far the widest pen (round caps and joins) reaches beyond a point, rounded up: 4 pixels
    // for the 7 at a ratio of 1.
    const int nReach = ToPixel(ARROW_PASSES[0].nShaftWidth * dRatio) / 2 + 1;
    return rc.adjusted(-nReach, -nReach, nReach, nReach);
}

void DrawArrow(QPainter& dc, const CArrow& arrow)
{
    const QPoint head[3] = {arrow.ptCorner0, arrow.ptTip, arrow.ptCorner2};
    dc.save();
    dc.setBrush(Qt::white);
    for (const CArrowPass& pass : ARROW_PASSES) {
        if (arrow.bShaft) {
            dc.setPen(ArrowPen(pass.nShaftWidth, arrow.dRatio, pass.rgb));
            dc.drawLine(arrow.ptShaftStart, arrow.ptHeadBase);
        }
        dc.setPen(ArrowPen(pass.nHeadWidth, arrow.dRatio, pass.rgb));
        dc.drawPolygon(head, 3);
    }
    dc.restore();
}
