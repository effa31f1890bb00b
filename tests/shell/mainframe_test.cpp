// The main window: the command table as menus, keys and toolbar show it, the status prompts and
// idle text, the panes and the routing of commands between them, and the About box.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <memory>

#include "boardview/keldaview.h"
#include "document/keldadoc.h"
#include "engine/game.h"
#include "movelist/moveview.h"
#include "shell/aboutdlg.h"
#include "shell/commandids.h"
#include "shell/keldaapp.h"
#include "shell/mainframe.h"
#include "shelltest.h"

namespace {

// One line of a menu as the user sees it; a separator has the text "-" and id 0.
struct SMenuLine
{
    const char* pszMenu;
    const char* pszText;
    int nId;
    const char* pszKeys;
    const char* pszPrompt;
    const char* pszToolTip;
};

const SMenuLine g_ExpectedMenus[] = {
    {"&File", "&Open...\tCtrl+O", ID_FILE_OPEN, "Ctrl+O", "Open an existing document", "Open"},
    {"&File", "&Save\tCtrl+S", ID_FILE_SAVE, "Ctrl+S", "Save the active document", "Save"},
    {"&File", "Save &As...", ID_FILE_SAVE_AS, "", "Save the active document with a new name",
     "Save As"},
    {"&File", "-", 0, "", "", ""},
    {"&File", "&Print...\tCtrl+P", ID_FILE_PRINT, "Ctrl+P", "Print the active document", "Print"},
    {"&File", "Print Pre&view", ID_FILE_PRINT_PREVIEW, "", "Display full pages", "Print Preview"},
    {"&File", "P&rint Setup...", ID_FILE_PRINT_SETUP, "", "Change the printer and printing options",
     "Print Setup"},
    {"&File", "-", 0, "", "", ""},
    {"&File", "Recent File", ID_FILE_MRU_FILE1, "", "Open this document", ""},
    {"&File", "-", 0, "", "", ""},
    {"&File", "E&xit", ID_APP_EXIT, "", "Quit the application; prompts to save documents", "Exit"},
    {"&Game", "&New Game", ID_GAME_NEW, "", "Start a new game", ""},
    {"&Game", "&Restart Turn", ID_GAME_RESTART_TURN, "", "Restart the current turn", ""},
    {"&Game", "&Suggest Move", ID_GAME_SUGGEST_MOVE, "", "Suggest a good move", ""},
    {"&Game", "-", 0, "", "", ""},
    {"&Game", "&Undo Turn\tCtrl+Z", ID_EDIT_UNDO, "Ctrl+Z; Alt+Backspace", "Take back the last turn", ""},
    {"&Game", "Re&do Turn\tCtrl+Y", ID_EDIT_REDO, "Ctrl+Y; Ctrl+Shift+Z", "Play again the turn taken back",
     ""},
    {"&View", "&Toolbar", ID_VIEW_TOOLBAR, "", "Show or hide the toolbar", "Toggle ToolBar"},
    {"&View", "&Status Bar", ID_VIEW_STATUS_BAR, "", "Show or hide the status bar",
     "Toggle StatusBar"},
    {"&View", "-", 0, "", "", ""},
    {"&View", "&Refresh", ID_VIEW_REFRESH, "", "Refresh the board view", ""},
    {"&View", "-", 0, "", "", ""},
    {"&View", "&Animation", -1, "", "", ""},
    {"&View/&Animation", "&None", ID_ANIMATION_NONE, "", "No animation", ""},
    {"&View/&Animation", "&Slow", ID_ANIMATION_SLOW, "", "Slow animation", ""},
    {"&View/&Animation", "&Medium", ID_ANIMATION_MEDIUM, "", "Medium animation", ""},
    {"&View/&Animation", "&Fast", ID_ANIMATION_FAST, "", "Fast animation", ""},
    {"&View/&Animation", "-", 0, "", "", ""},
    {"&View/&Animation", "&Flash Captures", ID_VIEW_FLASH_CAPTURES, "",
     "Flash pieces about to be captured", ""},
    {"&View", "Show &Labels", ID_VIEW_SHOW_LABELS, "", "Show board labels", ""},
    {"&Help", "&How to Play", ID_HELP_HOW_TO_PLAY, "", "How to play the game", ""},
    {"&Help", "&Rules", ID_HELP_RULES, "", "Show rules", ""},
    {"&Help", "&Notes on Computer Players", ID_HELP_NOTES, "", "Notes on the computer players", ""},
    {"&Help", "-", 0, "", "", ""},
    {"&Help", "&About Kelda...", ID_APP_ABOUT, "",
     "Display program information, version number and copyright", "About"},
};

// Commands reached only through their keys (or, for direct printing, not by the user at all).
const SMenuLine g_ExpectedKeyCommands[] = {
    {"", "", ID_FILE_NEW, "Ctrl+N", "Create a new document", "New"},
    {"", "", ID_FILE_PRINT_DIRECT, "", "", ""},
    {"", "", ID_EDIT_CUT, "Ctrl+X; Shift+Del", "Cut the selection and put it on the Clipboard",
     "Cut"},
    {"", "", ID_EDIT_COPY, "Ctrl+C; Ctrl+Ins", "Copy the selection and put it on the Clipboard",
     "Copy"},
    {"", "", ID_EDIT_PASTE, "Ctrl+V; Shift+Ins", "Insert Clipboard contents", "Paste"},
    {"", "", ID_NEXT_PANE, "F6", "Switch to the next window pane", "Next Pane"},
    {"", "", ID_PREV_PANE, "Shift+F6", "Switch back to the previous window pane",
     "Previous Pane"},
};

// Counts the scheduler messages that reach a widget.
class CSchedulerCounter : public QObject
{
public:
    int m_nCount = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        m_nCount += pEvent->type() == CKeldaView::ID_SCHEDULER;
        return false;
    }
};

