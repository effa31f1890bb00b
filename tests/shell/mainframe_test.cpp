// The main window: the status prompts and idle text, the panes and the routing of commands between
// them, the check marks of the options, and the About box. The command table as the menus, keys
// and toolbar show it is tested in menus_test.cpp.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <memory>

#include "boardview/keldaview.h"
#include "document/keldadoc.h"
#include "engine/game.h"
#include "kelda/version.h"
#include "movelist/moveview.h"
#include "shell/aboutdlg.h"
#include "shell/commandids.h"
#include "shell/keldaapp.h"
#include "shell/mainframe.h"
#include "shelltest.h"
#include "play/gamecontroller.h"

namespace {

// Counts the scheduler messages that reach a widget.
class CSchedulerCounter : public QObject
{
public:
    // Starts at zero and only grows, so a reading gives the messages seen since the filter was
    // installed.
    int m_nCount = 0;

protected:
    // Qt calls this for each event before the watched object gets it. The comparison adds 1 for a
    // scheduler message and 0 for another event. Returning false lets the event go on to its
    // receiver, so counting does not stop the controller from acting on it.
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        m_nCount += pEvent->type() == CGameController::ID_SCHEDULER;
        return false;
    }
};

}  // namespace

// Each test function gets a window of its own: init() opens it and cleanup() closes it, so what
// one test does to panes or options in the window is not carried on by the same frame. The frame
// and document pointers come from CShownFrame. QObject has to stay the first base, as moc requires
// it.
class CMainFrameTest : public QObject, private CShownFrame
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, and init() and cleanup() around each
    // one, also when a check in the test fails.
    void initTestCase();
    void init();
    void cleanup();

    void IdleTextAtStart();
    void PromptEndBringsBackTheGameMessage();
    void SetStatusTextReachesTheFrame();

    void PanesSplitWithMoveListAt180();
    void BoardCommandsFollowActivePane();
    void OptionCommandsSetCheckMarksFromTheView();
    void MenusRefreshCheckMarksWhenShown();
    void ToolBarAndStatusBarToggle();
    void SchedulerRunsOnStyleChangeOnly();

    void AboutBox();

private:
    // A member, so that the directory outlives the test functions; its destructor removes it.
    QTemporaryDir m_dir;
};

void CMainFrameTest::initTestCase()
{
    // A directory that could not be created has an empty path, so this is checked before the path
    // is handed on.
    QVERIFY(m_dir.isValid());
    UseScratchSettings(m_dir.path());
}

// If this check fails, Qt Test skips the test function, so no test goes on to use a frame that did
// not come up.
void CMainFrameTest::init() { QVERIFY(ShowFrame()); }

void CMainFrameTest::cleanup() { CloseFrame(); }

void CMainFrameTest::IdleTextAtStart()
{
    QCOMPARE(m_pFrame->GetStatusText(), QString("Drag a piece to move it."));
    // Exactly one pane: no permanent or keyboard-state widgets beside the message.
    QVERIFY(m_pFrame->statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).isEmpty());
}

void CMainFrameTest::PromptEndBringsBackTheGameMessage()
{
    // The game has said nothing yet: the end of a prompt shows the idle text.
    QStatusTipEvent end{QString()};
    // Both events go to the menu bar and not to the frame, since Qt passes a status tip up from
    // the widget to its window. showStatusText() sends the command's prompt; the event with the
    // empty tip is Qt's way of saying that the prompt is over.
    m_pFrame->GetCommand(ID_FILE_OPEN)->showStatusText(m_pFrame->menuBar());
    QApplication::sendEvent(m_pFrame->menuBar(), &end);
    QCOMPARE(m_pFrame->GetStatusText(), QString("Drag a piece to move it."));

    CKeldaApp::SetStatusText("Red to play.");
    QCOMPARE(m_pFrame->GetStatusText(), QString("Red to play."));

    // A highlighted menu item or hovered button shows the first line of its command's string.
    m_pFrame->GetCommand(ID_FILE_OPEN)->showStatusText(m_pFrame->menuBar());
    QCOMPARE(m_pFrame->GetStatusText(), QString("Open an existing document"));
    m_pFrame->GetCommand(ID_GAME_NEW)->showStatusText(m_pFrame->menuBar());
    QCOMPARE(m_pFrame->GetStatusText(), QString("Start a new game"));

    // The end of a prompt brings back the game's last message, not the idle text.
    QApplication::sendEvent(m_pFrame->menuBar(), &end);
    QCOMPARE(m_pFrame->GetStatusText(), QString("Red to play."));

    // A text other than the earlier "Red to play." shows that the end of the next prompt brings
    // back the latest message and not an older one.
    CKeldaApp::SetStatusText("Green to drop a Blue bunny piece.");
    // Menus and rows are found by position: [1] is the Game menu, the second on the bar, and [2]
    // below is its third row, Suggest Move. A row added above either one shifts these numbers.
    QMenu* pGame = m_pFrame->menuBar()->actions()[1]->menu();
    pGame->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(pGame));
    pGame->setActiveAction(pGame->actions()[2]);
    QCOMPARE(m_pFrame->GetStatusText(), QString("Suggest a good move"));
    pGame->close();
    // The prompt may end only when the event loop runs after close(), so the comparison is
    // repeated until it holds or times out.
    QTRY_COMPARE(m_pFrame->GetStatusText(), QString("Green to drop a Blue bunny piece."));

    // A new game has nothing to say yet.
    m_pFrame->NewDocument();
    // A prompt is shown and ended again, because that is what makes the frame fall back on the
    // message it remembers. Idle text here means that NewDocument() has dropped the Green message.
    m_pFrame->GetCommand(ID_FILE_OPEN)->showStatusText(m_pFrame->menuBar());
    QApplication::sendEvent(m_pFrame->menuBar(), &end);
    QCOMPARE(m_pFrame->GetStatusText(), QString("Drag a piece to move it."));
}

