#include "mainframe.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

#include "aboutdlg.h"
#include "boardview/keldaview.h"
#include "commandids.h"
#include "commandtable.h"
#include "document/keldadoc.h"
#include "expertadvisor.h"
#include "helpwnd.h"
#include "menuaccessible.h"
#include "movelist/moveview.h"
#include "movelist/winchancepane.h"
#include "play/gamecontroller.h"
#include "toolbarimages.h"

namespace {

// The status bar's text whenever no game message or prompt is showing.
const char* const IDLE_TEXT = "Drag a piece to move it.";

// Where a help window appears, in the board view's coordinates, frame included.
constexpr QRect HELP_WINDOW_RECT(50, 50, 660, 600);

// Titles of the help window: the full one when it appears, the short one when a help command
// finds it already open.
struct SHelpTitles
{
    const char* pszFull;
    const char* pszShort;
};
constexpr SHelpTitles g_HelpTitles[HELP_TEXT_COUNT] = {
    {"Rules", "Rules"},
    {"Notes on Computer Players", "Notes"},
    {"How to Play", "How to Play"},
};

// Commands that only the board view carries out: without it as the active pane they are off.
constexpr int g_BoardCommands[] = {
    ID_VIEW_REFRESH,       ID_ANIMATION_NONE,      ID_ANIMATION_SLOW,   ID_ANIMATION_MEDIUM,
    ID_ANIMATION_FAST,     ID_VIEW_FLASH_CAPTURES, ID_VIEW_SHOW_LABELS, ID_FILE_PRINT,
    ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_DIRECT,
};

constexpr int g_AnimationCommands[] = {
    ID_ANIMATION_NONE,
    ID_ANIMATION_SLOW,
    ID_ANIMATION_MEDIUM,
    ID_ANIMATION_FAST,
};

bool IsWithin(const QWidget* pPane, const QWidget* pWidget)
{
    return pWidget == pPane || pPane->isAncestorOf(pWidget);
}

}  // namespace

