// Looking back over the game: the board shows the position after an earlier turn with the turn's
// slide as an arrow, the move list highlights its row and the status bar tells what the turn did.
// Meanwhile the game waits: the board takes no mouse play and computer seats do not move, and
// End takes up the game again where it was.
#include "document/keldadoc.h"
#include "engine/format.h"
#include "engine/game.h"
#include "engine/settings.h"
#include "keldaview.h"

void CKeldaView::ReviewTurn(int nTurn)
{
    if (!IsReviewing()) {
        m_review.Begin(PausePlay());
        // A slide not yet completed by its drop is not part of the game: it is given up.
        ResetTurnState();
    }
    const std::string text = m_review.Show(*m_pGame, nTurn);
    OnDraw(nullptr);
    emit ReviewedTurnShown(m_review.GetTurn());
    SetStatusText(text);
}

bool CKeldaView::OnReviewKey(int nKey)
{
    const int nLast = m_pGame->GetNumMoves();
    const int nShown = m_review.GetTurn();
    switch (nKey) {
    case Qt::Key_Left:
        if (IsReviewing())
            ReviewTurn(nShown - 1);
        else if (nLast > 0)
            ReviewTurn(nLast - 1);
        return true;
    case Qt::Key_Right:
        // Stepping past the last turn is the game itself.
        if (IsReviewing() && nShown < nLast)
            ReviewTurn(nShown + 1);
        else
            EndReview();
        return true;
    case Qt::Key_Home:
        ReviewTurn(0);
        return true;
    case Qt::Key_End:
    case Qt::Key_Escape:
        EndReview();
        return true;
    default:
        return false;
    }
}

void CKeldaView::EndReview()
{
    if (!IsReviewing())
        return;
    const bool bResume = LeaveReview();
    Redraw(&m_state, nullptr);
    RefreshMoveList(nullptr);
    if (bResume)
        PostScheduler();
    else
        GoOnOrWait();
}

bool CKeldaView::LeaveReview()
{
    if (!IsReviewing())
        return false;
    emit ReviewedTurnShown(0);
    return m_review.Leave();
}

void CKeldaView::StartTimeline()
{
    LeaveReview();
    m_review.Start(*m_pGame);
}

void CKeldaView::ComposeReview()
{
    ComposeFrame(&m_review.GetState());
    if (const std::optional<CMove> move = m_review.GetShownTurn(*m_pGame)) {
        const QPoint ptFrom = m_layout.CellToPoint(move->GetFrom());
        const QPoint ptTo = m_layout.CellToPoint(move->GetTo());
        DrawArrow(m_workCanvas, ptFrom.x(), ptFrom.y(), ptTo.x(), ptTo.y());
    }
}

void CKeldaView::GoOnOrWait()
{
    const int p = m_pGame->GetCurrentPlayer();
    // The scheduler announces a person, or the end of the game.
    if (m_pGame->GetState().GetWinner() != 0 || g_Settings.IsPersonSeat(p)) {
        PostScheduler();
        return;
    }
    SetStatusText(FormatText("%s to play: pick its style on the right to go on.", g_pszNames[p]));
}

void CKeldaView::OnTurnsChanged()
{
    m_pDoc->SetModifiedFlag();
    emit TurnsChanged();
}