void CMainFrameTest::SetStatusTextReachesTheFrame()
{
    // With the bar hidden, the text must still be kept and returned: GetStatusText() may not
    // depend on the bar being visible.
    m_pFrame->statusBar()->hide();
    CKeldaApp::SetStatusText("Blue to drop a Red bunny piece.");
    QCOMPARE(m_pFrame->GetStatusText(), QString("Blue to drop a Red bunny piece."));
}

void CMainFrameTest::PanesSplitWithMoveListAt180()
{
    // Below them lies the win-chance pane, hidden unless asked for.
    auto* pSplitter = qobject_cast<QSplitter*>(m_pFrame->GetBoardView()->parentWidget());
    // The cast gives null if the board's parent is not a splitter, and the test must stop before
    // using it.
    QVERIFY(pSplitter);
    QCOMPARE(pSplitter->orientation(), Qt::Horizontal);
    QCOMPARE(pSplitter->widget(0), m_pFrame->GetBoardView());
    QCOMPARE(pSplitter->widget(1), m_pFrame->GetMoveListView());
    QCOMPARE(m_pFrame->GetMoveListView()->width(), 180);

    // The board pane takes what the window gains or loses.
    const int nBoardWidth = m_pFrame->GetBoardView()->width();
    // Only the width changes. A board 600 wide must end at 500 while the move list stays at 180; a
    // splitter that shared the loss in proportion would fail both checks. The new layout may need
    // the event loop, hence the repeated comparison.
    m_pFrame->resize(m_pFrame->width() - 100, m_pFrame->height());
    QTRY_COMPARE(m_pFrame->GetBoardView()->width(), nBoardWidth - 100);
    QCOMPARE(m_pFrame->GetMoveListView()->width(), 180);
}

