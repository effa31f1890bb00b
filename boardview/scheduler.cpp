// Play advances one turn per scheduler message: announce the player to move, then either wait for
// a person's mouse or let the computer play at once and animate its turn with a 10 ms timer.
#include <QCoreApplication>
#include <QTimerEvent>

#include "animation.h"
#include "document/keldadoc.h"
#include "engine/format.h"
#include "engine/game.h"
#include "keldaview.h"
#include "search/styles.h"
#include "seatworker.h"

namespace {

const char* const GAME_OVER_TEXT = "Select Game -> New Game to start again.";

// The style token of a computer's seat: its outside engine's, or its style's.
std::string SeatToken(const CSeats& seats, int nPlayer)
{
    if (seats.HasOutsideEngine(nPlayer))
        return "engine:" + seats.GetOutsideEngineCommand(nPlayer);
    return FindStyle(seats.GetStyle(nPlayer))->m_pszToken;
}

}  // namespace

void CKeldaView::PostScheduler()
{
    // One pending scheduler message at a time, so two runs of play never overlap.
    if (m_bSchedulerPending)
        return;
    m_bSchedulerPending = true;
    QCoreApplication::postEvent(this, new QEvent(ID_SCHEDULER));
}

bool CKeldaView::PausePlay()
{
    const bool bPending = m_bSchedulerPending;
    QCoreApplication::removePostedEvents(this, ID_SCHEDULER);
    m_bSchedulerPending = false;
    const bool bAnimating = StopAnimation();
    const bool bThinking = m_pSeats->Cancel();
    return bAnimating || bThinking || bPending;
}

bool CKeldaView::event(QEvent* pEvent)
{
    if (pEvent->type() == ID_SCHEDULER) {
        m_bSchedulerPending = false;
        OnScheduler();
        return true;
    }
    if (pEvent->type() == QEvent::MouseButtonPress || pEvent->type() == QEvent::KeyPress)
        DropSuggestedSlide();
    return QWidget::event(pEvent);
}

void CKeldaView::ResetTurnState()
{
    m_state = m_pGame->GetState();
    m_state.GenerateMoves(m_pGame->GetCurrentPlayer(), false);
    m_move.Reset();
    SetDropPhase(false);
    m_dragFrom.Clear();
    m_animMove.Reset();
}

void CKeldaView::BeginPersonTurn()
{
    ResetTurnState();
    if (m_pGame->GetState().GetWinner() != 0)
        SetStatusText(GAME_OVER_TEXT);
}

void CKeldaView::OnScheduler()
{
    if (!m_pGame || m_review.HoldPlay())
        return;
    // A command or a style change arriving during an animation or while the Expert thinks: finish
    // the animation and drop the search before the next turn.
    StopAnimation();
    m_pSeats->Cancel();
    std::vector<std::string> engines;
    for (int q = PLAYER_RED; q <= PLAYER_BLUE; ++q)
        if (m_pDoc->GetSeats().HasOutsideEngine(q))
            engines.push_back(SeatToken(m_pDoc->GetSeats(), q));
    m_pSeats->EndOutsideEnginesBut(engines);
    const CState& game = m_pGame->GetState();
    if (game.GetWinner() != 0) {
        m_state = game;
        SetStatusText(GAME_OVER_TEXT);
        return;
    }
    const int p = game.GetCurrentPlayer();
    if (m_pDoc->GetSeats().HasOutsideEngine(p))
        SetStatusText(FormatText("%s (%s) is thinking.", g_pszNames[p],
                                 m_pDoc->GetSeats().GetOutsideEngineName(p).c_str()));
    else
        SetStatusText(FormatText("%s to play.", g_pszNames[p]));
    if (m_pDoc->GetSeats().IsPersonSeat(p)) {
        BeginPersonTurn();
        Redraw(&game, nullptr);
        RefreshMoveList(&m_state);
        return;
    }

    // Whatever a person had begun on this seat before it went to the computer is dropped.
    ResetTurnState();
    m_animState = game;
    // A style that searches thinks on the worker's thread, and OnSeatTurn goes on from there.
    CMove turn;
    if (m_pSeats->Choose(SeatToken(m_pDoc->GetSeats(), p), game, m_pGame->GetHistory(),
                         m_pGame->GetRandom(), turn))
        OnSeatTurn(turn);
}

