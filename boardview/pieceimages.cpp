#include "pieceimages.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Base colours of the balls, indexed by player number.
constexpr int g_nBallColour[4][3] = {{0, 0, 0}, {210, 0, 0}, {0, 215, 0}, {0, 0, 230}};

// Pixels farther than this from the centre, in radii, lie outside the disc.
constexpr double DISC_EDGE = 0.995;

// One channel of a ball pixel: darkened by f toward the lower right, then, when lit, brightened
// toward white by g.
int ShadeChannel(int c, double f, bool bHighlight, double g)
{
    c = std::max(0, c - static_cast<int>(c * f));
    if (bHighlight)
        c += static_cast<int>(g * (255 - c));
    return c;
}

// The ball pixel at (u, v), in radii from the centre, d = |(u, v)| <= DISC_EDGE.
QRgb ShadeBall(const int (&base)[3], double u, double v, double d)
{
    // The light comes from the upper left, toward the viewer: (-0.4, -0.4, 1) normalised.
    const double dLight = std::sqrt(1.32);
    const double lx = -0.4 / dLight, ly = -0.4 / dLight, lz = 1.0 / dLight;
    // The darkening grows with the distance from (-0.2, -0.2), scaled to reach 1 at the far rim.
    const double dShadeScale = std::sqrt(0.2 * 0.2 + 0.2 * 0.2) + 1;

    const double e = std::sqrt((u + 0.2) * (u + 0.2) + (v + 0.2) * (v + 0.2)) / dShadeScale;
    const double f = std::pow(e, 5);
    const double q = u * lx + v * ly + std::sqrt(1 - d * d) * lz;
    const bool bHighlight = q > 0.5;
    const double g = bHighlight ? std::pow(2 * (q - 0.5), 12) : 0.0;
    return qRgb(ShadeChannel(base[0], f, bHighlight, g), ShadeChannel(base[1], f, bHighlight, g),
                ShadeChannel(base[2], f, bHighlight, g));
}

} // namespace

void RenderPieceImage(QImage& image, int nIndex)
{
    const QRgb rgbOutside = nIndex == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    const int e = image.width();
    const int r = e / 2;
    if (r == 0) {
        // No disc at all: a mask and a ball that leave every pixel as it is.
        image.fill(rgbOutside);
        return;
    }
    for (int py = 0; py < e; ++py) {
        QRgb* pLine = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < e; ++px) {
            const double u = static_cast<double>(px - r) / r;
            const double v = static_cast<double>(py - r) / r;
            const double d = std::sqrt(u * u + v * v);
            if (d > DISC_EDGE)
                pLine[px] = rgbOutside;
            else
                pLine[px] = nIndex == 0 ? qRgb(0, 0, 0) : ShadeBall(g_nBallColour[nIndex], u, v, d);
        }
    }
}

void CPieceImages::Render(int nPieceRadius)
{
    m_nPieceRadius = nPieceRadius;
    const int nSize = 2 * nPieceRadius + 1;
    for (int i = 0; i < 4; ++i) {
        m_image[i] = QImage(nSize, nSize, QImage::Format_RGB32);
        RenderPieceImage(m_image[i], i);
    }
}

void CPieceImages::DrawPiece(QPainter& dc, int x, int y, int nPiece) const
{
    if (m_nPieceRadius == 0)
        return;
    // The mask clears the disc to black and keeps the rest; the ball, black around its disc,
    // is then ORed into the hole.
    const QPoint ptTopLeft(x - m_nPieceRadius, y - m_nPieceRadius);
    const QPainter::CompositionMode mode = dc.compositionMode();
    dc.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    dc.drawImage(ptTopLeft, m_image[0]);
    dc.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    dc.drawImage(ptTopLeft, m_image[nPiece]);
    dc.setCompositionMode(mode);
}
