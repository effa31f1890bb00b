// A computer turn that the controller has played is animated here with a 10 ms timer: the piece
// slides from its cell to its landing cell while the pieces it captures blink, and the end of
// the animation hands play back to the controller.
#include <QTimerEvent>

#include "animation.h"
#include "engine/game.h"
#include "keldaview.h"
#include "play/gamecontroller.h"

bool CKeldaView::StartAnimation(const CMove& turn, const CState& before)
{
    const int nFrames = CountAnimFrames(turn);
    if (nFrames == 0)
        return false;
    m_nTimerId = startTimer(ANIMATION_PERIOD_MS, Qt::PreciseTimer);
    m_animMove = turn;
    m_animState = before;
    m_nAnimFrame = 0;
    m_nAnimFrames = nFrames;
    return true;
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
        Redraw(&m_pController->GetGame().GetState(), nullptr);
        m_pController->OnTurnShown();
        return;
    }
    DrawAnimFrame(m_animMove, m_nAnimFrame, m_nAnimFrames);
    if (++m_nAnimFrame >= m_nAnimFrames) {
        m_animMove.Reset();
        m_pController->OnTurnAnimated();
    }
}

bool CKeldaView::StopAnimation()
{
    if (m_nTimerId == 0)
        return false;
    killTimer(m_nTimerId);
    m_nTimerId = 0;
    m_animMove.Reset();
    Redraw(&m_pController->GetGame().GetState(), nullptr);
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
