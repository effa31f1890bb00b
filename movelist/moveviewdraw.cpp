// What the move list pane paints: the seat panels, then a row per turn.
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "engine/format.h"
#include "engine/game.h"
#include "listcolours.h"
#include "moveview.h"

namespace {

constexpr QRgb PANEL_EDGE = qRgb(240, 240, 255);

// The shape that covers the pixels from (left, top) to (right - 1, bottom - 1), outline included.
QRect ShapeBox(int nLeft, int nTop, int nRight, int nBottom)
{
    return {nLeft, nTop, nRight - nLeft - 1, nBottom - nTop - 1};
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

int TextWidth(const QPainter& dc, const QString& text)
{
    return dc.fontMetrics().horizontalAdvance(text);
}

// Texts are anchored at their top-left corner.
void DrawText(QPainter& dc, int x, int y, const QString& text, QRgb crText)
{
    dc.setPen(QColor(crText));
    dc.drawText(x, y + dc.fontMetrics().ascent(), text);
}

void DrawTextRight(QPainter& dc, int x, int y, const QString& text, QRgb crText)
{
    DrawText(dc, x - TextWidth(dc, text), y, text, crText);
}

// Three dark copies below and to the right, then the face on top.
void DrawOutlinedText(QPainter& dc, int x, int y, const QString& text, QRgb crFace)
{
    for (const QPoint& offset : {QPoint(1, 1), QPoint(1, 0), QPoint(0, 1)})
        DrawText(dc, x + offset.x(), y + offset.y(), text, g_crInk);
    DrawText(dc, x, y, text, crFace);
}

void DrawDisc(QPainter& dc, const QRect& box, int nPlayer)
{
    dc.setPen(Qt::black);
    dc.setBrush(QColor(PlayerColour(nPlayer)));
    dc.drawEllipse(box);
}

}  // namespace

void CMoveView::OnDraw(QPainter& dc)
{
    if (m_bRecompose)
        ComposePicture();
    dc.setCompositionMode(QPainter::CompositionMode_Source);
    dc.drawImage(QPoint(0, 0), m_imgPicture,
                 QRect(0, verticalScrollBar()->value(), viewport()->width(), viewport()->height()));
}

// The whole picture, however little of it is visible.
void CMoveView::ComposePicture()
{
    const QSize size(viewport()->width(),
                     std::max(viewport()->height(), ListHeight(m_pGame->GetNumMoves())));
    if (m_imgPicture.size() != size)
        m_imgPicture = QImage(size, QImage::Format_RGB32);
    m_imgPicture.fill(g_crPaneBack);
    QPainter dc(&m_imgPicture);
    DrawPlayerPanels(dc);
    DrawRowHighlight(dc);
    DrawMoveList(dc);
    m_bRecompose = false;
}

// Drawing straight onto the pane as it stands, at the drawing's place in the list, so that the
// row of a turn being entered shows where it belongs however far the list is scrolled.
void CMoveView::DrawOnPane(const std::function<void(QPainter&)>& draw)
{
    // A full repaint is already due and will cover whatever would be drawn now.
    if (m_bRecompose)
        return;
    QPainter dc(&m_imgPicture);
    draw(dc);
    viewport()->update();
}

void CMoveView::DrawPlayerPanels(QPainter& dc)
{
    const int nWidth = viewport()->width();
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        DrawPlayerPanel(dc, nWidth, p);
    // Once the three panels stand, so that no panel covers another's count.
    DrawPieceCounts(&dc, &m_pGame->GetState());
}

void CMoveView::DrawPlayerPanel(QPainter& dc, int nWidth, int nPlayer)
{
    const int dy = 38 * (nPlayer - 1);
    const QRect panel = ShapeBox(6, 6 + dy, nWidth - 8, 37 + dy);
    dc.setPen(QColor(g_crInk));
    dc.setBrush(QColor(g_crInk));
    dc.drawRoundedRect(panel.translated(2, 2), 15, 15);
    dc.setPen(QColor(PANEL_EDGE));
    dc.setBrush(QColor(g_crPaneBack));
    dc.drawRoundedRect(panel, 15, 15);
    DrawDisc(dc, ShapeBox(12, 11 + dy, 34, 33 + dy), nPlayer);
}

void CMoveView::DrawPieceCounts(QPainter* pDC, const CState* pState)
{
    if (!pDC) {
        DrawOnPane([&](QPainter& dc) { DrawPieceCounts(&dc, pState); });
        return;
    }
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        // The trailing space and the opaque background wipe out a longer count drawn before.
        const QString text = Text(FormatText("%d ", pState->GetCount(p)));
        const int nWidth = TextWidth(*pDC, text);
        const int y = 13 + 38 * (p - 1);
        pDC->fillRect(56 - nWidth, y, nWidth, pDC->fontMetrics().height(), QColor(g_crPaneBack));
        DrawText(*pDC, 56 - nWidth, y, text, g_crInk);
    }
}

