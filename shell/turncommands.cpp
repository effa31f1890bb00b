// The Game menu's Undo Turn and Redo Turn, and the review of earlier turns: the move list's clicks
// and keys go to the board view, and every change of the game's turns brings the two items up to
// date.
#include <QAction>

#include "boardview/keldaview.h"
#include "commandids.h"
#include "mainframe.h"
#include "movelist/moveview.h"

void CMainFrame::ConnectTurnCommands()
{
    ConnectCommand(ID_EDIT_UNDO, [this] { m_pBoardView->UndoTurn(); });
    ConnectCommand(ID_EDIT_REDO, [this] { m_pBoardView->RedoTurn(); });
    connect(m_pBoardView, &CKeldaView::TurnsChanged, this, &CMainFrame::UpdateTurnCommands);
    // A slide waiting for its drop is the first thing Undo takes back.
    connect(m_pBoardView, &CKeldaView::DropPhaseChanged, this, &CMainFrame::UpdateTurnCommands);
    connect(m_pMoveView, &CMoveView::TurnClicked, m_pBoardView, &CKeldaView::ReviewTurn);
    connect(m_pMoveView, &CMoveView::ReviewKeyPressed, m_pBoardView, &CKeldaView::OnReviewKey);
}

void CMainFrame::UpdateTurnCommands()
{
    m_commands[ID_EDIT_UNDO]->setEnabled(m_pBoardView->CanUndo());
    m_commands[ID_EDIT_REDO]->setEnabled(m_pBoardView->CanRedo());
}
