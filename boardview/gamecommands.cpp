// The Game menu's commands as the board view carries them out.
#include "document/keldadoc.h"
#include "engine/format.h"
#include "engine/game.h"
#include "keldaview.h"
#include "seatworker.h"

void CKeldaView::NewGame()
{
    StopAnimation();
    m_pSeats->Cancel();
    ResetTurnState();
    m_pGame->NewGame();
    StartTimeline();
    Redraw(&m_pGame->GetState(), nullptr);
    PostScheduler();
}

void CKeldaView::RestartTurn()
{
    EndReview();
    // The Expert's turn starts again: its search so far is dropped.
    if (m_pSeats->Cancel()) {
        PostScheduler();
        return;
    }
    if (!m_pDoc->GetSeats().IsPersonSeat(m_pGame->GetCurrentPlayer()))
        return;
    // The computer's turn before this one was still being shown: show its end at once and let
    // the scheduler announce the person, as the animation's end would have.
    if (StopAnimation()) {
        PostScheduler();
        return;
    }
    BeginPersonTurn();
    Redraw(&m_pGame->GetState(), nullptr);
    emit MoveListInvalidated();
}

void CKeldaView::SuggestMove()
{
    // The choice a computer seat of this player's style would make; a "You" seat gets the
    // "Smart" choice. It is computed on a copy: nothing on the board changes.
    CState position = m_pGame->GetState();
    const int p = position.GetCurrentPlayer();
    CMove turn;
    if (!position.ChooseMove(p, m_pDoc->GetSeats().GetStyle(p), m_pGame->GetRandom(), turn)) {
        SetStatusText("Sorry, I can;t see nay moves at the moment.");
        return;
    }
    MoveCursorTo(turn.GetFrom());
    SetStatusText(FormatText("I suggest you move from %s to %s, and drop a %s piece at %s.",
                             turn.GetFrom().GetLabel().c_str(), turn.GetTo().GetLabel().c_str(),
                             g_pszNames[turn.GetBunny()], turn.GetDrop().GetLabel().c_str()));
}

void CKeldaView::ShowSuggestedSlide(const CMove& turn)
{
    m_suggestedSlide = turn;
    m_suggestedFor = m_pGame->GetState();
    OnDraw(nullptr);
}

void CKeldaView::DrawSuggestedSlide()
{
    if (!m_suggestedSlide || !m_suggestedFor.IsSamePosition(m_pGame->GetState()) || m_bDropPhase)
        return;
    const QPoint ptFrom = m_layout.CellToPoint(m_suggestedSlide->GetFrom());
    const QPoint ptTo = m_layout.CellToPoint(m_suggestedSlide->GetTo());
    DrawArrow(m_workCanvas, ptFrom.x(), ptFrom.y(), ptTo.x(), ptTo.y());
}

void CKeldaView::DropSuggestedSlide()
{
    if (!m_suggestedSlide)
        return;
    m_suggestedSlide.reset();
    OnDraw(nullptr);
}
