// The commands every desktop program has beside the game's: View > Full Screen and
// Help > Kelda Handbook.
#include <QAction>

#include "commandids.h"
#include "handbook.h"
#include "mainframe.h"
#include "screenfit.h"

void CMainFrame::ConnectDesktopCommands()
{
    // Full screen and back to the state before it, maximised or not.
    ConnectCommand(ID_VIEW_FULL_SCREEN,
                   [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
    ConnectCommand(ID_HELP_HANDBOOK, [this] { OnHandbook(); });
}

void CMainFrame::UpdateDesktopCommands()
{
    m_commands[ID_VIEW_FULL_SCREEN]->setChecked(isFullScreen());
}

void CMainFrame::OnHandbook()
{
    // Made when first asked for; closing only hides it, so it opens again where it was read.
    if (!m_pHandbook) {
        m_pHandbook = new CHandbook(this);
        // First over the middle of the main window, wholly on a screen.
        QRect rcHandbook(QPoint(), m_pHandbook->size());
        rcHandbook.moveCenter(frameGeometry().center());
        QList<QRect> inside;
        for (const QRect& rcScreen : AvailableScreenAreas())
            inside.append(rcScreen - CWindowState::FrameAllowance(m_pHandbook));
        m_pHandbook->setGeometry(FitOnScreens(rcHandbook, inside));
    }
    m_pHandbook->show();
    m_pHandbook->raise();
    m_pHandbook->activateWindow();
}
