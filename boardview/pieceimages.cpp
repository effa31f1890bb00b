#include "pieceimages.h"

#include <algorithm>
#include <cmath>

#include "blit.h"
#include "canvas.h"
#include "tilemarks.h"

namespace {

// Base colours of the balls, indexed by player number.
constexpr int BALL_COLOUR[4][3] = {{0, 0, 0}, {210, 0, 0}, {0, 215, 0}, {0, 0, 230}};

constexpr QRgb BLACK = qRgb(0, 0, 0);
constexpr QRgb WHITE = qRgb(255, 255, 255);

// Pixels farther than this from the centre, in radii, lie outside the disc.
constexpr double DISC_EDGE = 0.995;

// The light on one point of a ball, the same for every colour.
struct CShade
{
    double f;         // darkening toward the lower right, 0 to 1
    bool bHighlight;  // facing the light closely enough for the highlight
    double g;         // brightening toward white
};

// The shade at (u, v), in radii from the centre, with d = |(u, v)| inside the disc.
CShade ShadeAt(double u, double v, double d)
{
    // The light comes from the upper left, toward the viewer: (-0.4, -0.4, 1) normalised.
    const double dLight = std::sqrt(1.32);
    const double lx = -0.4 / dLight, ly = -0.4 / dLight, lz = 1.0 / dLight;
    // The darkening grows with the distance from (-0.2, -0.2), scaled to reach 1 at the far rim.
    const double dShadeScale = std::sqrt(0.2 * 0.2 + 0.2 * 0.2) + 1;

    const double e = std::sqrt((u + 0.2) * (u + 0.2) + (v + 0.2) * (v + 0.2)) / dShadeScale;
    const double q = u * lx + v * ly + std::sqrt(1 - d * d) * lz;
    const bool bHighlight = q > 0.5;
    return {std::pow(e, 5), bHighlight, bHighlight ? std::pow(2 * (q - 0.5), 12) : 0.0};
}

// One channel: darkened first, then the highlight computed from the darkened value.
int ShadeChannel(int c, const CShade& shade)
{
    c = std::max(0, c - static_cast<int>(c * shade.f));
    if (shade.bHighlight)
        c += static_cast<int>(shade.g * (255 - c));
    return c;
}

QRgb ShadeBall(const int (&base)[3], const CShade& shade)
{
    return qRgb(ShadeChannel(base[0], shade), ShadeChannel(base[1], shade),
                ShadeChannel(base[2], shade));
}

}  // namespace

void RenderPieceImages(QImage (&images)[4])
{
    const int e = images[0].width();
    const int r = e / 2;
    if (r == 0) {
        // No disc at all: a mask and balls that leave every pixel as it is.
        images[0].fill(WHITE);
        for (int i = 1; i < 4; ++i)
            images[i].fill(BLACK);
        return;
    }
    // The light falls along the diagonal from the upper left, and the formulas treat u and v
    // alike: each image is its own mirror across that diagonal, so every shade computed serves
    // the pixel (px, py) and the pixel (py, px).
    uchar* pBits[4];
    for (int i = 0; i < 4; ++i)
        pBits[i] = images[i].bits();
    const qsizetype nBytesPerLine = images[0].bytesPerLine();
    auto pixel = [&](int i, int px, int py) -> QRgb& {
        return reinterpret_cast<QRgb*>(pBits[i] + py * nBytesPerLine)[px];
    };
    auto set = [&](int i, int px, int py, QRgb rgb) { pixel(i, px, py) = pixel(i, py, px) = rgb; };
    for (int py = 0; py < e; ++py) {
        for (int px = py; px < e; ++px) {
            const double u = static_cast<double>(px - r) / r;
            const double v = static_cast<double>(py - r) / r;
            const double d = std::sqrt(u * u + v * v);
            if (d > DISC_EDGE) {
                set(0, px, py, WHITE);
                for (int i = 1; i < 4; ++i)
                    set(i, px, py, BLACK);
                continue;
            }
            const CShade shade = ShadeAt(u, v, d);
            set(0, px, py, BLACK);
            for (int i = 1; i < 4; ++i)
                set(i, px, py, ShadeBall(BALL_COLOUR[i], shade));
        }
    }
}

void CPieceImages::Render(int nPieceRadius, bool bMarks)
{
    if (nPieceRadius == m_nPieceRadius && bMarks == m_bMarks && !m_image[0].isNull())
        return;
    m_nPieceRadius = nPieceRadius;
    m_bMarks = bMarks;
    const int nSize = 2 * nPieceRadius + 1;
    for (QImage& image : m_image)
        image = QImage(nSize, nSize, QImage::Format_RGB32);
    RenderPieceImages(m_image);
    if (bMarks && nPieceRadius > 0)
        for (int nPiece = PLAYER_RED; nPiece <= PLAYER_BLUE; ++nPiece)
            DrawPieceMark(m_image[nPiece], nPiece, nPieceRadius);
    auto pDisc = std::make_shared<std::vector<CSpan>>();
    const QImage& mask = m_image[0];
    for (int py = 0; py < nSize; ++py) {
        const QRgb* pLine = reinterpret_cast<const QRgb*>(mask.constScanLine(py));
        for (int px = 0; px < nSize; ++px) {
            if (pLine[px] != BLACK)
                continue;
            const int nLeft = px;
            while (px + 1 < nSize && pLine[px + 1] == BLACK)
                ++px;
            pDisc->push_back({py, nLeft, px});
        }
    }
    m_disc = std::move(pDisc);
}

void CPieceImages::DrawPiece(QImage& dc, int x, int y, int nPiece) const
{
    const QImage& ball = m_image[nPiece];
    const QPoint ptTopLeft(x - m_nPieceRadius, y - m_nPieceRadius);
    for (const CSpan& span : *m_disc) {
        const QRect rcSpan(span.nLeft, span.nRow, span.nRight - span.nLeft + 1, 1);
        BitBlt(dc, ptTopLeft + rcSpan.topLeft(), ball, rcSpan);
    }
}

void CPieceImages::DrawPiece(CCanvas& dc, int x, int y, int nPiece) const
{
    const int nSize = 2 * m_nPieceRadius + 1;
    const QRect rc(x - m_nPieceRadius, y - m_nPieceRadius, nSize, nSize);
    dc.DrawStamp(rc, m_image[nPiece].cacheKey(), m_disc,
                 [&](QImage& image) { DrawPiece(image, x, y, nPiece); });
}
