#pragma once

#include <QFileDialog>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <functional>
#include <optional>
#include <string>

#include "boardprinter.h"
#include "engine/move.h"
#include "filename.h"
#include "engine/result.h"
#include "engine/state.h"
#include "recentfilelist.h"
#include "search/searchreport.h"
#include "windowstate.h"

class CExpertAdvisor;
class CHandbook;
class CGameController;
class CHelpWnd;
class CKeldaDoc;
class CKeldaView;
class CMoveView;
class CWinChancePane;
class QAction;
class QMenu;
class QSplitter;
class QStatusBar;
class QToolBar;

// The main window: menus, accelerators, a dockable toolbar, a one-pane status bar, and a splitter
// with the board view on the left and the move list on the right. It runs the file and help
// commands and routes the others to the pane they belong to.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    // Builds the window; the creator then gives it a document with NewDocument or
    // OpenDocumentFile before showing it.
    explicit CMainFrame(CKeldaDoc* pDoc, QWidget* pParent = nullptr);
    ~CMainFrame() override;

    CGameController* GetController() const { return m_pController; }
    CKeldaView* GetBoardView() const { return m_pBoardView; }
    CMoveView* GetMoveListView() const { return m_pMoveView; }
    CHelpWnd* GetHelpWnd() const { return m_pHelpWnd; }
    // The handbook's window, null until Help > Kelda Handbook first opens it.
    CHandbook* GetHandbook() const { return m_pHandbook; }
    // The action of a command id, or null.
    QAction* GetCommand(int nId) const { return m_commands.value(nId); }

    // The one pane of the status bar; the text is on screen when this returns.
    void SetStatusText(const QString& strText);
    QString GetStatusText() const;

    // The document operations behind the file commands, without dialogs. On failure nothing
    // changes and strError says what went wrong.
    void NewDocument();
    bool OpenDocumentFile(const CFileName& path, QString& strError);
    bool SaveDocumentFile(const CFileName& path, QString& strError);

    // The question before a modified document is closed or replaced, given its text: Save,
    // Discard or Cancel. The standard message box unless replaced, as the tests do.
    using SaveQuestion = std::function<QMessageBox::StandardButton(const QString& strText)>;
    void SetSaveQuestion(SaveQuestion question) { m_saveQuestion = std::move(question); }

protected:
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    // The program's name in the window title and the message boxes.
    static constexpr const char* APP_TITLE = "Kelda";

    // The status bar shows what the controller and the panes say.
    void ConnectStatusText();
    void CreateCommands();
    void CreateMenus();
    void AddItems(QMenu* pMenu, std::initializer_list<int> ids);
    void CreateToolBar();
    void ConnectCommands();
    void ConnectCommand(int nId, std::function<void()> handler);
    // Undo Turn and Redo Turn.
    void ConnectTurnCommands();
    void UpdateTurnCommands();
    // Game > Outside Engines, and the person's engines in the seat selectors
    // (outsideenginecommands.cpp).
    void ConnectOutsideEngineCommands();
    void OnOutsideEngines();

    void SetActivePane(bool bBoardActive, Qt::FocusReason reason = Qt::OtherFocusReason);
    void UpdateCommands();
    void InitialUpdate();
    void UpdateTitle();
    void OnHelp(int nText);
    // Full Screen and the handbook (desktopcommands.cpp).
    void ConnectDesktopCommands();
    void UpdateDesktopCommands();
    void OnHandbook();

    // Describe Position, Enter Turn and Tile Marks (accesscommands.cpp). A turn typed is played
    // as if entered on the board.
    void ConnectAccessCommands();
    void UpdateAccessCommands();
    void OnDescribePosition();
    void OnEnterTurn();
    void SetTileMarks(bool bMarks);

    // Ask the Expert and the win-chance pane (expertcommands.cpp). An open question to the
    // Expert is dropped when its position is gone.
    void ConnectExpertCommands();
    void UpdateExpertCommands();
    // Game > Expert Level (levelcommands.cpp).
    QMenu* AddLevelMenu(QMenu* pGame);
    void ConnectLevelCommands();
    void UpdateLevelCommands();
    void OnAskExpert();
    // What the Expert is asked about: the position on the board, and in the drop phase the slide
    // whose drop is to come.
    const CState& AskedPosition() const;
    std::optional<CMove> AskedSlide() const;
    void OnExpertAnswered(const CState& position, const CMove& turn, const CWinChances& chances,
                          bool bDrop);

    // The File menu's commands (filecommands.cpp).
    void ConnectFileCommands();
    // Runs a file command that may replace the game with the Expert's search stopped; when the
    // game stays (the command was cancelled or refused), the stopped turn starts afresh.
    void RunWithSearchStopped(const std::function<void()>& command);
    void UpdateRecentFiles();
    void OnFileNew();
    // Game > New Game: the new game is a document of its own, without a file yet.
    void OnNewGame();
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    void OnOpenRecentFile(int nIndex);
    // Asks to save a modified document; false when the user cancels.
    bool SaveModified();
    QString AskFileName(QFileDialog::AcceptMode mode, const QString& strProposed);
    using FileOperation = CResult (CKeldaDoc::*)(const std::string&);
    // Opens or saves the file by its absolute path; on success it heads the recent-file list.
    bool RunFileOperation(FileOperation pOperation, const CFileName& path, QString& strError);
    using FileCommand = bool (CMainFrame::*)(const CFileName&, QString&);
    // Opens or saves the file, and shows the message when that fails.
    bool RunAndReport(FileCommand pCommand, const CFileName& path);

    CKeldaDoc* m_pDoc;
    // Plays the document's game; the panes follow it.
    CGameController* m_pController;
    QSplitter* m_pSplitter;
    CKeldaView* m_pBoardView;
    CMoveView* m_pMoveView;
    // The win-chance pane below both, hidden unless asked for.
    QSplitter* m_pWinChanceSplitter;
    CWinChancePane* m_pWinChances;
    CExpertAdvisor* m_pAdvisor;
    // Owned through the board view, its parent window.
    CHelpWnd* m_pHelpWnd;
    CHandbook* m_pHandbook = nullptr;
    QStatusBar* m_pStatusBar;
    QToolBar* m_pToolBar;

    QHash<int, QAction*> m_commands;
    QList<QAction*> m_recentFileActions;
    CRecentFileList m_recentFiles;
    CBoardPrinter m_printer;
    CWindowState m_windowState;
    bool m_bBoardActive = true;
    SaveQuestion m_saveQuestion;
    int m_nInitialUpdates = 0;  // games shown so far, new or opened
    QString m_strGameText;      // the game's last message, empty while it has said nothing
};
