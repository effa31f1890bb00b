// Undo and Redo of whole turns. Both end what is going on first (review, a running animation, a
// person's turn half entered) and then, rather than play on, announce a person's seat or let a
// computer's seat wait.
#include "engine/game.h"
#include "keldaview.h"

void CKeldaView::UndoTurn()
{
    const int nTurns = m_timeline.CountUndo(*m_pGame);
    if (nTurns == 0)
        return;
    LeaveReview();
    PausePlay();
    const bool bToFirst = m_pGame->GetNumMoves() - nTurns == m_timeline.GetFirstTurn();
    m_timeline.Undo(*m_pGame, nTurns);
    ShowTakenBack();
    // A person who never moved since the first known turn is not to move again: say why Undo
    // could go no further.
    if (bToFirst && m_timeline.GetFirstTurn() > 0 && !m_bFirstTurnTold)
        TellFirstTurn();
}

void CKeldaView::RedoTurn()
{
    if (!m_timeline.CanRedo(*m_pGame))
        return;
    LeaveReview();
    PausePlay();
    m_timeline.Redo(*m_pGame);
    ShowTakenBack();
}

void CKeldaView::ShowTakenBack()
{
    // Undo in the middle of a person's turn restarts it first, as Restart Turn does.
    ResetTurnState();
    Redraw(&m_state, nullptr);
    RefreshMoveList(&m_state);
    OnTurnsChanged();
    GoOnOrWait();
}
