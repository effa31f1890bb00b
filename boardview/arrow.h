#pragma once

#include <QPoint>
#include <QRect>
#include <optional>

class QPainter;

// The arrow from a moving piece's start cell to the piece: a shaft and a triangular head whose
// tip stops short of the piece's centre. Its size follows the piece radius.
struct CArrow
{
    QPoint ptShaftStart;  // a little way out of the start point
    QPoint ptHeadBase;    // where the shaft meets the head
    QPoint ptTip;
    QPoint ptCorner0;  // the head's corners on either side of its base
    QPoint ptCorner2;
    bool bShaft;    // false when the points are too close for a shaft: the head alone
    double dRatio;  // device pixels per logical pixel, which widens the pens

    // Every pixel the drawn arrow may cover, its widest pen included.
    QRect GetBounds() const;
};

// The arrow from ptFrom toward ptTo, or nothing when the two coincide (no direction). The points
// and the radius are in device pixels, dRatio of them to a logical pixel.
std::optional<CArrow> MakeArrow(int nPieceRadius, const QPoint& ptFrom, const QPoint& ptTo,
                                double dRatio = 1.0);

// Draws the arrow white with a red border and a black rim, in three passes of narrowing pens.
void DrawArrow(QPainter& dc, const CArrow& arrow);
