// Play advances one turn per scheduler message: announce the player to move, then either wait for
// a person's mouse or let the computer play at once, its turn then shown by the board.
#include <QCoreApplication>

#include "announcements.h"
#include "engine/format.h"
#include "engine/game.h"
#include "gamecontroller.h"
#include "search/engineinfo.h"
#include "search/styles.h"
#include "seatworker.h"
#include "turnanimation.h"

namespace {

// The style token of a computer's seat: its outside engine's, or its style's.
std::string SeatToken(const CSeats& seats, int nPlayer)
{
    if (seats.HasOutsideEngine(nPlayer))
        return "engine:" + seats.GetOutsideEngineCommand(nPlayer);
    return FindStyle(seats.GetStyle(nPlayer))->m_pszToken;
}

}  // namespace

void CGameController::PostScheduler()
{
    // One pending scheduler message at a time, so two runs of play never overlap.
    if (m_bSchedulerPending)
        return;
    m_bSchedulerPending = true;
    QCoreApplication::postEvent(this, new QEvent(ID_SCHEDULER));
}

bool CGameController::PausePlay()
{
    const bool bPending = m_bSchedulerPending;
    QCoreApplication::removePostedEvents(this, ID_SCHEDULER);
    m_bSchedulerPending = false;
    const bool bAnimating = StopAnimation();
    const bool bThinking = m_pSeats->Cancel();
    return bAnimating || bThinking || bPending;
}

bool CGameController::event(QEvent* pEvent)
{
    if (pEvent->type() == ID_SCHEDULER) {
        m_bSchedulerPending = false;
        OnScheduler();
        return true;
    }
    return QObject::event(pEvent);
}

void CGameController::OnScheduler()
{
    if (m_review.HoldPlay())
        return;
    // Play goes on: a seat that could not play before has been given a style again.
    m_nForfeit = 0;
    // A command or a style change arriving during an animation or while the Expert thinks: finish
    // the animation and drop the search before the next turn.
    StopAnimation();
    m_pSeats->Cancel();
    const CSeats& seats = GetSeats();
    std::vector<std::string> engines;
    for (int q = PLAYER_RED; q <= PLAYER_BLUE; ++q)
        if (seats.HasOutsideEngine(q))
            engines.push_back(SeatToken(seats, q));
    m_pSeats->EndOutsideEnginesBut(engines);
    const CState& game = m_pGame->GetState();
    if (game.GetWinner() != 0) {
        m_state = game;
        SetStatusText(GameOverText(game));
        emit GameOver(game.GetWinner());
        return;
    }
    const int p = game.GetCurrentPlayer();
    if (seats.HasOutsideEngine(p))
        SetStatusText(ThinkingText(seats, p, GetExpertLevel()));
    else
        SetStatusText(FormatText("%s to play.", g_pszNames[p]));
    if (seats.IsPersonSeat(p)) {
        BeginPersonTurn();
        emit BoardChanged(game);
        RefreshMoveList(&m_state);
        return;
    }

    // Whatever a person had begun on this seat before it went to the computer is dropped.
    ResetTurnState();
    // A style that searches thinks on the worker's thread, and OnSeatTurn goes on from there.
    CMove turn;
    if (m_pSeats->Choose(SeatToken(seats, p), game, m_pGame->GetHistory(), m_pGame->GetRandom(),
                         turn))
        OnSeatTurn(turn);
    else if (m_pSeats->IsThinking()) {
        // With the guides a seat that takes its time says so, as an outside engine always does.
        if (m_bGuides && !seats.HasOutsideEngine(p))
            SetStatusText(ThinkingText(seats, p, GetExpertLevel()));
        emit SeatThinking(p);
    }
}

void CGameController::OnSeatTurn(const CMove& chosen)
{
    CMove turn = chosen;
    const CState before = m_pGame->GetState();
    m_pGame->PlayChosenTurn(m_pGame->GetCurrentPlayer(), turn);
    OnTurnsChanged();
    if (turn.IsComplete() && m_pAnimation && m_pAnimation->StartAnimation(turn, before))
        return;
    emit BoardChanged(m_pGame->GetState());
    PostScheduler();
    RefreshMoveList(&m_pGame->GetState());
}

void CGameController::OnChoiceFailed(const QString& strReason)
{
    // Play stops; the seat waits until its style is picked again, or another one.
    const int p = m_pGame->GetCurrentPlayer();
    const CSeats& seats = GetSeats();
    if (!seats.HasOutsideEngine(p)) {
        emit StatusText(strReason);
    } else {
        // The engine forfeits: the game stops there with nobody winning, unless a style picked
        // for the seat plays on.
        m_nForfeit = p;
        emit StatusText(QStringLiteral("%1 (%2) failed: %3 Pick its style on the right to go on.")
                            .arg(QString::fromUtf8(g_pszNames[p]),
                                 QString::fromStdString(seats.GetOutsideEngineName(p)), strReason));
    }
    emit ChoiceFailed(p, strReason);
}

void CGameController::OnEngineInfo(const QString& strLine)
{
    const int p = m_pGame->GetCurrentPlayer();
    const CSeats& seats = GetSeats();
    const std::string summary = SummarizeEngineInfo(strLine.toStdString(), p);
    // A line that arrives after its search was stopped tells of nothing on the board any more.
    if (m_pSeats->IsThinking() && seats.HasOutsideEngine(p) && !summary.empty())
        SetStatusText(FormatText("%s (%s): %s", g_pszNames[p],
                                 seats.GetOutsideEngineName(p).c_str(), summary.c_str()));
}

void CGameController::OnTurnAnimated() { RefreshMoveList(nullptr); }

void CGameController::OnTurnShown() { PostScheduler(); }

bool CGameController::IsAnimating() const { return m_pAnimation && m_pAnimation->IsAnimating(); }

bool CGameController::StopAnimation()
{
    if (!m_pAnimation || !m_pAnimation->StopAnimation())
        return false;
    RefreshMoveList(nullptr);
    return true;
}
