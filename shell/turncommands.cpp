// The Game menu's Undo Turn and Redo Turn: every change of the game's turns, and a slide that
// begins or stops waiting for its drop, brings the two items up to date.
#include <QAction>

#include "commandids.h"
#include "mainframe.h"
#include "play/gamecontroller.h"

void CMainFrame::ConnectTurnCommands()
{
    ConnectCommand(ID_EDIT_UNDO, [this] { m_pController->UndoTurn(); });
    ConnectCommand(ID_EDIT_REDO, [this] { m_pController->RedoTurn(); });
    connect(m_pController, &CGameController::TurnsChanged, this, &CMainFrame::UpdateTurnCommands);
    // A slide waiting for its drop is the first thing Undo takes back.
    connect(m_pController, &CGameController::DropPhaseChanged, this,
            &CMainFrame::UpdateTurnCommands);
}

void CMainFrame::UpdateTurnCommands()
{
    m_commands[ID_EDIT_UNDO]->setEnabled(m_pController->CanUndo());
    m_commands[ID_EDIT_REDO]->setEnabled(m_pController->CanRedo());
}