CMainFrame::CMainFrame(CKeldaDoc* pDoc, QWidget* pParent)
    : QMainWindow(pParent),
      m_pDoc(pDoc),
      m_pController(new CGameController(pDoc, this)),
      m_pSplitter(new QSplitter(Qt::Horizontal, this)),
      m_pBoardView(new CKeldaView(m_pController, m_pSplitter)),
      m_pMoveView(new CMoveView(m_pController, m_pSplitter)),
      m_pWinChanceSplitter(new QSplitter(Qt::Vertical, this)),
      m_pWinChances(new CWinChancePane(m_pController, m_pWinChanceSplitter)),
      m_pAdvisor(new CExpertAdvisor(this)),
      m_pHelpWnd(new CHelpWnd(m_pBoardView)),
      m_pStatusBar(new QStatusBar(this)),
      m_pToolBar(new QToolBar(QStringLiteral("Toolbar"), this)),
      m_recentFiles(RECENT_FILE_COUNT),
      m_printer(m_pBoardView),
      m_windowState({this, m_pSplitter, m_pToolBar, m_pStatusBar, m_pBoardView, m_pController,
                     m_pWinChances}),
      m_saveQuestion([this](const QString& strText) {
          return QMessageBox::question(
              this, QString::fromUtf8(APP_TITLE), strText,
              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
      })
{
    m_pHelpWnd->SetText(HELP_RULES);
    // A reader names the menus' rows by their text alone.
    InstallMenuAccessibility();
    CreateCommands();
    CreateMenus();
    CreateToolBar();
    setStatusBar(m_pStatusBar);
    m_pStatusBar->showMessage(QString::fromUtf8(IDLE_TEXT));

    // The win chances, when shown, lie below the board and the move list, across the window.
    setCentralWidget(m_pWinChanceSplitter);
    m_pWinChanceSplitter->addWidget(m_pSplitter);
    m_pWinChanceSplitter->addWidget(m_pWinChances);
    m_pWinChanceSplitter->setStretchFactor(0, 1);
    m_pWinChanceSplitter->setStretchFactor(1, 0);
    m_pWinChanceSplitter->setCollapsible(1, false);
    m_pWinChances->hide();
    m_pSplitter->addWidget(m_pBoardView);
    m_pSplitter->addWidget(m_pMoveView);
    m_pSplitter->setStretchFactor(0, 1);
    m_pSplitter->setStretchFactor(1, 0);
    m_windowState.Restore();

    ConnectStatusText();
    ConnectCommands();
    ConnectTurnCommands();
    ConnectExpertCommands();
    ConnectLevelCommands();
    ConnectOutsideEngineCommands();
    ConnectDesktopCommands();
    ConnectAccessCommands();
    // Watches clicks and focus changes anywhere in the program, to know which pane the user works in.
    qApp->installEventFilter(this);
    UpdateRecentFiles();
    UpdateCommands();
    UpdateTitle();
    // The board view is the active pane at start.
    m_pBoardView->setFocus(Qt::OtherFocusReason);
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
    // The panes go first: they follow the controller to the end.
    delete centralWidget();
}

void CMainFrame::ConnectStatusText()
{
    // Direct connections: whoever speaks goes on only once its message is on screen.
    constexpr Qt::ConnectionType direct = Qt::DirectConnection;
    connect(m_pController, &CGameController::StatusText, this, &CMainFrame::SetStatusText, direct);
    connect(m_pBoardView, &CKeldaView::StatusText, this, &CMainFrame::SetStatusText, direct);
    connect(m_pMoveView, &CMoveView::StatusText, this, &CMainFrame::SetStatusText, direct);
}

void CMainFrame::CreateCommands()
{
    for (const SCommandInfo& command : CommandTable()) {
        const QString strString = QString::fromUtf8(command.pszString);
        const int nLineBreak = strString.indexOf(u'\n');
        // The recent-file entries share the placeholder's prompt.
        const int nCopies = command.nId == ID_FILE_MRU_FILE1 ? RECENT_FILE_COUNT : 1;
        for (int i = 0; i < nCopies; ++i) {
            auto* pAction = new QAction(QString::fromUtf8(command.pszText), this);
            pAction->setData(command.nId + i);
            pAction->setStatusTip(strString.left(nLineBreak));
            if (nLineBreak >= 0)
                pAction->setToolTip(strString.mid(nLineBreak + 1));
            pAction->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(command.pszKeys)));
            pAction->setIcon(ToolbarImage(command.nId));
            pAction->setIconVisibleInMenu(false);
            m_commands.insert(command.nId + i, pAction);
            if (command.nId == ID_FILE_MRU_FILE1)
                m_recentFileActions.append(pAction);
        }
    }
    for (int nId :
         {ID_ANIMATION_NONE, ID_ANIMATION_SLOW, ID_ANIMATION_MEDIUM, ID_ANIMATION_FAST,
          ID_VIEW_FLASH_CAPTURES, ID_VIEW_SHOW_LABELS, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR,
          ID_VIEW_WIN_CHANCES, ID_VIEW_FULL_SCREEN, ID_VIEW_GUIDES, ID_VIEW_TILE_MARKS})
        m_commands[nId]->setCheckable(true);
    for (int nId : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        m_commands[nId]->setEnabled(false);
    // Commands without a menu item work through their keys, which belong to the window.
    addActions(m_commands.values());
}

