// What the move list pane paints: the seat panels, then a row per turn.
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "engine/format.h"
#include "engine/game.h"
#include "listcolours.h"
#include "moveview.h"
#include "play/gamecontroller.h"
#include "play/words.h"

namespace {

constexpr QRgb PANEL_EDGE = qRgb(240, 240, 255);
// The mark around the winner's panel: the gold of the board.
constexpr QRgb PANEL_WINNER = qRgb(250, 210, 40);

// The shape that covers the pixels from (left, top) to (right - 1, bottom - 1), outline included.
QRect ShapeBox(int nLeft, int nTop, int nRight, int nBottom)
{
    return {nLeft, nTop, nRight - nLeft - 1, nBottom - nTop - 1};
}

// The panel of a seat, in a pane nWidth wide.
QRect PanelBox(int nWidth, int nPlayer)
{
    const int dy = 38 * (nPlayer - 1);
    return ShapeBox(6, 6 + dy, nWidth - 8, 37 + dy);
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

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

// With Tile Marks on, the disc carries its player's letter, as the board's pieces do: dark on
// red and green, white on blue.
void DrawDisc(QPainter& dc, const QRect& box, int nPlayer, bool bMark)
{
    dc.setPen(Qt::black);
    dc.setBrush(QColor(PlayerColour(nPlayer)));
    dc.drawEllipse(box);
    if (!bMark || nPlayer < PLAYER_RED || nPlayer > PLAYER_BLUE)
        return;
    dc.save();
    QFont font = dc.font();
    font.setBold(true);
    font.setPixelSize(std::max(1, box.height() * 3 / 4));
    dc.setFont(font);
    dc.setPen(nPlayer == PLAYER_BLUE ? Qt::white : Qt::black);
    dc.drawText(box.adjusted(0, 0, 1, 1), Qt::AlignCenter, PlayerName(nPlayer).left(1));
    dc.restore();
}

}  // namespace

void CMoveView::OnDraw(QPainter& dc)
{
    const double dRatio = viewport()->devicePixelRatioF();
    m_window.MoveTo(viewport()->size(), verticalScrollBar()->value(), dRatio);
    if (m_bRecompose)
        ReadShownGame();
    for (const CListWindow::Stripe& stripe :
         m_window.TakeStale([this](int nBand) { return BandKey(nBand); }))
        ComposeStripe(stripe);
    // Each device pixel of the image lands on one pixel of the screen: the painter's scale from
    // logical to device pixels is undone, and the copy is a plain blit.
    dc.setCompositionMode(QPainter::CompositionMode_Source);
    if (dRatio != 1.0)
        dc.setWorldTransform(QTransform::fromScale(1 / dRatio, 1 / dRatio));
    dc.drawImage(QPoint(0, 0), m_window.GetImage());
}

// The full repaint: the list now shows the game as it stands, and the direct drawings go.
void CMoveView::ReadShownGame()
{
    m_nShownMoves = m_pGame->GetNumMoves();
    m_shownState = m_pGame->GetState();
    m_nShownHighlight = m_nHighlightedTurn;
    const bool bReviewing = m_pController->IsReviewing();
    m_shownPosition = bReviewing ? m_pController->GetReviewState() : m_shownState;
    m_nShownWinner = m_shownPosition.GetWinner();
    const bool bGoesOn = m_nShownWinner == 0 && (bReviewing || m_pController->GetForfeit() == 0);
    m_nShownToMove = m_pController->HasGuides() && bGoesOn ? m_shownPosition.GetCurrentPlayer() : 0;
    ReadClosingLine();
    for (const CDirectDrawing& drawing : m_directDrawings) {
        const int nBand = drawing.bRow ? drawing.nRow : 0;
        m_window.Forget(nBand);
        m_window.Forget(nBand + 1);
    }
    m_directDrawings.clear();
    m_bRecompose = false;
}

namespace {

// A row's part of a band's key: 0 for no row, 1 for the start row, 2 and the turn's values for a
// turn.
constexpr std::size_t ROW_KEY_SIZE = 12;
// Two rows, the winner, the highlight and the closing line.
static_assert(std::tuple_size_v<CListWindow::Key> == 2 * ROW_KEY_SIZE + 3);

void PutRow(CListWindow::Key& key, std::size_t nIndex, int nRow, int nShownMoves,
            const std::optional<CMove>& move)
{
    key[nIndex] = nRow > nShownMoves ? 0 : nRow == 0 ? 1 : 2;
    if (move)
        for (const int nValue :
             {move->GetPlayer(), move->GetBunny(), move->GetCandidate(), move->GetCaptures(),
              move->GetWinnerFlag(), move->GetFrom().x, move->GetFrom().y, move->GetTo().x,
              move->GetTo().y, move->GetDrop().x, move->GetDrop().y})
            key[++nIndex] = nValue;
}

}  // namespace

// Band 0 shows the panels with the piece counts and their marks. Band r shows the highlight when
// it is the turn in review, the head that row r - 1 draws and then row r itself, and its part of
// the closing line; a winning row takes its colour from the game's winner.
CListWindow::Key CMoveView::BandKey(int nBand) const
{
    CListWindow::Key key{};
    if (nBand == 0) {
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
            key[p] = m_shownPosition.GetCount(p);
        key[4] = m_nShownWinner;
        key[5] = m_nShownToMove;
        return key;
    }
    PutRow(key, 0, nBand - 1, m_nShownMoves, ShownTurn(nBand - 1));
    const std::optional<CMove> move = ShownTurn(nBand);
    PutRow(key, ROW_KEY_SIZE, nBand, m_nShownMoves, move);
    if (move && move->IsWinner())
        key[2 * ROW_KEY_SIZE] = m_shownState.GetWinner();
    key[2 * ROW_KEY_SIZE + 1] = nBand == m_nShownHighlight;
    if (m_nClosingRow > 0 && (nBand == m_nClosingRow || nBand == m_nClosingRow + 1))
        key[2 * ROW_KEY_SIZE + 2] = m_nClosingKey;
    return key;
}

// The turn that row r shows, none for the start row and below the list. A game cut short since
// the last full repaint shows no turns it no longer has.
std::optional<CMove> CMoveView::ShownTurn(int nRow) const
{
    if (nRow < 1 || nRow > std::min(m_nShownMoves, m_pGame->GetNumMoves()))
        return std::nullopt;
    return m_pGame->GetMove(nRow - 1);
}

// Draws the device lines of a stripe as a full repaint would: the background, the panels, the
// highlight, the rows that reach into the stripe in their order, then the direct drawings.
void CMoveView::ComposeStripe(const CListWindow::Stripe& stripe)
{
    QPainter dc(&m_window.GetImage());
    const QRect area = m_window.ImageArea(stripe);
    dc.setClipRect(area);
    dc.fillRect(area, QColor(g_crPaneBack));
    dc.setTransform(m_window.PictureToImage());
    const auto [yTop, yBottom] = m_window.ToLogical(stripe);
    if (CListWindow::BandOf(yTop) == 0)
        DrawPlayerPanels(dc);
    DrawRowHighlight(dc);
    const int nLast = std::min(CListWindow::BandOf(yBottom - 1), m_nShownMoves);
    const int nWinner = m_shownState.GetWinner();
    for (int r = std::max(CListWindow::BandOf(yTop) - 1, 0); r <= nLast; ++r)
        if (const std::optional<CMove> move = ShownTurn(r); move || r == 0)
            DrawRow(dc, r, move ? &*move : nullptr, nWinner);
    DrawClosingLine(dc);
    for (const CDirectDrawing& drawing : m_directDrawings)
        DrawDirect(dc, drawing);
}

void CMoveView::DrawDirect(QPainter& dc, const CDirectDrawing& drawing)
{
    if (drawing.bRow)
        DrawRow(dc, drawing.nRow, drawing.bMove ? &drawing.move : nullptr, drawing.nWinner);
    else
        DrawPieceCounts(&dc, &drawing.counts);
}

// Drawing straight onto the pane as it stands, at the drawing's place in the list, so that the
// row of a turn being entered shows where it belongs however far the list is scrolled. It is
// kept until the next full repaint, to be drawn again where it scrolls back into sight.
void CMoveView::AddDirectDrawing(const CDirectDrawing& drawing)
{
    // A full repaint is already due and will cover whatever would be drawn now.
    if (m_bRecompose)
        return;
    m_directDrawings.push_back(drawing);
    if (m_window.GetImage().isNull())
        return;
    QPainter dc(&m_window.GetImage());
    dc.setTransform(m_window.PictureToImage());
    DrawDirect(dc, drawing);
    viewport()->update();
}

void CMoveView::DrawPlayerPanels(QPainter& dc)
{
    const int nWidth = viewport()->width();
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        DrawPlayerPanel(dc, nWidth, p);
        DrawPanelMark(dc, nWidth, p);
    }
    // Once the three panels stand, so that no panel covers another's count.
    DrawPieceCounts(&dc, &m_shownPosition);
}