void CMoveView::DrawMoveList(QPainter& dc)
{
    DrawTurnRow(&dc, 0, nullptr);
    for (int i = 0; i < m_pGame->GetNumMoves(); ++i) {
        const CMove move = m_pGame->GetMove(i);
        DrawTurnRow(&dc, i + 1, &move);
    }
}

// The row of the turn shown in review lies on a band of its own, under the texts.
void CMoveView::DrawRowHighlight(QPainter& dc)
{
    if (m_nHighlightedTurn > 0)
        dc.fillRect(2, RowTop(m_nHighlightedTurn), m_imgPicture.width() - 4, ROW_HEIGHT,
                    QColor(g_crReviewRow));
}

// Row r shows turn r; each row also draws the number and disc of the next one, which that row
// then draws over with its own mover. Row 0 draws only the head of turn 1.
void CMoveView::DrawTurnRow(QPainter* pDC, int nRow, const CMove* pMove)
{
    if (!pDC) {
        DrawOnPane([&](QPainter& dc) { DrawTurnRow(&dc, nRow, pMove); });
        return;
    }
    QPainter& dc = *pDC;
    const int y = RowTop(nRow);
    if (pMove) {
        DrawTextRight(dc, 19, y, Text(FormatText("%2d", nRow)), g_crInk);
        DrawDisc(dc, ShapeBox(23, y + 1, 37, y + 15), pMove->GetPlayer());

        const QString move = Text(FormatText("%s - %s", pMove->GetFrom().GetLabel().c_str(),
                                             pMove->GetTo().GetLabel().c_str()));
        DrawOutlinedText(dc, 66 - TextWidth(dc, move) / 2, y, move, g_crHighlight);
        DrawOutlinedText(dc, 94, y, Text(FormatText(": %d >", pMove->GetCaptures())), g_crHighlight);

        // The drop: its cell, "?" while it is still to come, or the end of the game.
        QString drop = QStringLiteral("?");
        QRgb crDrop = PlayerColour(pMove->GetBunny());
        if (pMove->IsWinner()) {
            drop = QStringLiteral("*Win*");
            crDrop = PlayerColour(m_pGame->GetState().GetWinner());
        } else if (pMove->GetDrop().IsSet()) {
            drop = Text(pMove->GetDrop().GetLabel());
        }
        DrawOutlinedText(dc, 126, y, drop, crDrop);
    }

    // Who moves next, unless the game is over or the turn is still being entered.
    if (!pMove || (pMove->GetDrop().IsSet() && !pMove->IsWinner())) {
        DrawTextRight(dc, 19, y + 21, Text(FormatText("%2d", nRow + 1)), g_crInk);
        DrawDisc(dc, ShapeBox(23, y + 22, 37, y + 36), pMove ? pMove->GetCandidate() : PLAYER_RED);
    }
}