void CMainFrameTest::BoardCommandsFollowActivePane()
{
    // Printing and its preview belong to the board pane, while the printer setup is in the other
    // list, as it stays enabled whichever pane is active.
    const int boardOnly[] = {ID_VIEW_REFRESH,     ID_ANIMATION_NONE, ID_ANIMATION_SLOW,
                             ID_ANIMATION_MEDIUM, ID_ANIMATION_FAST, ID_VIEW_FLASH_CAPTURES,
                             ID_VIEW_SHOW_LABELS, ID_FILE_PRINT,     ID_FILE_PRINT_PREVIEW};
    const int everywhere[] = {ID_GAME_NEW,  ID_GAME_RESTART_TURN, ID_GAME_SUGGEST_MOVE,
                              ID_FILE_OPEN, ID_FILE_SAVE,         ID_HELP_RULES,
                              ID_APP_ABOUT, ID_FILE_PRINT_SETUP,  ID_NEXT_PANE};
    // Checks both lists at once; a failure names the command by its id. A failed check returns
    // from this lambda only, so the test is marked as failed but its later steps still run.
    auto expectBoardCommands = [&](bool bEnabled) {
        for (int nId : boardOnly)
            QVERIFY2(m_pFrame->GetCommand(nId)->isEnabled() == bEnabled,
                     qPrintable(QString::number(nId)));
        for (int nId : everywhere)
            QVERIFY2(m_pFrame->GetCommand(nId)->isEnabled(), qPrintable(QString::number(nId)));
    };

    // The board is the active pane in a newly opened window, before any click.
    expectBoardCommands(true);
    // The click goes to the viewport, the child widget that receives the mouse in a Qt scroll
    // area.
    QTest::mouseClick(m_pFrame->GetMoveListView()->viewport(), Qt::LeftButton);
    expectBoardCommands(false);
    // New Game still reaches the board view from the move list: the game played so far is gone
    // and the board shows the start.
    CMove turn;
    // The turn is played on the game itself, not through the window, so the controller and the
    // board are then told to start afresh from the document. The move comes back in turn, whose
    // starting cell is looked up below.
    m_pDoc->GetGame()->ComputerTurn(m_pDoc->GetGame()->GetCurrentPlayer(), EStyle::Smart, turn);
    m_pFrame->GetController()->OnInitialUpdate();
    m_pFrame->GetBoardView()->OnInitialUpdate();
    // Without a move on record, the count of 0 after New Game would prove nothing.
    QCOMPARE(m_pDoc->GetGame()->GetNumMoves(), 1);
    m_pFrame->GetCommand(ID_GAME_NEW)->trigger();
    QCOMPARE(m_pDoc->GetGame()->GetNumMoves(), 0);
    // Lets queued events run, so the working state is read after New Game has taken full effect.
    QCoreApplication::processEvents();
    CState start;
    start.SetUp();
    // Compares the cell the turn started from with the same cell of a newly set up state. A
    // controller still holding the played turn would differ there.
    QCOMPARE(m_pFrame->GetController()->GetWorkingState().GetCell(turn.GetFrom()),
             start.GetCell(turn.GetFrom()));

    QTest::mouseClick(m_pFrame->GetBoardView(), Qt::LeftButton);
    expectBoardCommands(true);

    // F6 and Shift+F6 both switch to the other pane.
    m_pFrame->activateWindow();
    // Qt matches shortcuts for the active window only, so the keys below would do nothing before
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(m_pFrame.get()));
    // Sent to the frame, so the key works as a window shortcut and not through the pane with the
    // focus. The first press leaves the board, and Shift+F6 then has to return to it.
    QTest::keyClick(m_pFrame.get(), Qt::Key_F6);
    expectBoardCommands(false);
    QTest::keyClick(m_pFrame.get(), Qt::Key_F6, Qt::ShiftModifier);
    expectBoardCommands(true);
}

