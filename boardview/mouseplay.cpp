// A person's turn with the mouse: drag one of the player's pieces onto its landing cell, which
// plays the slide and its captures on the view's working copy, then click an empty cell to drop
// the bunny piece, which hands the whole turn to the game.
#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <utility>

#include "document/keldadoc.h"
#include "engine/format.h"
#include "engine/game.h"
#include "keldaview.h"

void CKeldaView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        m_ptSecondPress.reset();
        PressWithMouse(pEvent->position());
    }
    QWidget::mousePressEvent(pEvent);
}

void CKeldaView::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    // The second press of a double-click is not a press of its own, as the first one has
    // already done whatever the click meant, unless the pointer then moves with the button
    // held: a click quickly followed by a drag.
    if (pEvent->button() == Qt::LeftButton)
        m_ptSecondPress = pEvent->position();
    pEvent->accept();
}

void CKeldaView::PressWithMouse(const QPointF& ptPress)
{
    LeaveKeyboardPlay();
    // The keyboard goes on from where the mouse was.
    const CCoord cell = PointToCell(ptPress.toPoint());
    if (IsValidCell(cell))
        m_cursor.MoveTo(cell);
    OnLButtonDown(m_layout.ToDevice(ptPress));
}

void CKeldaView::focusOutEvent(QFocusEvent* pEvent)
{
    // A press gives the board the focus (the main frame makes it the active pane). A menu, a
    // popup or another window that takes the focus during a drag takes the button's release
    // with it: the drag would otherwise never end.
    CancelDrag();
    // The keyboard's ring goes with the focus.
    if (m_cursor.IsInUse())
        ShowCursorChange();
    QWidget::focusOutEvent(pEvent);
}

void CKeldaView::mouseMoveEvent(QMouseEvent* pEvent)
{
    const int nDragStart = QApplication::startDragDistance();
    if (m_ptSecondPress && (pEvent->buttons() & Qt::LeftButton) &&
        (pEvent->position() - *m_ptSecondPress).manhattanLength() >= nDragStart)
        PressWithMouse(*std::exchange(m_ptSecondPress, std::nullopt));
    OnMouseMove(m_layout.ToDevice(pEvent->position()));
    QWidget::mouseMoveEvent(pEvent);
}

void CKeldaView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        m_ptSecondPress.reset();
        OnLButtonUp();
    }
    QWidget::mouseReleaseEvent(pEvent);
}

void CKeldaView::OnLButtonDown(const QPoint& point)
{
    if (PressOnCell(m_layout.PointToCell(point)))
        m_ptGrabOffset = point - m_layout.CellToPoint(m_dragFrom);
}

bool CKeldaView::PressOnCell(const CCoord& q)
{
    if (IsReviewing()) {
        SetStatusText("Press End to return to the game.");
        return false;
    }
    // Only a person's turn that the scheduler has set up takes input: never during an animation,
    // and never for a computer's seat, so no turn is built on a stale working copy.
    if (IsAnimating())
        return false;
    // A drag whose release never came ends before this press is looked at.
    CancelDrag();
    const int p = m_pGame->GetCurrentPlayer();
    if (m_pGame->GetState().GetWinner() != 0) {
        SetStatusText("Select Game -> New Game to start again.");
        return false;
    }
    if (!m_pDoc->GetSeats().IsPersonSeat(p))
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
    const QPoint ptCentre = m_layout.CellToPoint(q);
    const int r = m_layout.m_nPieceRadius;
    m_rcDrag = QRect(ptCentre.x() - r, ptCentre.y() - r, 2 * r, 2 * r);
    SetStatusText("Drag this piece to move it.");
    return true;
}

void CKeldaView::OnMouseMove(const QPoint& point)
{
    if (!m_dragFrom.IsSet() || m_bDropPhase)
        return;
    m_move.SetTo(m_layout.PointToCell(point));
    DragPieceTo(point.x() - m_ptGrabOffset.x(), point.y() - m_ptGrabOffset.y());
}

void CKeldaView::OnLButtonUp()
{
    // A release without a drag (after a refused press, or the press that completed a turn) says
    // nothing, so it cannot replace the announcement of the next player.
    if (!m_dragFrom.IsSet())
        return;
    // The landing cell is the one recorded by the last mouse move, not the release point.
    if (IsValidCell(m_move.GetTo()) && m_state.IsLegalMove(m_move))
        AcceptSlide();
    else {
        m_move.ClearFrom();
        SetStatusText("That is not a valid move.");
    }
    EndDrag();
}

void CKeldaView::CancelDrag()
{
    if (!m_dragFrom.IsSet())
        return;
    // As a refused release, without the reproach: the piece is back and the turn is announced
    // again.
    m_move.ClearFrom();
    EndDrag();
    SetStatusText(FormatText("%s to play.", g_pszNames[m_move.GetPlayer()]));
}

void CKeldaView::EndDrag()
{
    // The working copy without the dragged piece and its arrow.
    m_dragFrom.Clear();
    Redraw(&m_state, nullptr);
}

void CKeldaView::AcceptSlide()
{
    m_move.SetCandidate(TileOwner(m_move.GetTo()));
    m_state.Apply(m_move, true, false);
    m_move.SetBunny(OtherPlayer(m_move.GetPlayer(), m_move.GetCandidate()));
    SetDropPhase(true);
    ShowPendingSlide();
}

void CKeldaView::SetDropPhase(bool bDropPhase)
{
    if (bDropPhase == m_bDropPhase)
        return;
    m_bDropPhase = bDropPhase;
    emit DropPhaseChanged();
}

void CKeldaView::ShowPendingSlide()
{
    SetStatusText(FormatText("%s to drop a %s bunny piece.", g_pszNames[m_move.GetPlayer()],
                             g_pszNames[m_move.GetBunny()]));
    emit SlideShown(m_pGame->GetNumMoves() + 1, m_move, m_state);
}

void CKeldaView::CompletePersonTurn(const CCoord& drop)
{
    m_move.SetDrop(drop);
    m_move.SetBunny(OtherPlayer(m_move.GetPlayer(), m_move.GetCandidate()));
    m_pGame->HumanTurn(m_move);
    OnTurnsChanged();
    m_state = m_pGame->GetState();
    Redraw(&m_pGame->GetState(), nullptr);
    m_move.Reset();
    SetDropPhase(false);
    // The scheduler announces the next player.
    PostScheduler();
    RefreshMoveList(nullptr);
}
