#pragma once

#include <QMargins>
#include <QString>

class CGameController;
class CKeldaView;
class QMainWindow;
class QSplitter;
class QStatusBar;
class QToolBar;
class QWidget;

// The main window as the user left it: size, place and maximised state, the toolbar's place,
// the width of the move list, whether the toolbar and the status bar are shown, and the View
// options: the board's and whether the win chances are shown, and the Expert's level. Kept in the per-user settings beside the recent-file list; read when
// the window is built and written when it closes. A first start, and any stored value that
// cannot be read or is out of range, gives the defaults. Whatever is stored, the window comes back
// wholly on a screen, no smaller than a least size the screen has room for, with the board and
// the move list both in sight.
class CWindowState
{
public:
    struct SParts
    {
        QMainWindow* pFrame;
        QSplitter* pSplitter;
        QToolBar* pToolBar;
        QStatusBar* pStatusBar;
        CKeldaView* pBoardView;
        CGameController* pController;
        // The win-chance pane, shown or hidden.
        QWidget* pWinChances;
    };

    explicit CWindowState(const SParts& parts) : m_parts(parts) {}

    // Before the window is first shown.
    void Restore() const;
    void Save() const;

    // Room kept on the screen around a window for the frame the desktop draws, which is not
    // known before the window is first shown: a title bar above and a thin border.
    static QMargins FrameAllowance(const QWidget* pFrame);

    // The folder of the game last opened or saved, where the file dialogs start when the game
    // on screen has no file; empty when there is none yet.
    static QString GetLastFolder();
    static void SetLastFolder(const QString& strFolder);

private:
    SParts m_parts;
};
