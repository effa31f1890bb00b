#pragma once

#include <QImage>

#include "boardlayout.h"

class QPainter;

// View > Tile Marks: for those who cannot tell the tile and piece colours apart, every tile
// carries the letter of its colour (R, G or B) in its middle, and every piece the letter of its
// player. A piece covers its tile's letter, which play never needs: slides land and bunny pieces
// drop on empty tiles only.

// The letters of every tile, over the board image.
void DrawTileMarks(QPainter& dc, const CBoardLayout& layout);

// The letter of player nPiece on its ball image, on the disc; nRadius is the piece radius.
void DrawPieceMark(QImage& ball, int nPiece, int nRadius);