void CMainFrameTest::OptionCommandsSetCheckMarksFromTheView()
{
    CKeldaView* pView = m_pFrame->GetBoardView();
    // The order matters: the index of a command is the speed the view reports for it, so None is
    // 0, Slow 1, Medium 2 and Fast 3.
    const int speeds[] = {ID_ANIMATION_NONE, ID_ANIMATION_SLOW, ID_ANIMATION_MEDIUM,
                          ID_ANIMATION_FAST};
    // Choosing the checked item again keeps it checked.
    for (int nChosen : {ID_ANIMATION_FAST, ID_ANIMATION_NONE, ID_ANIMATION_NONE, ID_ANIMATION_SLOW,
                        ID_ANIMATION_MEDIUM}) {
        m_pFrame->GetCommand(nChosen)->trigger();
        // Exactly one of the four may be checked. After ID_ANIMATION_FAST, indexes 0 to 2 must be
        // unchecked, index 3 checked, and the view's speed 3.
        for (int nSpeed = 0; nSpeed < 4; ++nSpeed) {
            QCOMPARE(m_pFrame->GetCommand(speeds[nSpeed])->isChecked(), speeds[nSpeed] == nChosen);
            if (speeds[nSpeed] == nChosen)
                QCOMPARE(pView->GetAnimSpeed(), nSpeed);
        }
    }
    for (int nId : {ID_VIEW_SHOW_LABELS, ID_VIEW_FLASH_CAPTURES}) {
        // Asks the view and not the command, so the check mark is compared with the option itself.
        auto isOn = [&] {
            return nId == ID_VIEW_SHOW_LABELS ? pView->IsShowLabels() : pView->IsFlashCaptures();
        };
        // The starting value is read and not assumed, so the test holds whether the option begins
        // on or off.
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
    // Speed 3 is Fast. Both options are changed on the view directly, past their commands, so the
    // check marks can be out of date until a menu refreshes them.
    pView->SetAnimSpeed(3);
    pView->OnShowLabels();
    QMenu* pView_ = m_pFrame->menuBar()->actions()[2]->menu();
    // Emitted by hand to get the refresh without opening a popup. The signal comes from the View
    // menu, yet the speeds sit in its Animation submenu, so the refresh has to reach those too.
    emit pView_->aboutToShow();
    QVERIFY(m_pFrame->GetCommand(ID_ANIMATION_FAST)->isChecked());
    QVERIFY(!m_pFrame->GetCommand(ID_ANIMATION_MEDIUM)->isChecked());
    QCOMPARE(m_pFrame->GetCommand(ID_VIEW_SHOW_LABELS)->isChecked(), pView->IsShowLabels());
}

void CMainFrameTest::ToolBarAndStatusBarToggle()
{
    auto* pToolBar = m_pFrame->findChild<QToolBar*>();
    for (int nId : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        // One side is cast because QToolBar* and QStatusBar* have no common type that the
        // conditional operator could pick by itself.
        QWidget* pBar =
            nId == ID_VIEW_TOOLBAR ? static_cast<QWidget*>(pToolBar) : m_pFrame->statusBar();
        QAction* pAction = m_pFrame->GetCommand(nId);
        QVERIFY(pBar->isVisible());
        QVERIFY(pAction->isChecked());
        // Hides the bar, and the second trigger below brings it back. Bar and check mark are
        // compared after each step, so neither can change without the other.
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
    // This test builds its own frame instead of using the one from init(), since the filter must
    // be in place before NewDocument() and show() to catch what they cause. The document is
    // declared first, so it is destroyed after the frame that points to it.
    CKeldaDoc doc;
    CMainFrame frame(&doc);
    CSchedulerCounter counter;
    frame.GetController()->installEventFilter(&counter);
    frame.NewDocument();
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // Delivers messages already posted; otherwise one still waiting would be missed by the check
    // for zero.
    QCoreApplication::processEvents();
    QCOMPARE(counter.m_nCount, 0);

    emit frame.GetMoveListView()->StyleChanged();
    // Still zero right after the signal: the message is posted and not delivered at once, so it
    // arrives only when the event loop runs in the next line.
    QCOMPARE(counter.m_nCount, 0);
    QTRY_COMPARE(counter.m_nCount, 1);
}

void CMainFrameTest::AboutBox()
{
    // These hold copies of what the dialog showed, because the checks run after it has closed.
    QString strTitle;
    QStringList texts;
    QRect rcIcon, rcText, rcOk;
    QString strOk;
    bool bDefault = false;
    // Prepared before the command is triggered, as the lambda needs the dialog which that command
    // opens.
    AnswerModal<CAboutDlg>(m_pScope.get(), [&](CAboutDlg* pDialog) {
        strTitle = pDialog->windowTitle();
        // A label with a picture gives rcIcon, one without gives rcText. With several text labels,
        // rcText keeps the place of the last one found.
        for (QLabel* pLabel : pDialog->findChildren<QLabel*>()) {
            texts << pLabel->text();
            (pLabel->pixmap().isNull() ? rcText : rcIcon) = pLabel->geometry();
        }
        if (auto* pOk = pDialog->findChild<QPushButton*>()) {
            strOk = pOk->text();
            bDefault = pOk->isDefault();
            rcOk = pOk->geometry();
        }
        // The key comes last because Return presses the default button and closes the dialog.
        QTest::keyClick(pDialog, Qt::Key_Return);
    });
    m_pFrame->GetCommand(ID_APP_ABOUT)->trigger();

    QCOMPARE(strTitle, QString("About Kelda"));
    QVERIFY(texts.contains("Kelda " KELDA_VERSION));
    // Beside it, the version of this build and the licence.
    QVERIFY(texts.contains(QStringLiteral("Version ") + KELDA_VERSION));
    QVERIFY(texts.contains("Free software under the GNU General Public License, version 3 or later "
                           "(GPL-3.0-or-later)."));
    // Stays empty if no label had a picture, so this also proves that the icon was found.
    QVERIFY(!rcIcon.isEmpty());
    QCOMPARE(strOk, QString("OK"));
    QVERIFY(bDefault);
    // Icon on the left, then the text, the button on the right.
    QVERIFY(rcIcon.right() < rcText.left());
    // geometry() is relative to the parent widget, so these comparisons hold only while labels and
    // button share one parent.
    QVERIFY(rcText.right() < rcOk.left());
}

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(CMainFrameTest)
#include "mainframe_test.moc"
