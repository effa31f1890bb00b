// A person's turn with the mouse: drag one of the player's pieces onto its landing cell, then
// click an empty cell to drop the bunny piece. The controller judges and plays each step; the
// board draws the dragged piece and its arrow.
#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <utility>

#include "keldaview.h"
#include "play/gamecontroller.h"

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
        m_ptGrabOffset = point - m_layout.CellToPoint(m_dragStart);
}

bool CKeldaView::PressOnCell(const CCoord& q)
{
    if (!m_pController->PressOnCell(q))
        return false;
    m_dragStart = q;
    const QPoint ptCentre = m_layout.CellToPoint(q);
    const int r = m_layout.m_nPieceRadius;
    m_rcDrag = QRect(ptCentre.x() - r, ptCentre.y() - r, 2 * r, 2 * r);
    // The next turn has started: the last one's arrow goes, and the landing cells show.
    if (HasGuides())
        OnDraw(nullptr);
    return true;
}

void CKeldaView::OnMouseMove(const QPoint& point)
{
    if (!m_pController->IsSliding() || m_pController->IsDropPhase())
        return;
    m_pController->SetSlideTo(m_layout.PointToCell(point));
    DragPieceTo(point.x() - m_ptGrabOffset.x(), point.y() - m_ptGrabOffset.y());
}

void CKeldaView::OnLButtonUp() { m_pController->EndSlide(); }

void CKeldaView::CancelDrag() { m_pController->CancelSlide(); }
