#pragma once

#include <QPoint>
#include <QRect>

#include "engine/coord.h"

class QPainter;
struct CBoardLayout;

// The keyboard's cell cursor: a black ring with a white core around one cell, just inside its
// tile, clear on every tile colour and over every piece.
struct CCursorRing
{
    QPoint ptCentre;
    int nRadius;    // to the middle of the ring
    int nWidth;     // of the black ring; the white core is a third as wide

    // Every pixel the drawn ring may cover.
    QRect GetBounds() const;
};

CCursorRing MakeCursorRing(const CBoardLayout& layout, const CCoord& cell);

void DrawCursorRing(QPainter& dc, const CCursorRing& ring);
