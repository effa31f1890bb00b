/*
 * Copies a rectangle of pixels row by row, after cutting it down to what both images hold.
 */
#include "blit.h"

#include <cstring>

void BitBlt(QImage& dest, const QPoint& ptDest, const QImage& src, const QRect& rcSource)
{
    // The destination area, clipped to the destination and to the part the source covers.
    const QPoint ptShift = ptDest - rcSource.topLeft();
    const QRect rc = QRect(ptDest, rcSource.size()) & dest.rect() & src.rect().translated(ptShift);
    if (rc.isEmpty())
        return;
    Q_ASSERT(dest.format() == QImage::Format_RGB32 && src.format() == QImage::Format_RGB32);
    const std::size_t nBytes = static_cast<std::size_t>(rc.width()) * sizeof(QRgb);
    for (int y = rc.top(); y <= rc.bottom(); ++y) {
        QRgb* pDest = reinterpret_cast<QRgb*>(dest.scanLine(y)) + rc.left();
        const QRgb* pSrc = reinterpret_cast<const QRgb*>(src.constScanLine(y - ptShift.y())) +
                           rc.left() - ptShift.x();
        std::memcpy(pDest, pSrc, nBytes);
    }
}
