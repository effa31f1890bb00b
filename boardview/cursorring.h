#pragma once

#include <QPoint>
#include <QRect>

#include "engine/coord.h"

class QPainter;
struct CBoardLayout;

// The keyboard's cell cursor: a black ring around one cell, just inside its tile, with a white
// ring just inside it, clear on every tile colour and over every piece.
struct CCursorRing
{
    QPoint ptCentre;
    int nRadius;  // to the middle of the ring
    int nWidth;   // of the black ring; the white one is three quarters as wide

    // Every pixel the drawn ring may cover.
    QRect GetBounds() const;
};

CCursorRing MakeCursorRing(const CBoardLayout& layout, const CCoord& cell);

void DrawCursorRing(QPainter& dc, const CCursorRing& ring);