void CMainFrame::CreateMenus()
{
    QMenu* pFile = menuBar()->addMenu(QStringLiteral("&File"));
    AddItems(pFile, {ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, 0, ID_FILE_PRINT,
                     ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, 0});
    pFile->addActions(m_recentFileActions);
    AddItems(pFile, {0, ID_APP_EXIT});

    QMenu* pGame = menuBar()->addMenu(QStringLiteral("&Game"));
    AddItems(pGame, {ID_GAME_NEW, ID_GAME_RESTART_TURN, ID_GAME_SUGGEST_MOVE, ID_GAME_ASK_EXPERT, 0,
                     ID_EDIT_UNDO, ID_EDIT_REDO, 0});
    QMenu* pLevel = AddLevelMenu(pGame);
    AddItems(pGame, {ID_GAME_OUTSIDE_ENGINES, 0, ID_GAME_DESCRIBE_POSITION, ID_GAME_ENTER_TURN});

    QMenu* pView = menuBar()->addMenu(QStringLiteral("&View"));
    AddItems(pView, {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, 0, ID_VIEW_REFRESH, 0});
    QMenu* pAnimation = pView->addMenu(QStringLiteral("&Animation"));
    AddItems(pAnimation, {ID_ANIMATION_NONE, ID_ANIMATION_SLOW, ID_ANIMATION_MEDIUM,
                          ID_ANIMATION_FAST, 0, ID_VIEW_FLASH_CAPTURES});
    AddItems(pView, {ID_VIEW_SHOW_LABELS, ID_VIEW_GUIDES, ID_VIEW_TILE_MARKS, ID_VIEW_WIN_CHANCES,
                     0, ID_VIEW_FULL_SCREEN});

    QMenu* pHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    AddItems(pHelp, {ID_HELP_HANDBOOK, 0, ID_HELP_HOW_TO_PLAY, ID_HELP_RULES, ID_HELP_NOTES, 0,
                     ID_APP_ABOUT});

    // Check marks and enabled states are brought up to date whenever a menu opens.
    for (QMenu* pMenu : {pFile, pGame, pLevel, pView, pAnimation, pHelp})
        connect(pMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
}

// Adds the commands in order; 0 stands for a separator.
void CMainFrame::AddItems(QMenu* pMenu, std::initializer_list<int> ids)
{
    for (int nId : ids) {
        if (nId == 0)
            pMenu->addSeparator();
        else
            pMenu->addAction(m_commands[nId]);
    }
}

void CMainFrame::CreateToolBar()
{
    m_pToolBar->setObjectName(QStringLiteral("toolbar"));
    m_pToolBar->setIconSize(QSize(16, 15));
    m_pToolBar->setMovable(true);
    m_pToolBar->setFloatable(true);
    m_pToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    for (int nId : {ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_GAME_NEW, ID_GAME_RESTART_TURN,
                    ID_GAME_SUGGEST_MOVE, 0, ID_FILE_PRINT, 0, ID_APP_ABOUT}) {
        if (nId == 0) {
            m_pToolBar->addSeparator();
            continue;
        }
        m_pToolBar->addAction(m_commands[nId]);
    }
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
}

void CMainFrame::ConnectCommand(int nId, std::function<void()> handler)
{
    connect(m_commands[nId], &QAction::triggered, this, [this, handler] {
        handler();
        UpdateCommands();
    });
}

void CMainFrame::ConnectCommands()
{
    ConnectFileCommands();

    ConnectCommand(ID_GAME_NEW, [this] { OnNewGame(); });
    ConnectCommand(ID_GAME_RESTART_TURN, [this] { m_pController->RestartTurn(); });
    ConnectCommand(ID_GAME_SUGGEST_MOVE, [this] { m_pController->SuggestMove(); });

    ConnectCommand(ID_VIEW_TOOLBAR, [this] { m_pToolBar->setHidden(!m_pToolBar->isHidden()); });
    ConnectCommand(ID_VIEW_STATUS_BAR,
                   [this] { m_pStatusBar->setHidden(!m_pStatusBar->isHidden()); });
    ConnectCommand(ID_VIEW_REFRESH, [this] { m_pBoardView->OnRefresh(); });
    for (int nSpeed = 0; nSpeed < int(std::size(g_AnimationCommands)); ++nSpeed)
        ConnectCommand(g_AnimationCommands[nSpeed],
                       [this, nSpeed] { m_pBoardView->SetAnimSpeed(nSpeed); });
    ConnectCommand(ID_VIEW_FLASH_CAPTURES, [this] { m_pBoardView->OnFlashCaptures(); });
    ConnectCommand(ID_VIEW_SHOW_LABELS, [this] { m_pBoardView->OnShowLabels(); });
    ConnectCommand(ID_VIEW_GUIDES,
                   [this] { m_pController->SetGuides(!m_pController->HasGuides()); });

    ConnectCommand(ID_HELP_HOW_TO_PLAY, [this] { OnHelp(HELP_HOW_TO_PLAY); });
    ConnectCommand(ID_HELP_RULES, [this] { OnHelp(HELP_RULES); });
    ConnectCommand(ID_HELP_NOTES, [this] { OnHelp(HELP_NOTES); });
    ConnectCommand(ID_APP_ABOUT, [this] { CAboutDlg(this).exec(); });

    // With two panes, the next and the previous pane are both the other one.
    // A pane reached from the keyboard shows its keyboard cursor.
    ConnectCommand(ID_NEXT_PANE,
                   [this] { SetActivePane(!m_bBoardActive, Qt::ShortcutFocusReason); });
    ConnectCommand(ID_PREV_PANE,
                   [this] { SetActivePane(!m_bBoardActive, Qt::ShortcutFocusReason); });
}

void CMainFrame::SetStatusText(const QString& strText)
{
    // Kept, to come back when a prompt ends.
    m_strGameText = strText;
    m_pStatusBar->showMessage(strText);
    // Painted now: the board view may go on computing a computer turn before the event loop
    // runs again.
    m_pStatusBar->repaint();
}

QString CMainFrame::GetStatusText() const { return m_pStatusBar->currentMessage(); }

bool CMainFrame::event(QEvent* pEvent)
{
    // Prompts of highlighted menu items and hovered buttons; the empty tip that ends them brings
    // back the game's last message, or the idle text where the game has said nothing.
    if (pEvent->type() == QEvent::StatusTip) {
        const QString strTip = static_cast<QStatusTipEvent*>(pEvent)->tip();
        const QString strIdle =
            m_strGameText.isEmpty() ? QString::fromUtf8(IDLE_TEXT) : m_strGameText;
        m_pStatusBar->showMessage(strTip.isEmpty() ? strIdle : strTip);
        return true;
    }
    return QMainWindow::event(pEvent);
}

bool CMainFrame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::FocusIn) && pWatched->isWidgetType()) {
        const auto* pWidget = static_cast<const QWidget*>(pWatched);
        if (IsWithin(m_pBoardView, pWidget))
            SetActivePane(true);
        else if (IsWithin(m_pMoveView, pWidget))
            SetActivePane(false);
    }
    return QMainWindow::eventFilter(pWatched, pEvent);
}

