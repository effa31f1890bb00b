#pragma once

#include <QImage>

#include "canvas.h"

// Renders the four piece images for a radius of E / 2 into square images (E x E), pixel by pixel
// straight into their memory: [0] the mask (black on the disc, white around it) and [1] to [3]
// the Red, Green and Blue balls (shaded on the disc, black around it).
void RenderPieceImages(QImage (&images)[4]);

// The pieces are shaded balls lit from the upper left. Per-pixel shading is slow, so the mask and
// the three balls are rendered once per layout. A piece is drawn as the mask ANDed and the ball
// ORed over the picture would leave it: the ball's pixels on the disc, everything around it
// untouched. The disc is copied a row at a time, from the runs of the mask's black pixels.
class CPieceImages
{
public:
    // Renders all four images for pieces of the given radius (unless they already have it),
    // with the letter of its player on each ball when bMarks is set.
    void Render(int nPieceRadius, bool bMarks = false);

    // Draws piece 1 to 3 centred on (x, y) of an RGB32 image or of a canvas, where it is a
    // stamp. A radius of 0 draws nothing.
    void DrawPiece(QImage& dc, int x, int y, int nPiece) const;
    void DrawPiece(CCanvas& dc, int x, int y, int nPiece) const;

    const QImage& GetImage(int nIndex) const { return m_image[nIndex]; }

private:
    int m_nPieceRadius = 0;
    bool m_bMarks = false;
    QImage m_image[4];
    CStampShape m_disc;  // the mask's black pixels, row by row from the top
};
