#include "boardpainter.h"

#include <QPainter>
#include <QPainterPath>
#include <initializer_list>

namespace {

constexpr QRgb BACKGROUND = qRgb(250, 250, 240);
// A printed page keeps the paper's white around the board.
constexpr QRgb PAPER = qRgb(255, 255, 255);
constexpr QRgb BOARD_FILL = qRgb(250, 210, 40);
constexpr QRgb TILE[3] = {qRgb(255, 166, 166), qRgb(51, 255, 129), qRgb(27, 204, 255)};

// The lit and shaded bevel colours of a tile, channel by channel in integers.
QRgb LightShade(QRgb rgb)
{
    auto light = [](int c) { return 255 - (255 - c) / 4; };
    return qRgb(light(qRed(rgb)), light(qGreen(rgb)), light(qBlue(rgb)));
}

QRgb DarkShade(QRgb rgb) { return qRgb(qRed(rgb) / 2, qGreen(rgb) / 2, qBlue(rgb) / 2); }

// The board's hexagonal outline, flat at top and bottom, pointed left and right like the board.
// Each side is straight from 15 % to 85 % of its length; each corner is a cubic Bezier curve
// from 85 % of the incoming side to 15 % of the outgoing one with both control points on the
// corner itself.
QPainterPath OutlinePath(const QPoint& ptCentre, double dCellSize)
{
    const double l = BOARD_SIZE * 1.875 * dCellSize;
    const double b = l / g_dSqrt3;
    const double a = b / 2;
    const double h = l / 2;
    const double cx = ptCentre.x(), cy = ptCentre.y();
    const QPointF v[6] = {{cx - a, cy - h}, {cx + a, cy - h}, {cx + b, cy},
                          {cx + a, cy + h}, {cx - a, cy + h}, {cx - b, cy}};
    const double t = 0.15;
    QPoint pt[36];
    for (int i = 0; i < 6; ++i) {
        const QPointF& ptA = v[i];
        const QPointF& ptB = v[(i + 1) % 6];
        const QPointF& ptE = v[(i + 2) % 6];
        const QPointF e1 = ptB - ptA;
        const QPointF e2 = ptE - ptB;
        pt[6 * i] = ToPixel(ptA + t * e1);
        pt[6 * i + 1] = pt[6 * i + 2] = ToPixel(ptB - t * e1);
        pt[6 * i + 3] = pt[6 * i + 4] = ToPixel(ptB);
        pt[6 * i + 5] = ToPixel(ptB + t * e2);
    }
    // From point 0, twelve segments of three points each: a straight side drawn as a flat
    // curve, then a corner; the last corner ends on point 0.
    QPainterPath path(pt[0]);
    for (int i = 0; i < 36; i += 3)
        path.cubicTo(pt[i], pt[i + 1], pt[i + 2]);
    path.closeSubpath();
    return path;
}

// A closed band one line wide along two tile edges, outlined and filled in one colour.
void DrawBevel(QPainter& dc, QRgb rgb, int nWidth, std::initializer_list<QPoint> points)
{
    QPainterPath path(*points.begin());
    for (auto it = points.begin() + 1; it != points.end(); ++it)
        path.lineTo(*it);
    path.closeSubpath();
    dc.setPen(QPen(QColor(rgb), nWidth));
    dc.setBrush(QColor(rgb));
    dc.drawPath(path);
}

}  // namespace

void DrawBoard(QPainter& dc, const CBoardLayout& layout)
{
    const QPoint c = layout.GetCentre();
    dc.fillRect(layout.m_rcClient, QColor(layout.m_bPage ? PAPER : BACKGROUND));
    dc.setPen(QPen(Qt::black, layout.ScalePen(3), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    dc.setBrush(QColor(BOARD_FILL));
    dc.drawPath(OutlinePath(c, layout.m_dCellSize));
    // Later tiles overdraw the edges they share with earlier ones.
    ForEachCellByColumn([&](int x, int y) { DrawTile(dc, layout, x, y, c, TileOwner(x, y) - 1); });
}

void DrawTile(QPainter& dc, const CBoardLayout& layout, int x, int y, const QPoint& ptCentre,
              int nColour)
{
    // A hexagon with corners at top and bottom, as wide as a cell, so neighbours share edges.
    const QPointF c = layout.GetCellCentre(ptCentre, x, y);
    const double s = layout.m_dCellSize;
    const double dCorner = s / g_dSqrt3;
    const double dSide = s / (2 * g_dSqrt3);
    QPoint p[7];
    p[0] = QPoint(ToPixel(c.x()), ToPixel(c.y() - dCorner));
    p[1] = QPoint(ToPixel(c.x() + s / 2), ToPixel(c.y() - dSide));
    p[2] = QPoint(p[1].x(), ToPixel(c.y() + dSide));
    p[3] = QPoint(p[0].x(), ToPixel(c.y() + dCorner));
    p[4] = QPoint(ToPixel(c.x() - s / 2), ToPixel(c.y() + dSide));
    p[5] = QPoint(p[4].x(), ToPixel(c.y() - dSide));
    p[6] = p[0];
    // The same corners one line inside the tile.
    const int w = layout.HairlineWidth();
    const QPoint q[6] = {p[0] + QPoint(w, w),   p[1] + QPoint(-w, w), p[2] + QPoint(-w, -w),
                         p[3] + QPoint(-w, -w), p[4] + QPoint(w, -w), p[5] + QPoint(w, w)};

    const QRgb rgb = TILE[nColour];
    dc.setPen(QPen(Qt::black, w));
    dc.setBrush(QColor(rgb));
    dc.drawPolygon(p, 6);
    DrawBevel(dc, LightShade(rgb), w, {q[4], p[4], p[5], p[0], q[0], q[5]});
    DrawBevel(dc, DarkShade(rgb), w, {q[1], p[1], p[2], p[3], q[3], q[2]});
    // The outline once more over the bevels; the upper-right and lower-left edges stay plain.
    dc.setPen(QPen(Qt::black, w));
    dc.drawPolyline(p, 7);
}
