#pragma once

#include <QPoint>

#include "boardlayout.h"

class QPainter;

// The static picture of the board, drawn once per layout into the board image: the background,
// the golden board with its rounded hexagonal outline, and one bevelled tile per cell.
void DrawBoard(QPainter& dc, const CBoardLayout& layout);

// The tile of cell (x, y) on a board centred on ptCentre, in the tile colour nColour (0 Red,
// 1 Green, 2 Blue), lit on its left and upper-left edges and shaded on the right and lower right.
void DrawTile(QPainter& dc, const CBoardLayout& layout, int x, int y, const QPoint& ptCentre,
              int nColour);