// The menu lines the user sees, submenus after their own line.
struct SActualLine
{
    QString strMenu;
    QAction* pAction;
};

void CollectLines(const QString& strMenu, const QList<QAction*>& actions,
                  QList<SActualLine>& lines)
{
    for (QAction* pAction : actions) {
        if (!pAction->isVisible())
            continue;
        lines.append({strMenu, pAction});
        if (QMenu* pSub = pAction->menu())
            CollectLines(strMenu + "/" + pAction->text(), pSub->actions(), lines);
    }
}

} // namespace

class CMainFrameTest : public QObject, private CShownFrame
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void MenuLine_data();
    void MenuLine();
    void KeyCommand_data();
    void KeyCommand();
    void ToolBarLayout();
    void ToolBarTipsOnlyWithSecondLine();

    void IdleTextAtStart();
    void PromptThenIdleTextReplacesGameMessage();
    void SetStatusTextReachesTheFrame();

    void PanesSplitWithMoveListAt180();
    void BoardCommandsFollowActivePane();
    void OptionCommandsSetCheckMarksFromTheView();
    void MenusRefreshCheckMarksWhenShown();
    void MenusReachableFromKeyboard();
    void ToolBarAndStatusBarToggle();
    void SchedulerRunsOnStyleChangeOnly();

    void AboutBox();

private:
    QTemporaryDir m_dir;
};

void CMainFrameTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    UseScratchSettings(m_dir.path());
}

void CMainFrameTest::init()
{
    QVERIFY(ShowFrame());
}

void CMainFrameTest::cleanup()
{
    CloseFrame();
}

void CMainFrameTest::MenuLine_data()
{
    QTest::addColumn<int>("nIndex");
    for (int i = 0; i < int(std::size(g_ExpectedMenus)); ++i)
        QTest::addRow("%d %s %s", i, g_ExpectedMenus[i].pszMenu, g_ExpectedMenus[i].pszText) << i;
    QTest::addRow("no more lines") << int(std::size(g_ExpectedMenus));
}

