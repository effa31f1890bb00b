// Looking back over the game: the board shows the position after an earlier turn with the turn's
// slide as an arrow, the move list highlights its row and the status bar tells what the turn did.
// Meanwhile the game waits: the board takes no play and computer seats do not move, and End takes
// up the game again where it was.
#include "announcements.h"
#include "engine/format.h"
#include "engine/game.h"
#include "gamecontroller.h"

void CGameController::ReviewTurn(int nTurn) { ShowReviewedTurn(nTurn, false); }

void CGameController::ShowReviewedTurn(int nTurn, bool bByKey)
{
    const bool bStarting = !IsReviewing();
    if (bStarting) {
        m_review.Begin(PausePlay());
        // A review only looks: a slide waiting for its drop stays as it is, and comes back when
        // the review ends. Anything else half entered (a piece picked with the keyboard) goes.
        if (!m_bDropPhase)
            ResetTurnState();
    }
    std::string text = m_review.Show(*m_pGame, nTurn);
    // A review begun from the keyboard leaves nothing on screen that tells the way back.
    if (bStarting && bByKey)
        text += " Press End to return to the game.";
    emit ReviewedTurnShown(m_review.GetTurn());
    SetStatusText(text);
}

bool CGameController::OnReviewKey(int nKey)
{
    const int nLast = m_pGame->GetNumMoves();
    const int nShown = m_review.GetTurn();
    switch (nKey) {
    case Qt::Key_Left:
        if (IsReviewing())
            ShowReviewedTurn(nShown - 1, true);
        else if (nLast > 0)
            ShowReviewedTurn(nLast - 1, true);
        return true;
    case Qt::Key_Right:
        // Stepping past the last turn is the game itself.
        if (IsReviewing() && nShown < nLast)
            ShowReviewedTurn(nShown + 1, true);
        else
            EndReview();
        return true;
    case Qt::Key_Home:
        ShowReviewedTurn(0, true);
        return true;
    case Qt::Key_End:
    case Qt::Key_Escape:
        EndReview();
        return true;
    default:
        return false;
    }
}

void CGameController::EndReview()
{
    if (!IsReviewing())
        return;
    const bool bResume = LeaveReview();
    emit BoardChanged(m_state);
    RefreshMoveList(nullptr);
    // Back to the drop the person was about to make, unless play was asked to go on meanwhile.
    if (m_bDropPhase && !bResume) {
        ShowPendingSlide();
        return;
    }
    if (bResume)
        PostScheduler();
    else
        GoOnOrWait();
}

bool CGameController::LeaveReview()
{
    if (!IsReviewing())
        return false;
    const bool bResume = m_review.Leave();
    emit ReviewedTurnShown(0);
    return bResume;
}

void CGameController::StartTimeline()
{
    LeaveReview();
    m_review.Start(*m_pGame);
}

void CGameController::GoOnOrWait()
{
    const int p = m_pGame->GetCurrentPlayer();
    // The scheduler announces a person, or the end of the game.
    if (m_pGame->GetState().GetWinner() != 0 || GetSeats().IsPersonSeat(p)) {
        PostScheduler();
        return;
    }
    SetStatusText(StateText(m_pGame->GetState(), GetSeats()));
}
