// The line under the last turn of a game that has ended: who won, with how many pieces against
// whom, in the winner's colour, or that nobody won when a seat could not play its turn.
#include <QPainter>

#include "engine/game.h"
#include "listcolours.h"
#include "moveview.h"
#include "play/announcements.h"
#include "play/gamecontroller.h"

void CMoveView::ReadClosingLine()
{
    m_strClosing.clear();
    m_nClosingRow = 0;
    m_nClosingKey = 0;
    if (const int nWinner = m_shownState.GetWinner()) {
        // Below the winning turn, where no next turn follows.
        m_strClosing = QString::fromStdString(GameOverSentence(m_shownState));
        m_crClosing = PlayerColour(nWinner);
        m_nClosingRow = m_nShownMoves + 1;
        m_nClosingKey = nWinner;
    } else if (const int nForfeit = m_pController->GetForfeit()) {
        // Below the head of the turn that was not played.
        m_strClosing = QString::fromStdString(ForfeitSentence(m_pController->GetSeats(), nForfeit));
        m_crClosing = g_crHighlight;
        m_nClosingRow = m_nShownMoves + 2;
        m_nClosingKey = PLAYER_BLUE + nForfeit;
    }
}

// Outlined as the turns' texts are, over two rows, wrapped at the pane's width.
void CMoveView::DrawClosingLine(QPainter& dc)
{
    if (m_nClosingRow == 0)
        return;
    const QRect rc(6, RowTop(m_nClosingRow), viewport()->width() - 12, 2 * ROW_HEIGHT);
    const int nFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    dc.setPen(QColor(g_crInk));
    for (const QPoint& offset : {QPoint(1, 1), QPoint(1, 0), QPoint(0, 1)})
        dc.drawText(rc.translated(offset), nFlags, m_strClosing);
    dc.setPen(QColor(m_crClosing));
    dc.drawText(rc, nFlags, m_strClosing);
}