void CMainFrameTest::MenuLine()
{
    QFETCH(int, nIndex);
    QList<SActualLine> lines;
    for (QAction* pMenuAction : m_pFrame->menuBar()->actions())
        CollectLines(pMenuAction->text(), pMenuAction->menu()->actions(), lines);
    if (nIndex == int(std::size(g_ExpectedMenus))) {
        QCOMPARE(lines.size(), nIndex);
        return;
    }
    QVERIFY(nIndex < lines.size());
    const SMenuLine& expected = g_ExpectedMenus[nIndex];
    const SActualLine& actual = lines[nIndex];
    QCOMPARE(actual.strMenu, QString(expected.pszMenu));
    if (expected.nId == 0) {
        QVERIFY(actual.pAction->isSeparator());
        return;
    }
    QCOMPARE(actual.pAction->text(), QString(expected.pszText));
    if (expected.nId < 0) {
        QVERIFY(actual.pAction->menu());
        return;
    }
    QCOMPARE(actual.pAction->data().toInt(), expected.nId);
    QCOMPARE(actual.pAction, m_pFrame->GetCommand(expected.nId));
    QCOMPARE(actual.pAction->shortcuts(), QKeySequence::listFromString(expected.pszKeys));
    QCOMPARE(actual.pAction->statusTip(), QString(expected.pszPrompt));
    if (*expected.pszToolTip)
        QCOMPARE(actual.pAction->toolTip(), QString(expected.pszToolTip));
    // Game and Help commands are never checked, and never disabled but for Undo and Redo with
    // nothing to take back or play again, as in a new game; the empty recent-file placeholder is
    // disabled.
    const QString strMenu(expected.pszMenu);
    if (strMenu == "&Game" || strMenu == "&Help") {
        const bool bTurns = expected.nId == ID_EDIT_UNDO || expected.nId == ID_EDIT_REDO;
        QCOMPARE(actual.pAction->isEnabled(), !bTurns);
        QVERIFY(!actual.pAction->isCheckable());
    }
    if (expected.nId == ID_FILE_MRU_FILE1)
        QVERIFY(!actual.pAction->isEnabled());
}

void CMainFrameTest::KeyCommand_data()
{
    QTest::addColumn<int>("nIndex");
    for (int i = 0; i < int(std::size(g_ExpectedKeyCommands)); ++i)
        QTest::addRow("%d", g_ExpectedKeyCommands[i].nId) << i;
}

void CMainFrameTest::KeyCommand()
{
    QFETCH(int, nIndex);
    const SMenuLine& expected = g_ExpectedKeyCommands[nIndex];
    QAction* pAction = m_pFrame->GetCommand(expected.nId);
    QVERIFY(pAction);
    QCOMPARE(pAction->data().toInt(), expected.nId);
    QCOMPARE(pAction->shortcuts(), QKeySequence::listFromString(expected.pszKeys));
    QCOMPARE(pAction->statusTip(), QString(expected.pszPrompt));
    if (*expected.pszToolTip)
        QCOMPARE(pAction->toolTip(), QString(expected.pszToolTip));
    // The keys work anywhere in the window, not only while a menu is open.
    QVERIFY(m_pFrame->actions().contains(pAction));
    const bool bEdit = expected.nId >= ID_EDIT_COPY && expected.nId <= ID_EDIT_PASTE;
    QCOMPARE(pAction->isEnabled(), !bEdit);
}

void CMainFrameTest::ToolBarLayout()
{
    auto* pToolBar = m_pFrame->findChild<QToolBar*>();
    QVERIFY(pToolBar);
    QVERIFY(pToolBar->isMovable());
    QVERIFY(pToolBar->isFloatable());
    QCOMPARE(pToolBar->allowedAreas(), Qt::AllToolBarAreas);
    const int expectedIds[] = {ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_GAME_NEW, ID_GAME_RESTART_TURN,
                               ID_GAME_SUGGEST_MOVE, 0, ID_FILE_PRINT, 0, ID_APP_ABOUT};
    const QList<QAction*> actions = pToolBar->actions();
    QCOMPARE(actions.size(), int(std::size(expectedIds)));
    for (int i = 0; i < actions.size(); ++i) {
        if (expectedIds[i] == 0) {
            QVERIFY(actions[i]->isSeparator());
            continue;
        }
        QCOMPARE(actions[i], m_pFrame->GetCommand(expectedIds[i]));
        const QPixmap image = actions[i]->icon().pixmap(QSize(16, 15));
        QCOMPARE(image.size(), QSize(16, 15));
        // Something is drawn, and not everywhere.
        const QImage pixels = image.toImage();
        int nOpaque = 0;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                nOpaque += qAlpha(pixels.pixel(x, y)) == 255;
        QVERIFY2(nOpaque > 20 && nOpaque < 16 * 15, qPrintable(actions[i]->text()));
    }
}

