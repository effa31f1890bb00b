#include "tilemarks.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "engine/coord.h"
#include "play/words.h"

namespace {

// The letter, filled with crFace and ringed with crEdge, centred on ptCentre and dHeight high.
void DrawLetter(QPainter& dc, int nPlayer, const QPointF& ptCentre, double dHeight, QRgb crFace,
                QRgb crEdge)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(1, static_cast<int>(dHeight + 0.5)));
    QPainterPath path;
    // The initial of the player's name in the window's language.
    path.addText(0, 0, font, PlayerName(nPlayer).left(1));
    path.translate(ptCentre - path.boundingRect().center());
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    // The ring outside the letter's strokes, then the face over it, whole.
    dc.strokePath(path, QPen(QColor(crEdge), std::max(1.0, dHeight / 8), Qt::SolidLine,
                             Qt::RoundCap, Qt::RoundJoin));
    dc.fillPath(path, QColor(crFace));
    dc.restore();
}

}  // namespace

void DrawTileMarks(QPainter& dc, const CBoardLayout& layout)
{
    // Black letters ringed in white on the light tiles, large enough to read beside a piece at any size.
    const QPoint c = layout.GetCentre();
    const double dHeight = 0.42 * layout.m_dCellSize;
    ForEachCellByColumn([&](int x, int y) {
        DrawLetter(dc, TileOwner(x, y), layout.GetCellCentre(c, x, y), dHeight, qRgb(0, 0, 0),
                   qRgb(255, 255, 255));
    });
}

void DrawPieceMark(QImage& ball, int nPiece, int nRadius)
{
    // White letters ringed in black, on the ball's shaded colour.
    QPainter dc(&ball);
    DrawLetter(dc, nPiece, QPointF(nRadius + 0.5, nRadius + 0.5), 1.05 * nRadius,
               qRgb(255, 255, 255), qRgb(0, 0, 0));
}
