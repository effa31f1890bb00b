// The Game menu's commands: New Game, Restart Turn and Suggest Move.
#include "announcements.h"
#include "engine/format.h"
#include "engine/game.h"
#include "gamecontroller.h"
#include "seatworker.h"

void CGameController::NewGame()
{
    StopAnimation();
    m_pSeats->Cancel();
    m_nForfeit = 0;
    ResetTurnState();
    m_pGame->NewGame();
    StartTimeline();
    emit TurnsChanged();
    emit BoardChanged(m_pGame->GetState());
    PostScheduler();
}

void CGameController::RestartTurn()
{
    EndReview();
    // The Expert's turn starts again: its search so far is dropped.
    if (m_pSeats->Cancel()) {
        PostScheduler();
        return;
    }
    if (!GetSeats().IsPersonSeat(m_pGame->GetCurrentPlayer()))
        return;
    // The computer's turn before this one was still being shown: show its end at once and let
    // the scheduler announce the person, as the animation's end would have.
    if (StopAnimation()) {
        PostScheduler();
        return;
    }
    BeginPersonTurn();
    emit BoardChanged(m_pGame->GetState());
    emit MoveListInvalidated();
}

void CGameController::SuggestMove()
{
    // The choice a computer seat of this player's style would make; a "You" seat gets the
    // "Smart" choice. It is computed on a copy: nothing on the board changes.
    CState position = m_pGame->GetState();
    if (position.GetWinner() != 0) {
        SetStatusText(GAME_OVER_HINT);
        return;
    }
    const int p = position.GetCurrentPlayer();
    CMove turn;
    if (!position.ChooseMove(p, GetSeats().GetStyle(p), m_pGame->GetRandom(), turn)) {
        SetStatusText("Sorry, I can;t see nay moves at the moment.");
        return;
    }
    emit TurnSuggested(turn);
    SetStatusText(FormatText("I suggest you move from %s to %s, and drop a %s piece at %s.",
                             turn.GetFrom().GetLabel().c_str(), turn.GetTo().GetLabel().c_str(),
                             g_pszNames[turn.GetBunny()], turn.GetDrop().GetLabel().c_str()));
}