void CMoveView::DrawPlayerPanel(QPainter& dc, int nWidth, int nPlayer)
{
    const int dy = 38 * (nPlayer - 1);
    const QRect panel = PanelBox(nWidth, nPlayer);
    dc.setPen(QColor(g_crInk));
    dc.setBrush(QColor(g_crInk));
    dc.drawRoundedRect(panel.translated(2, 2), 15, 15);
    dc.setPen(QColor(PANEL_EDGE));
    dc.setBrush(QColor(g_crPaneBack));
    dc.drawRoundedRect(panel, 15, 15);
    DrawDisc(dc, ShapeBox(12, 11 + dy, 34, 33 + dy), nPlayer, m_bTileMarks);
}

// A thick edge around the panel: the board's gold for the winner, the player's colour for the
// player to move.
void CMoveView::DrawPanelMark(QPainter& dc, int nWidth, int nPlayer)
{
    const bool bWinner = nPlayer == m_nShownWinner;
    if (!bWinner && nPlayer != m_nShownToMove)
        return;
    dc.setPen(QPen(QColor(bWinner ? PANEL_WINNER : PlayerColour(nPlayer)), 3));
    dc.setBrush(Qt::NoBrush);
    dc.drawRoundedRect(PanelBox(nWidth, nPlayer), 15, 15);
}