void CMainFrameTest::ToolBarTipsOnlyWithSecondLine()
{
    auto* pToolBar = m_pFrame->findChild<QToolBar*>();
    const struct {
        int nId;
        const char* pszTip;
    } cases[] = {
        {ID_FILE_OPEN, "Open"},  {ID_FILE_SAVE, "Save"},       {ID_GAME_NEW, ""},
        {ID_GAME_RESTART_TURN, ""}, {ID_GAME_SUGGEST_MOVE, ""}, {ID_FILE_PRINT, "Print"},
        {ID_APP_ABOUT, "About"},
    };
    for (const auto& c : cases) {
        QToolTip::hideText();
        QTRY_VERIFY(QToolTip::text().isEmpty());
        QWidget* pButton = pToolBar->widgetForAction(m_pFrame->GetCommand(c.nId));
        QVERIFY(pButton);
        const QPoint ptCentre = pButton->rect().center();
        QHelpEvent help(QEvent::ToolTip, ptCentre, pButton->mapToGlobal(ptCentre));
        QApplication::sendEvent(pButton, &help);
        QCOMPARE(QToolTip::text(), QString(c.pszTip));
    }
    QToolTip::hideText();
}

void CMainFrameTest::IdleTextAtStart()
{
    QCOMPARE(m_pFrame->GetStatusText(), QString("Drag a piece to move it."));
    // Exactly one pane: no permanent or keyboard-state widgets beside the message.
    QVERIFY(m_pFrame->statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).isEmpty());
}

void CMainFrameTest::PromptThenIdleTextReplacesGameMessage()
{
    CKeldaApp::SetStatusText("Red to play.");
    QCOMPARE(m_pFrame->GetStatusText(), QString("Red to play."));

    // A highlighted menu item or hovered button shows the first line of its command's string.
    m_pFrame->GetCommand(ID_FILE_OPEN)->showStatusText(m_pFrame->menuBar());
    QCOMPARE(m_pFrame->GetStatusText(), QString("Open an existing document"));
    m_pFrame->GetCommand(ID_GAME_NEW)->showStatusText(m_pFrame->menuBar());
    QCOMPARE(m_pFrame->GetStatusText(), QString("Start a new game"));

    // The end of a prompt brings back the idle text, not the game message.
    QStatusTipEvent end{QString()};
    QApplication::sendEvent(m_pFrame->menuBar(), &end);
    QCOMPARE(m_pFrame->GetStatusText(), QString("Drag a piece to move it."));

    CKeldaApp::SetStatusText("Green to play.");
    QMenu* pGame = m_pFrame->menuBar()->actions()[1]->menu();
    pGame->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(pGame));
    pGame->setActiveAction(pGame->actions()[2]);
    QCOMPARE(m_pFrame->GetStatusText(), QString("Suggest a good move"));
    pGame->close();
    QTRY_COMPARE(m_pFrame->GetStatusText(), QString("Drag a piece to move it."));
}

void CMainFrameTest::SetStatusTextReachesTheFrame()
{
    m_pFrame->statusBar()->hide();
    CKeldaApp::SetStatusText("Blue to drop a Red bunny piece.");
    QCOMPARE(m_pFrame->GetStatusText(), QString("Blue to drop a Red bunny piece."));
}

void CMainFrameTest::PanesSplitWithMoveListAt180()
{
    auto* pSplitter = qobject_cast<QSplitter*>(m_pFrame->centralWidget());
    QVERIFY(pSplitter);
    QCOMPARE(pSplitter->orientation(), Qt::Horizontal);
    QCOMPARE(pSplitter->widget(0), m_pFrame->GetBoardView());
    QCOMPARE(pSplitter->widget(1), m_pFrame->GetMoveListView());
    QCOMPARE(m_pFrame->GetMoveListView()->width(), 180);

    // The board pane takes what the window gains or loses.
    const int nBoardWidth = m_pFrame->GetBoardView()->width();
    m_pFrame->resize(m_pFrame->width() - 100, m_pFrame->height());
    QTRY_COMPARE(m_pFrame->GetBoardView()->width(), nBoardWidth - 100);
    QCOMPARE(m_pFrame->GetMoveListView()->width(), 180);
}