void CKeldaView::OnSeatTurn(const CMove& chosen)
{
    CMove turn = chosen;
    m_pGame->PlayChosenTurn(m_pGame->GetCurrentPlayer(), turn);
    ShowComputerTurn(turn);
}

void CKeldaView::OnChoiceFailed(const QString& strReason)
{
    // Play stops; the seat waits until its style is picked again, or another one.
    const int p = m_pGame->GetCurrentPlayer();
    if (!m_pDoc->GetSeats().HasOutsideEngine(p)) {
        emit StatusText(strReason);
        return;
    }
    emit StatusText(QStringLiteral("%1 (%2) failed: %3 Pick its style on the right to go on.")
                        .arg(QString::fromUtf8(g_pszNames[p]),
                             QString::fromStdString(m_pDoc->GetSeats().GetOutsideEngineName(p)),
                             strReason));
}

void CKeldaView::ShowComputerTurn(const CMove& turn)
{
    OnTurnsChanged();
    const int nFrames = turn.IsComplete() ? CountAnimFrames(turn) : 0;
    if (nFrames == 0) {
        Redraw(&m_pGame->GetState(), nullptr);
        PostScheduler();
        RefreshMoveList(&m_pGame->GetState());
        return;
    }
    m_nTimerId = startTimer(ANIMATION_PERIOD_MS, Qt::PreciseTimer);
    m_animMove = turn;
    m_nAnimFrame = 0;
    m_nAnimFrames = nFrames;
}

void CKeldaView::timerEvent(QTimerEvent* pEvent)
{
    if (pEvent->timerId() != m_nTimerId) {
        QWidget::timerEvent(pEvent);
        return;
    }
    OnTimer();
}

void CKeldaView::OnTimer()
{
    if (!m_animMove.IsComplete()) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
        Redraw(&m_pGame->GetState(), nullptr);
        PostScheduler();
        return;
    }
    DrawAnimFrame(m_animMove, m_nAnimFrame, m_nAnimFrames);
    if (++m_nAnimFrame >= m_nAnimFrames) {
        m_animMove.Reset();
        RefreshMoveList(nullptr);
    }
}

bool CKeldaView::StopAnimation()
{
    if (m_nTimerId == 0)
        return false;
    killTimer(m_nTimerId);
    m_nTimerId = 0;
    m_animMove.Reset();
    Redraw(&m_pGame->GetState(), nullptr);
    RefreshMoveList(nullptr);
    return true;
}

int CKeldaView::CountAnimFrames(const CMove& turn) const
{
    return ::CountAnimFrames(m_layout.CellToPoint(turn.GetFrom()),
                             m_layout.CellToPoint(turn.GetTo()), m_layout.m_dCellSize,
                             m_nAnimSpeed);
}

void CKeldaView::DrawAnimFrame(const CMove& turn, int i, int n)
{
    if (!IsLaidOut())
        return;
    // The position before the turn, without the moving piece; in blink-off frames also without
    // the pieces it is about to capture.
    CState frame = m_animState;
    if (m_bFlashCaptures && AreCapturesHidden(i, m_nAnimSpeed)) {
        CMove played = turn;
        frame.Apply(played, true, true);
        frame.SetCell(turn.GetTo(), 0);
        frame.SetCell(turn.GetDrop(), 0);
    }
    frame.SetCell(turn.GetFrom(), 0);

    const QPoint ptFrom = m_layout.CellToPoint(turn.GetFrom());
    const QPoint ptPiece = AnimPiecePosition(ptFrom, m_layout.CellToPoint(turn.GetTo()), i, n);
    ComposeFrame(&frame);
    DrawPiece(m_workCanvas, ptPiece.x(), ptPiece.y(), turn.GetPlayer());
    DrawArrow(m_workCanvas, ptFrom.x(), ptFrom.y(), ptPiece.x(), ptPiece.y());
    ShowWorkImage(m_layout.m_rcClient);
}
