// Undo and Redo of whole turns. Both end what is going on first (review, a running animation, a
// person's turn half entered) and then, rather than play on, announce a person's seat or let a
// computer's seat wait.
#include "document/keldadoc.h"
#include "engine/game.h"
#include "gamecontroller.h"

void CGameController::UndoTurn()
{
    // A slide waiting for its drop is taken back first, as Restart Turn does.
    if (m_bDropPhase) {
        LeaveReview();
        ResetTurnState();
        emit BoardChanged(m_state);
        RefreshMoveList(&m_state);
        GoOnOrWait();
        return;
    }
    CTimeline& timeline = m_review.GetTimeline();
    const int nTurns = timeline.CountUndo(*m_pGame, GetSeats());
    if (nTurns == 0)
        return;
    LeaveReview();
    PausePlay();
    const bool bToFirst = m_pGame->GetNumMoves() - nTurns == timeline.GetFirstTurn();
    timeline.Undo(*m_pGame, nTurns);
    ShowTakenBack();
    // Back at the first known turn of a game whose loaded turns do not lead to its position: say
    // once, in place of the announcement, why Undo goes no further. A person's turn is set up
    // already.
    if (bToFirst && timeline.GetFirstTurn() > 0 && !m_review.IsFirstTurnTold())
        SetStatusText(m_review.TellFirstTurn());
    else
        GoOnOrWait();
}

void CGameController::RedoTurn()
{
    CTimeline& timeline = m_review.GetTimeline();
    if (!timeline.CanRedo(*m_pGame))
        return;
    LeaveReview();
    PausePlay();
    timeline.Redo(*m_pGame);
    ShowTakenBack();
    GoOnOrWait();
}

void CGameController::ShowTakenBack()
{
    // A person's turn half entered is restarted, as Restart Turn does, and the turn of the
    // player now to move is set up. A seat that could not play has its turn again.
    m_nForfeit = 0;
    ResetTurnState();
    emit BoardChanged(m_state);
    RefreshMoveList(&m_state);
    OnTurnsChanged();
}
