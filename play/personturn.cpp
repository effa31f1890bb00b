// A person's turn: a slide of one of the player's pieces onto its landing cell, which plays the
// slide and its captures on the working copy, then the drop of the bunny piece on an empty cell,
// which hands the whole turn to the game.
#include "announcements.h"
#include "engine/format.h"
#include "engine/game.h"
#include "gamecontroller.h"

bool CGameController::PressOnCell(const CCoord& q)
{
    if (IsReviewing()) {
        SetStatusText("Press End to return to the game.");
        return false;
    }
    // Only a person's turn that the scheduler has set up takes input: never during an animation,
    // and never for a computer's seat, so no turn is built on a stale working copy.
    if (IsAnimating())
        return false;
    // A slide whose end never came ends before this press is looked at.
    CancelSlide();
    const int p = m_pGame->GetCurrentPlayer();
    if (m_pGame->GetState().GetWinner() != 0) {
        SetStatusText(GameOverText(m_pGame->GetState()));
        return false;
    }
    if (!GetSeats().IsPersonSeat(p))
        return false;
    if (!IsValidCell(q)) {
        SetStatusText("Drag one of your pieces to move it.");
        return false;
    }
    const int v = m_state.GetCell(q);
    if (m_bDropPhase) {
        if (v != 0) {
            SetStatusText("The bunny piece must be dropped at an empty point.");
            return false;
        }
        CompletePersonTurn(q);
        return false;
    }
    if (v != p) {
        SetStatusText("That is not your piece.");
        return false;
    }
    if (!m_state.HasMoveFrom(q)) {
        SetStatusText("Another piece captures more opponent's pieces than this one.");
        return false;
    }
    m_move.SetPlayer(p);
    m_move.SetFrom(q);
    m_dragFrom = q;
    SetStatusText("Drag this piece to move it.");
    return true;
}

void CGameController::SetSlideTo(const CCoord& cell)
{
    if (IsSliding() && !m_bDropPhase)
        m_move.SetTo(cell);
}

void CGameController::EndSlide()
{
    // An end without a slide (after a refused press, or the press that completed a turn) says
    // nothing, so it cannot replace the announcement of the next player.
    if (!IsSliding())
        return;
    // The landing cell is the one the slide last went to.
    if (IsValidCell(m_move.GetTo()) && m_state.IsLegalMove(m_move))
        AcceptSlide();
    else {
        m_move.ClearFrom();
        SetStatusText("That is not a valid move.");
    }
    EndDrag();
}

void CGameController::CancelSlide()
{
    if (!IsSliding())
        return;
    // As a refused slide, without the reproach: the piece is back and the turn is announced
    // again.
    m_move.ClearFrom();
    EndDrag();
    SetStatusText(FormatText("%s to play.", g_pszNames[m_move.GetPlayer()]));
}

void CGameController::EndDrag()
{
    // The working copy without the slid piece and its arrow.
    m_dragFrom.Clear();
    emit BoardChanged(m_state);
}

void CGameController::AcceptSlide()
{
    m_move.SetCandidate(TileOwner(m_move.GetTo()));
    m_state.Apply(m_move, true, false);
    m_move.SetBunny(OtherPlayer(m_move.GetPlayer(), m_move.GetCandidate()));
    SetDropPhase(true);
    ShowPendingSlide();
}

void CGameController::SetDropPhase(bool bDropPhase)
{
    if (bDropPhase == m_bDropPhase)
        return;
    m_bDropPhase = bDropPhase;
    emit DropPhaseChanged();
}

void CGameController::ShowPendingSlide()
{
    SetStatusText(FormatText("%s to drop a %s bunny piece.", g_pszNames[m_move.GetPlayer()],
                             g_pszNames[m_move.GetBunny()]));
    emit SlideShown(m_pGame->GetNumMoves() + 1, m_move, m_state);
}

void CGameController::CompletePersonTurn(const CCoord& drop)
{
    m_move.SetDrop(drop);
    m_move.SetBunny(OtherPlayer(m_move.GetPlayer(), m_move.GetCandidate()));
    m_pGame->HumanTurn(m_move);
    OnTurnsChanged();
    m_state = m_pGame->GetState();
    emit BoardChanged(m_pGame->GetState());
    m_move.Reset();
    SetDropPhase(false);
    // The scheduler announces the next player.
    PostScheduler();
    RefreshMoveList(nullptr);
}
