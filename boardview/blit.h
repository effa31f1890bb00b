#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

// How a block transfer combines each source pixel with the destination pixel.
enum EBlitOp { BLIT_COPY, BLIT_AND, BLIT_OR };

// Transfers the area rcSource of src to ptDest of dest, pixel by pixel with op, clipped to both
// images. Both images are Format_RGB32, as all of the board view's images are; the bitwise
// operations then keep every pixel's padding byte at 0xff.
void BitBlt(QImage& dest, const QPoint& ptDest, const QImage& src, const QRect& rcSource, EBlitOp op);

// A plain copy of the area rc of src to the same place of dest.
inline void CopyArea(QImage& dest, const QImage& src, const QRect& rc)
{
    BitBlt(dest, rc.topLeft(), src, rc, BLIT_COPY);
}