void CMoveView::DrawPieceCounts(QPainter* pDC, const CState* pState)
{
    if (!pDC) {
        AddDirectDrawing({false, 0, false, CMove(), 0, *pState});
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

// The row of the turn shown in review lies on a band of its own, under the texts.
void CMoveView::DrawRowHighlight(QPainter& dc)
{
    if (m_nShownHighlight > 0)
        dc.fillRect(2, RowTop(m_nShownHighlight), viewport()->width() - 4, ROW_HEIGHT,
                    QColor(g_crReviewRow));
}

// Row r shows turn r; each row also draws the number and disc of the next one, which that row
// then draws over with its own mover. Row 0 draws only the head of turn 1.
void CMoveView::DrawTurnRow(QPainter* pDC, int nRow, const CMove* pMove)
{
    const int nWinner = m_pGame->GetState().GetWinner();
    if (pDC)
        DrawRow(*pDC, nRow, pMove, nWinner);
    else
        AddDirectDrawing(
            {true, nRow, pMove != nullptr, pMove ? *pMove : CMove(), nWinner, CState()});
}

// One row, with the winner of the game for a winning turn.
void CMoveView::DrawRow(QPainter& dc, int nRow, const CMove* pMove, int nWinner)
{
    const int y = RowTop(nRow);
    if (pMove) {
        DrawTextRight(dc, 19, y, Text(FormatText("%2d", nRow)), g_crInk);
        DrawDisc(dc, ShapeBox(23, y + 1, 37, y + 15), pMove->GetPlayer(), m_bTileMarks);

        const QString move = Text(FormatText("%s - %s", pMove->GetFrom().GetLabel().c_str(),
                                             pMove->GetTo().GetLabel().c_str()));
        DrawOutlinedText(dc, 66 - TextWidth(dc, move) / 2, y, move, g_crHighlight);
        DrawOutlinedText(dc, 94, y, Text(FormatText(": %d >", pMove->GetCaptures())),
                         g_crHighlight);

        // The drop: its cell, "?" while it is still to come, or the end of the game.
        QString drop = QStringLiteral("?");
        int nDropColour = pMove->GetBunny();
        if (pMove->IsWinner()) {
            drop = tr("*Win*");
            nDropColour = nWinner;
        } else if (pMove->GetDrop().IsSet()) {
            drop = Text(pMove->GetDrop().GetLabel());
        }
        // With Tile Marks the colour's letter follows, as on the discs.
        if (m_bTileMarks && nDropColour >= PLAYER_RED && nDropColour <= PLAYER_BLUE)
            drop += QStringLiteral(" %1").arg(PlayerName(nDropColour).left(1));
        DrawOutlinedText(dc, 126, y, drop, PlayerColour(nDropColour));
    }

    // Who moves next, unless the game is over or the turn is still being entered.
    if (!pMove || (pMove->GetDrop().IsSet() && !pMove->IsWinner())) {
        DrawTextRight(dc, 19, y + 21, Text(FormatText("%2d", nRow + 1)), g_crInk);
        DrawDisc(dc, ShapeBox(23, y + 22, 37, y + 36), pMove ? pMove->GetCandidate() : PLAYER_RED,
                 m_bTileMarks);
    }
}
