// Game > Outside Engines: the person's outside engines, kept in the settings and offered in the
// seat selectors.
#include "boardview/keldaview.h"
#include "commandids.h"
#include "mainframe.h"
#include "movelist/moveview.h"
#include "outsideenginelist.h"
#include "outsideenginesdlg.h"

void CMainFrame::ConnectOutsideEngineCommands()
{
    ConnectCommand(ID_GAME_OUTSIDE_ENGINES, [this] { OnOutsideEngines(); });
    m_pMoveView->SetOutsideEngines(LoadOutsideEngines());
}

void CMainFrame::OnOutsideEngines()
{
    COutsideEnginesDlg dialog(LoadOutsideEngines(), this);
    dialog.exec();
    SaveOutsideEngines(dialog.GetEngines());
    m_pMoveView->SetOutsideEngines(dialog.GetEngines());
}
