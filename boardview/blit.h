#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

// Copies the area rcSource of src to ptDest of dest, clipped to both images. Both images are
// Format_RGB32, as all of the board view's images are.
void BitBlt(QImage& dest, const QPoint& ptDest, const QImage& src, const QRect& rcSource);

// A plain copy of the area rc of src to the same place of dest.
inline void CopyArea(QImage& dest, const QImage& src, const QRect& rc)
{
    BitBlt(dest, rc.topLeft(), src, rc);
}
