#pragma once

#include <QImage>

class QPainter;

// Renders one image of a piece of radius E / 2 into the square image (E x E): index 0 is the mask
// (black on the disc, white around it), 1 to 3 the Red, Green and Blue balls (shaded on the disc,
// black around it). Written pixel by pixel straight into the image's memory.
void RenderPieceImage(QImage& image, int nIndex);

// The pieces are shaded balls lit from the upper left. Per-pixel shading is slow, so the mask and
// the three balls are rendered once per layout; a piece is then two blits that leave everything
// around its disc untouched.
class CPieceImages
{
public:
    // Renders all four images, in index order, for pieces of the given radius.
    void Render(int nPieceRadius);

    // Draws piece 1 to 3 centred on (x, y). A radius of 0 draws nothing.
    void DrawPiece(QPainter& dc, int x, int y, int nPiece) const;

    const QImage& GetImage(int nIndex) const { return m_image[nIndex]; }

private:
    int m_nPieceRadius = 0;
    QImage m_image[4];
};