void CMainFrameTest::BoardCommandsFollowActivePane()
{
    const int boardOnly[] = {ID_VIEW_REFRESH,   ID_ANIMATION_NONE,      ID_ANIMATION_SLOW,
                             ID_ANIMATION_MEDIUM, ID_ANIMATION_FAST,    ID_VIEW_FLASH_CAPTURES,
                             ID_VIEW_SHOW_LABELS, ID_FILE_PRINT,        ID_FILE_PRINT_PREVIEW};
    const int everywhere[] = {ID_GAME_NEW,   ID_GAME_RESTART_TURN, ID_GAME_SUGGEST_MOVE,
                              ID_FILE_OPEN,  ID_FILE_SAVE,         ID_HELP_RULES,
                              ID_APP_ABOUT,  ID_FILE_PRINT_SETUP,  ID_NEXT_PANE};
    auto expectBoardCommands = [&](bool bEnabled) {
        for (int nId : boardOnly)
            QVERIFY2(m_pFrame->GetCommand(nId)->isEnabled() == bEnabled,
                     qPrintable(QString::number(nId)));
        for (int nId : everywhere)
            QVERIFY2(m_pFrame->GetCommand(nId)->isEnabled(), qPrintable(QString::number(nId)));
    };

    expectBoardCommands(true);
    QTest::mouseClick(m_pFrame->GetMoveListView()->viewport(), Qt::LeftButton);
    expectBoardCommands(false);
    // New Game still reaches the board view from the move list: the game played so far is gone
    // and the board shows the start.
    CMove turn;
    m_pDoc->GetGame()->ComputerTurn(m_pDoc->GetGame()->GetCurrentPlayer(), turn);
    m_pFrame->GetBoardView()->OnInitialUpdate();
    QCOMPARE(m_pDoc->GetGame()->GetNumMoves(), 1);
    m_pFrame->GetCommand(ID_GAME_NEW)->trigger();
    QCOMPARE(m_pDoc->GetGame()->GetNumMoves(), 0);
    QCoreApplication::processEvents();
    CState start;
    start.SetUp();
    QCOMPARE(m_pFrame->GetBoardView()->GetWorkingState().GetCell(turn.GetFrom()),
             start.GetCell(turn.GetFrom()));

    QTest::mouseClick(m_pFrame->GetBoardView(), Qt::LeftButton);
    expectBoardCommands(true);

    // F6 and Shift+F6 both switch to the other pane.
    m_pFrame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pFrame.get()));
    QTest::keyClick(m_pFrame.get(), Qt::Key_F6);
    expectBoardCommands(false);
    QTest::keyClick(m_pFrame.get(), Qt::Key_F6, Qt::ShiftModifier);
    expectBoardCommands(true);
}

void CMainFrameTest::OptionCommandsSetCheckMarksFromTheView()
{
    CKeldaView* pView = m_pFrame->GetBoardView();
    const int speeds[] = {ID_ANIMATION_NONE, ID_ANIMATION_SLOW, ID_ANIMATION_MEDIUM,
                          ID_ANIMATION_FAST};
    // Choosing the checked item again keeps it checked.
    for (int nChosen : {ID_ANIMATION_FAST, ID_ANIMATION_NONE, ID_ANIMATION_NONE, ID_ANIMATION_SLOW,
                        ID_ANIMATION_MEDIUM}) {
        m_pFrame->GetCommand(nChosen)->trigger();
        for (int nSpeed = 0; nSpeed < 4; ++nSpeed) {
            QCOMPARE(m_pFrame->GetCommand(speeds[nSpeed])->isChecked(), speeds[nSpeed] == nChosen);
            if (speeds[nSpeed] == nChosen)
                QCOMPARE(pView->GetAnimSpeed(), nSpeed);
        }
    }
    for (int nId : {ID_VIEW_SHOW_LABELS, ID_VIEW_FLASH_CAPTURES}) {
        auto isOn = [&] {
            return nId == ID_VIEW_SHOW_LABELS ? pView->IsShowLabels() : pView->IsFlashCaptures();
        };
        const bool bBefore = isOn();
        QCOMPARE(m_pFrame->GetCommand(nId)->isChecked(), bBefore);
        m_pFrame->GetCommand(nId)->trigger();
        QCOMPARE(isOn(), !bBefore);
        QCOMPARE(m_pFrame->GetCommand(nId)->isChecked(), !bBefore);
    }
}