void CMainFrame::closeEvent(QCloseEvent* pEvent)
{
    // Exit stops the Expert's search at once; a window kept open starts its turn afresh.
    const bool bStopped = m_pController->StopThinking();
    if (!SaveModified()) {
        pEvent->ignore();
        if (bStopped)
            m_pController->PostScheduler();
        return;
    }
    m_windowState.Save();
    m_pWinChances->StopAnalysis();
    pEvent->accept();
}

void CMainFrame::SetActivePane(bool bBoardActive, Qt::FocusReason reason)
{
    if (bBoardActive != m_bBoardActive) {
        m_bBoardActive = bBoardActive;
        UpdateCommands();
    }
    QWidget* pPane = bBoardActive ? static_cast<QWidget*>(m_pBoardView) : m_pMoveView;
    if (!IsWithin(pPane, QApplication::focusWidget()))
        pPane->setFocus(reason);
}

void CMainFrame::UpdateCommands()
{
    for (int nId : g_BoardCommands)
        m_commands[nId]->setEnabled(m_bBoardActive);
    for (int nSpeed = 0; nSpeed < int(std::size(g_AnimationCommands)); ++nSpeed)
        m_commands[g_AnimationCommands[nSpeed]]->setChecked(m_pBoardView->GetAnimSpeed() == nSpeed);
    m_commands[ID_VIEW_FLASH_CAPTURES]->setChecked(m_pBoardView->IsFlashCaptures());
    m_commands[ID_VIEW_SHOW_LABELS]->setChecked(m_pBoardView->IsShowLabels());
    m_commands[ID_VIEW_GUIDES]->setChecked(m_pController->HasGuides());
    m_commands[ID_VIEW_TOOLBAR]->setChecked(!m_pToolBar->isHidden());
    m_commands[ID_VIEW_STATUS_BAR]->setChecked(!m_pStatusBar->isHidden());
    UpdateTurnCommands();
    UpdateExpertCommands();
    UpdateLevelCommands();
    UpdateDesktopCommands();
    UpdateAccessCommands();
}

void CMainFrame::InitialUpdate()
{
    ++m_nInitialUpdates;
    m_pController->OnInitialUpdate();
    m_pBoardView->OnInitialUpdate();
    m_pMoveView->OnInitialUpdate();
    // An opened game goes on from its last turn: show that end of the list.
    m_pMoveView->ScrollToEnd();
    UpdateTitle();
    UpdateCommands();
    // Whatever the last game said no longer applies to the one now shown.
    m_strGameText.clear();
    m_pStatusBar->showMessage(QString::fromUtf8(IDLE_TEXT));
}

void CMainFrame::UpdateTitle()
{
    const QString strName = QString::fromStdString(m_pDoc->GetTitle());
    setWindowTitle(QStringLiteral("%1 - %2").arg(strName, QString::fromUtf8(APP_TITLE)));
}

void CMainFrame::OnHelp(int nText)
{
    m_pHelpWnd->SetText(nText);
    if (m_pHelpWnd->IsOpen()) {
        // Left where and as the user has it: only the title and the text change.
        m_pHelpWnd->setWindowTitle(QString::fromUtf8(g_HelpTitles[nText].pszShort));
        m_pHelpWnd->update();
    } else {
        m_pHelpWnd->Create(QString::fromUtf8(g_HelpTitles[nText].pszFull), HELP_WINDOW_RECT);
    }
}
