// Game > Expert Level: eight levels as radio items, from 1 (fastest, 100 playouts a turn) to 8
// (strongest, 12,800). The Expert seats play the level's playouts from their next turn on.
#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "commandids.h"
#include "mainframe.h"
#include "play/gamecontroller.h"

QMenu* CMainFrame::AddLevelMenu(QMenu* pGame)
{
    QMenu* pLevel = pGame->addMenu(tr("Expert &Level"));
    auto* pGroup = new QActionGroup(pLevel);
    for (int nId = ID_GAME_EXPERT_LEVEL_1; nId <= ID_GAME_EXPERT_LEVEL_8; ++nId) {
        m_commands[nId]->setCheckable(true);
        pGroup->addAction(m_commands[nId]);
        pLevel->addAction(m_commands[nId]);
    }
    return pLevel;
}

void CMainFrame::ConnectLevelCommands()
{
    for (int nId = ID_GAME_EXPERT_LEVEL_1; nId <= ID_GAME_EXPERT_LEVEL_8; ++nId)
        ConnectCommand(
            nId, [this, nId] { m_pController->SetExpertLevel(nId - ID_GAME_EXPERT_LEVEL_1 + 1); });
}

void CMainFrame::UpdateLevelCommands()
{
    const int nLevel = m_pController->GetExpertLevel();
    for (int nId = ID_GAME_EXPERT_LEVEL_1; nId <= ID_GAME_EXPERT_LEVEL_8; ++nId)
        m_commands[nId]->setChecked(nId - ID_GAME_EXPERT_LEVEL_1 + 1 == nLevel);
}