void CMainFrameTest::MenusRefreshCheckMarksWhenShown()
{
    CKeldaView* pView = m_pFrame->GetBoardView();
    pView->SetAnimSpeed(3);
    pView->OnShowLabels();
    QMenu* pView_ = m_pFrame->menuBar()->actions()[2]->menu();
    emit pView_->aboutToShow();
    QVERIFY(m_pFrame->GetCommand(ID_ANIMATION_FAST)->isChecked());
    QVERIFY(!m_pFrame->GetCommand(ID_ANIMATION_MEDIUM)->isChecked());
    QCOMPARE(m_pFrame->GetCommand(ID_VIEW_SHOW_LABELS)->isChecked(), pView->IsShowLabels());
}

void CMainFrameTest::MenusReachableFromKeyboard()
{
    m_pFrame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pFrame.get()));

    // Alt+G, N: New Game.
    QSignalSpy newGame(m_pFrame->GetCommand(ID_GAME_NEW), &QAction::triggered);
    QTest::keyClick(m_pFrame.get(), Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
    QTRY_COMPARE(newGame.count(), 1);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    // Alt+V, A, N: no animation, through the submenu.
    QTest::keyClick(m_pFrame.get(), Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
    QTRY_COMPARE(QApplication::activePopupWidget()->actions().size(), 6);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
    QTRY_COMPARE(m_pFrame->GetBoardView()->GetAnimSpeed(), 0);
    QVERIFY(m_pFrame->GetCommand(ID_ANIMATION_NONE)->isChecked());
}

void CMainFrameTest::ToolBarAndStatusBarToggle()
{
    auto* pToolBar = m_pFrame->findChild<QToolBar*>();
    for (int nId : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        QWidget* pBar = nId == ID_VIEW_TOOLBAR ? static_cast<QWidget*>(pToolBar)
                                               : m_pFrame->statusBar();
        QAction* pAction = m_pFrame->GetCommand(nId);
        QVERIFY(pBar->isVisible());
        QVERIFY(pAction->isChecked());
        pAction->trigger();
        QVERIFY(!pBar->isVisible());
        QVERIFY(!pAction->isChecked());
        pAction->trigger();
        QVERIFY(pBar->isVisible());
        QVERIFY(pAction->isChecked());
    }
}

void CMainFrameTest::SchedulerRunsOnStyleChangeOnly()
{
    CKeldaDoc doc;
    CMainFrame frame(&doc);
    CSchedulerCounter counter;
    frame.GetBoardView()->installEventFilter(&counter);
    frame.NewDocument();
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QCoreApplication::processEvents();
    QCOMPARE(counter.m_nCount, 0);

    emit frame.GetMoveListView()->StyleChanged();
    QCOMPARE(counter.m_nCount, 0);
    QTRY_COMPARE(counter.m_nCount, 1);
}

void CMainFrameTest::AboutBox()
{
    QString strTitle;
    QStringList texts;
    QRect rcIcon, rcText, rcOk;
    QString strOk;
    bool bDefault = false;
    AnswerModal<CAboutDlg>(m_pScope.get(), [&](CAboutDlg* pDialog) {
        strTitle = pDialog->windowTitle();
        for (QLabel* pLabel : pDialog->findChildren<QLabel*>()) {
            texts << pLabel->text();
            (pLabel->pixmap().isNull() ? rcText : rcIcon) = pLabel->geometry();
        }
        if (auto* pOk = pDialog->findChild<QPushButton*>()) {
            strOk = pOk->text();
            bDefault = pOk->isDefault();
            rcOk = pOk->geometry();
        }
        QTest::keyClick(pDialog, Qt::Key_Return);
    });
    m_pFrame->GetCommand(ID_APP_ABOUT)->trigger();

    QCOMPARE(strTitle, QString("About Kelda"));
    QVERIFY(texts.contains("Kelda 1.9"));
    QVERIFY(!rcIcon.isEmpty());
    QCOMPARE(strOk, QString("OK"));
    QVERIFY(bDefault);
    // Icon on the left, then the text, the button on the right.
    QVERIFY(rcIcon.right() < rcText.left());
    QVERIFY(rcText.right() < rcOk.left());
}

QTEST_MAIN(CMainFrameTest)
#include "mainframe_test.moc"
