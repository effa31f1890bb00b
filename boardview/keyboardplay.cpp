// A person's turn from the keyboard: the arrow keys move a cell cursor, drawn as a ring, over the
// board; Space or Enter presses on the cursor's cell as a mouse press would (picks a piece, or
// drops the bunny piece), and once a piece is picked it travels with the cursor until Space or
// Enter plays the slide to the cursor's cell. Escape puts a picked piece back. Every check and
// refusal is the mouse's own. Home looks back to the start of the game; while an earlier
// position is shown the review keys apply instead.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include "boardaccessible.h"
#include "cursorring.h"
#include "engine/game.h"
#include "keldaview.h"
#include "play/gamecontroller.h"

void CKeldaView::keyPressEvent(QKeyEvent* pEvent)
{
    // Keys with modifiers belong to the menus, and keys wait while the mouse drags a piece.
    if ((pEvent->modifiers() & ~Qt::KeypadModifier) ||
        (QApplication::mouseButtons() & Qt::LeftButton)) {
        QWidget::keyPressEvent(pEvent);
        return;
    }
    const int nKey = pEvent->key();
    // While an earlier position is shown the arrows step through the turns, End and Escape
    // return to the game, and Space and Enter are refused as a press of the mouse is.
    if (m_pController->IsReviewing()) {
        if (nKey == Qt::Key_Space || nKey == Qt::Key_Return || nKey == Qt::Key_Enter)
            PressOnCell(m_cursor.GetCell());
        else if (!m_pController->OnReviewKey(nKey))
            QWidget::keyPressEvent(pEvent);
        return;
    }
    switch (nKey) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (IsCursorShown())
            MoveCursor(nKey);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The first key only shows where the cursor is.
        if (IsCursorShown())
            OnSelectKey();
        break;
    case Qt::Key_Escape:
        OnEscapeKey();
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        // Home starts the review at the starting position; End is the live game already.
        m_pController->OnReviewKey(nKey);
        break;
    default:
        QWidget::keyPressEvent(pEvent);
        return;
    }
    // The keyboard is in use: the ring shows, in the live game at once, after a review on return.
    if (!m_cursor.IsInUse()) {
        m_cursor.SetInUse(true);
        ShowCursorChange();
    }
}

void CKeldaView::focusInEvent(QFocusEvent* pEvent)
{
    QWidget::focusInEvent(pEvent);
    // Reached with Tab or F6: the keyboard is in use, so the ring shows where it acts.
    const Qt::FocusReason reason = pEvent->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason)
        m_cursor.SetInUse(true);
    if (IsCursorShown())
        ShowCursorChange();
    // A reader follows the cursor's cell from the start: after the focus event of the board
    // itself, which Qt sends once this returns.
    QTimer::singleShot(0, this, [this] {
        if (CBoardAccessible* pAccessible = CBoardAccessible::Of(this))
            pAccessible->NotifyCursorFocus();
    });
}

void CKeldaView::MoveCursor(int nKey)
{
    m_cursor.Step(nKey);
    OnCursorMoved();
}

void CKeldaView::MoveCursorTo(const CCoord& cell)
{
    m_cursor.MoveTo(cell);
    OnCursorMoved();
}

void CKeldaView::OnCursorMoved()
{
    if (m_pController->IsSliding() && m_cursor.IsInUse())
        m_pController->SetSlideTo(m_cursor.GetCell());
    if (IsCursorShown())
        ShowCursorChange();
    if (CBoardAccessible* pAccessible = CBoardAccessible::Of(this))
        pAccessible->NotifyCursorFocus();
}

void CKeldaView::OnSelectKey()
{
    // A picked piece lands on the cursor's cell as a released one lands under the pointer.
    if (m_pController->IsSliding()) {
        OnLButtonUp();
        return;
    }
    if (!PressOnCell(m_cursor.GetCell()))
        return;
    m_pController->SetSlideTo(m_cursor.GetCell());
    emit StatusText(QStringLiteral("Move this piece with the arrow keys, then press Space."));
    ShowCursorChange();
}

void CKeldaView::OnEscapeKey()
{
    // The piece goes back and the turn is announced again, as after a drag that never ended.
    CancelDrag();
}

void CKeldaView::LeaveKeyboardPlay()
{
    const bool bShown = IsCursorShown();
    m_cursor.SetInUse(false);
    if (!bShown)
        return;
    if (m_pController->IsSliding())
        CancelDrag();
    else
        ShowCursorChange();
}

void CKeldaView::ShowCursorChange()
{
    // An animation shows the cursor in its next frame, and an earlier position shown in review
    // has no cursor.
    const CGameController& controller = *m_pController;
    if (IsAnimating() || controller.IsReviewing() || !IsLaidOut())
        return;
    const CState& game = controller.GetGame().GetState();
    if (!controller.IsSliding()) {
        // The position on the board: the person's slide already played in the drop phase, the
        // game's position otherwise.
        Redraw(controller.IsDropPhase() ? &controller.GetWorkingState() : &game, nullptr);
        return;
    }
    // The picked piece over the cursor's cell, with the arrow from its own cell; under it the
    // game's position still has it there.
    ComposeFrame(&game);
    const QPoint ptFrom = m_layout.CellToPoint(controller.GetSlideFrom());
    const QPoint ptTo = m_layout.CellToPoint(m_cursor.GetCell());
    DrawPiece(m_workCanvas, ptTo.x(), ptTo.y(), controller.GetPendingTurn().GetPlayer());
    DrawArrow(m_workCanvas, ptFrom.x(), ptFrom.y(), ptTo.x(), ptTo.y());
    // The ring stays in sight around the piece it carries.
    DrawCursor(m_workCanvas);
    ShowWorkImage(m_layout.m_rcClient);
}

void CKeldaView::DrawCursor(CCanvas& dc) const
{
    const CCursorRing ring = MakeCursorRing(m_layout, m_cursor.GetCell());
    QPainter painter(&dc.Draw(ring.GetBounds()));
    DrawCursorRing(painter, ring);
}
