// The command table as the user meets it: every menu line with its text, keys, prompt and
// tooltip, the commands reached by keys only, the toolbar's buttons and tooltips, and the menus
// reached from the keyboard.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include "boardview/keldaview.h"
#include "shell/commandids.h"
#include "shell/mainframe.h"
#include "shelltest.h"

namespace {

// One line of a menu as the user sees it; a separator has the text "-" and id 0.
struct SMenuLine
{
    // The raw menu text with its ampersand; for a submenu the path joined by "/", as
    // "&View/&Animation", just as CollectLines() builds it.
    const char* pszMenu;
    // The raw action text: the ampersand marks the mnemonic, and a tab sets off the key shown at
    // the right.
    const char* pszText;
    // Above zero it is a command, 0 is a separator, and -1 is the title of a submenu, which has no
    // command of its own.
    int nId;
    // Keys in Qt's list form, split by "; " and with the main key first; empty for none.
    const char* pszKeys;
    // Compared with the action's status tip, the text shown while the line is highlighted.
    const char* pszPrompt;
    // Empty means that the tooltip is not compared, as Qt then makes one up from the action's
    // text.
    const char* pszToolTip;
};

// The order is that of the screen, with the lines of a submenu right after its title. Row i is
// compared with visible line i, so a new menu line needs its row at the same place or those after
// it fail. The Expert levels have consecutive ids, and their playouts double from 100: level 4
// gives 100 * 2^3 = 800, level 8 gives 100 * 2^7 = 12,800.
const SMenuLine g_ExpectedMenus[] = {
    {"&File", "&Open...\tCtrl+O", ID_FILE_OPEN, "Ctrl+O", "Open an existing document", "Open"},
    {"&File", "&Save\tCtrl+S", ID_FILE_SAVE, "Ctrl+S", "Save the active document", "Save"},
    {"&File", "Save &As...\tCtrl+Shift+S", ID_FILE_SAVE_AS, "Ctrl+Shift+S",
     "Save the active document with a new name", "Save As"},
    {"&File", "-", 0, "", "", ""},
    {"&File", "&Print...\tCtrl+P", ID_FILE_PRINT, "Ctrl+P", "Print the active document", "Print"},
    {"&File", "Print Pre&view", ID_FILE_PRINT_PREVIEW, "", "Display full pages", "Print Preview"},
    {"&File", "P&rint Setup...", ID_FILE_PRINT_SETUP, "", "Change the printer and printing options",
     "Print Setup"},
    {"&File", "-", 0, "", "", ""},
    {"&File", "Recent File", ID_FILE_MRU_FILE1, "", "Open this document", ""},
    {"&File", "-", 0, "", "", ""},
    {"&File", "E&xit\tCtrl+Q", ID_APP_EXIT, "Ctrl+Q",
     "Quit the application; prompts to save documents", "Exit"},
    {"&Game", "&New Game\tF2", ID_GAME_NEW, "F2", "Start a new game", "New Game"},
    {"&Game", "&Restart Turn", ID_GAME_RESTART_TURN, "", "Restart the current turn",
     "Restart Turn"},
    {"&Game", "&Suggest Move", ID_GAME_SUGGEST_MOVE, "", "Suggest a good move", "Suggest Move"},
    {"&Game", "Ask the &Expert\tCtrl+E", ID_GAME_ASK_EXPERT, "Ctrl+E",
     "Ask the Expert for a move and the chance of winning with it", ""},
    {"&Game", "-", 0, "", "", ""},
    {"&Game", "&Undo Turn\tCtrl+Z", ID_EDIT_UNDO, "Ctrl+Z; Alt+Backspace",
     "Take back the last turn", ""},
    {"&Game", "Re&do Turn\tCtrl+Y", ID_EDIT_REDO, "Ctrl+Y; Ctrl+Shift+Z",
     "Play again the turn taken back", ""},
    {"&Game", "-", 0, "", "", ""},
    {"&Game", "Expert &Level", -1, "", "", ""},
    {"&Game/Expert &Level", "&1 (fastest)", ID_GAME_EXPERT_LEVEL_1, "",
     "The Expert plays 100 playouts a turn", ""},
    {"&Game/Expert &Level", "&2", ID_GAME_EXPERT_LEVEL_1 + 1, "",
     "The Expert plays 200 playouts a turn", ""},
    {"&Game/Expert &Level", "&3", ID_GAME_EXPERT_LEVEL_1 + 2, "",
     "The Expert plays 400 playouts a turn", ""},
    {"&Game/Expert &Level", "&4", ID_GAME_EXPERT_LEVEL_1 + 3, "",
     "The Expert plays 800 playouts a turn", ""},
    {"&Game/Expert &Level", "&5", ID_GAME_EXPERT_LEVEL_1 + 4, "",
     "The Expert plays 1,600 playouts a turn", ""},
    {"&Game/Expert &Level", "&6", ID_GAME_EXPERT_LEVEL_1 + 5, "",
     "The Expert plays 3,200 playouts a turn", ""},
    {"&Game/Expert &Level", "&7", ID_GAME_EXPERT_LEVEL_1 + 6, "",
     "The Expert plays 6,400 playouts a turn", ""},
    {"&Game/Expert &Level", "&8 (strongest)", ID_GAME_EXPERT_LEVEL_8, "",
     "The Expert plays 12,800 playouts a turn", ""},
    {"&Game", "&Outside Engines...", ID_GAME_OUTSIDE_ENGINES, "",
     "Add, edit, remove and test the programs that can play a seat", ""},
    {"&Game", "-", 0, "", "", ""},
    {"&Game", "Describe &Position\tCtrl+D", ID_GAME_DESCRIBE_POSITION, "Ctrl+D",
     "Say and show the piece counts, whose turn it is and the last turn", ""},
    {"&Game", "Enter &Turn...\tCtrl+T", ID_GAME_ENTER_TURN, "Ctrl+T",
     "Type a turn to play, as D2-D7 F5: from D2 to D7, the bunny piece dropped on F5", ""},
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
    {"&View", "&Guides", ID_VIEW_GUIDES, "",
     "Mark the last turn, the player to move and the cells a picked piece may land on", ""},
    {"&View", "Tile &Marks", ID_VIEW_TILE_MARKS, "",
     "Mark every tile and piece with its colour's letter, for colours hard to tell apart", ""},
    {"&View", "&Win Chances\tF8", ID_VIEW_WIN_CHANCES, "F8",
     "Show or hide each player's chance of winning over the game", ""},
    {"&View", "-", 0, "", "", ""},
    {"&View", "&Full Screen\tF11", ID_VIEW_FULL_SCREEN, "F11; Ctrl+Shift+F",
     "Show the window over the whole screen, or as it was before", "Full Screen"},
    {"&Help", "&Kelda Handbook\tF1", ID_HELP_HANDBOOK, "F1",
     "Open the handbook: the rules, how to play, the Expert, the files and the settings",
     "Handbook"},
    {"&Help", "-", 0, "", "", ""},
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
    {"", "", ID_PREV_PANE, "Shift+F6", "Switch back to the previous window pane", "Previous Pane"},
};

// The menu lines the user sees, submenus after their own line.
struct SActualLine
{
    // The path of the menu that holds the line, in the form of SMenuLine::pszMenu.
    QString strMenu;
    // Not owned: the action belongs to the window, so the list may not outlive it.
    QAction* pAction;
};

// Walks a menu depth first and appends to lines. For the Game menu, "Expert &Level" is stored
// under "&Game", and the call for its submenu then stores "&2" under "&Game/Expert &Level".
void CollectLines(const QString& strMenu, const QList<QAction*>& actions, QList<SActualLine>& lines)
{
    for (QAction* pAction : actions) {
        // A hidden action takes no place in the list, and its submenu is skipped with it, so the
        // positions match what the user can count on the screen.
        if (!pAction->isVisible())
            continue;
        // Appended before the submenu is entered, which puts the title ahead of its lines as the
        // table expects.
        lines.append({strMenu, pAction});
        if (QMenu* pSub = pAction->menu())
            CollectLines(strMenu + "/" + pAction->text(), pSub->actions(), lines);
    }
}

}  // namespace

// init() and cleanup() also run around each data row, so every menu line is checked in a newly
// opened window and no row depends on another.
class CMenusTest : public QObject, private CShownFrame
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
    void ToolBarTips();
    void MenusReachableFromKeyboard();

private:
    QTemporaryDir m_dir;
};

void CMenusTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    UseScratchSettings(m_dir.path());
}

void CMenusTest::init() { QVERIFY(ShowFrame()); }

void CMenusTest::cleanup() { CloseFrame(); }

void CMenusTest::MenuLine_data()
{
    // The name and type must match the QFETCH in MenuLine(). The row passes an index and not the
    // line itself, because the index is also the expected place in the menus.
    QTest::addColumn<int>("nIndex");
    for (int i = 0; i < int(std::size(g_ExpectedMenus)); ++i)
        QTest::addRow("%d %s %s", i, g_ExpectedMenus[i].pszMenu, g_ExpectedMenus[i].pszText) << i;
    // One row beyond the table. Its index equals the table's size, and MenuLine() takes it as the
    // order to compare the number of lines, which catches extra lines at the end.
    QTest::addRow("no more lines") << int(std::size(g_ExpectedMenus));
}

void CMenusTest::MenuLine()
{
    QFETCH(int, nIndex);
    QList<SActualLine> lines;
    // Takes the menus from left to right into one list. Each entry of the menu bar must have a
    // menu, as it is used without a check.
    for (QAction* pMenuAction : m_pFrame->menuBar()->actions())
        CollectLines(pMenuAction->text(), pMenuAction->menu()->actions(), lines);
    // Has to return before the table is read, since this index lies one past its end.
    if (nIndex == int(std::size(g_ExpectedMenus))) {
        QCOMPARE(lines.size(), nIndex);
        return;
    }
    // With fewer lines than expected, the row fails here instead of reading beyond the list.
    QVERIFY(nIndex < lines.size());
    const SMenuLine& expected = g_ExpectedMenus[nIndex];
    const SActualLine& actual = lines[nIndex];
    QCOMPARE(actual.strMenu, QString(expected.pszMenu));
    // For a separator only its place and kind count, so the other columns are not compared.
    if (expected.nId == 0) {
        QVERIFY(actual.pAction->isSeparator());
        return;
    }
    QCOMPARE(actual.pAction->text(), QString(expected.pszText));
    // A submenu title is done after its text: it has no id, key or prompt in the table.
    if (expected.nId < 0) {
        QVERIFY(actual.pAction->menu());
        return;
    }
    // The action carries its id as data, and the menu must hold the very object that GetCommand()
    // returns. That way, enabling or checking the command through GetCommand() shows in the menu.
    QCOMPARE(actual.pAction->data().toInt(), expected.nId);
    QCOMPARE(actual.pAction, m_pFrame->GetCommand(expected.nId));
    // The order counts as well: Undo must list Ctrl+Z before Alt+Backspace.
    QCOMPARE(actual.pAction->shortcuts(), QKeySequence::listFromString(expected.pszKeys));
    QCOMPARE(actual.pAction->statusTip(), QString(expected.pszPrompt));
    if (*expected.pszToolTip)
        QCOMPARE(actual.pAction->toolTip(), QString(expected.pszToolTip));
    // Game and Help commands are never checked, and never disabled but for Undo and Redo with
    // nothing to take back or play again, as in a new game; the empty recent-file placeholder is
    // disabled.
    const QString strMenu(expected.pszMenu);
    // Compares the whole path, so the Expert levels under "&Game/Expert &Level" are left out and
    // may be checkable.
    if (strMenu == "&Game" || strMenu == "&Help") {
        const bool bTurns = expected.nId == ID_EDIT_UNDO || expected.nId == ID_EDIT_REDO;
        QCOMPARE(actual.pAction->isEnabled(), !bTurns);
        QVERIFY(!actual.pAction->isCheckable());
    }
    if (expected.nId == ID_FILE_MRU_FILE1)
        QVERIFY(!actual.pAction->isEnabled());
}

void CMenusTest::KeyCommand_data()
{
    QTest::addColumn<int>("nIndex");
    // Rows are named by command id, as these commands have no menu text.
    for (int i = 0; i < int(std::size(g_ExpectedKeyCommands)); ++i)
        QTest::addRow("%d", g_ExpectedKeyCommands[i].nId) << i;
}

void CMenusTest::KeyCommand()
{
    QFETCH(int, nIndex);
    const SMenuLine& expected = g_ExpectedKeyCommands[nIndex];
    QAction* pAction = m_pFrame->GetCommand(expected.nId);
    // Stops on an unknown id before the pointer is used.
    QVERIFY(pAction);
    QCOMPARE(pAction->data().toInt(), expected.nId);
    QCOMPARE(pAction->shortcuts(), QKeySequence::listFromString(expected.pszKeys));
    QCOMPARE(pAction->statusTip(), QString(expected.pszPrompt));
    if (*expected.pszToolTip)
        QCOMPARE(pAction->toolTip(), QString(expected.pszToolTip));
    // The keys work anywhere in the window, not only while a menu is open.
    QVERIFY(m_pFrame->actions().contains(pAction));
    // Relies on the order of the ids: a command from ID_EDIT_COPY up to ID_EDIT_PASTE is expected
    // to be disabled, the others enabled. A new key command with an id in that range would be
    // expected disabled too.
    const bool bEdit = expected.nId >= ID_EDIT_COPY && expected.nId <= ID_EDIT_PASTE;
    QCOMPARE(pAction->isEnabled(), !bEdit);
}

void CMenusTest::ToolBarLayout()
{
    auto* pToolBar = m_pFrame->findChild<QToolBar*>();
    QVERIFY(pToolBar);
    QVERIFY(pToolBar->isMovable());
    QVERIFY(pToolBar->isFloatable());
    QCOMPARE(pToolBar->allowedAreas(), Qt::AllToolBarAreas);
    // The buttons from left to right, where 0 stands for a separator.
    const int expectedIds[] = {ID_FILE_OPEN,
                               ID_FILE_SAVE,
                               0,
                               ID_GAME_NEW,
                               ID_GAME_RESTART_TURN,
                               ID_GAME_SUGGEST_MOVE,
                               0,
                               ID_FILE_PRINT,
                               0,
                               ID_APP_ABOUT};
    const QList<QAction*> actions = pToolBar->actions();
    // Checked before the loop, so that expectedIds[i] stays within the array.
    QCOMPARE(actions.size(), int(std::size(expectedIds)));
    for (int i = 0; i < actions.size(); ++i) {
        if (expectedIds[i] == 0) {
            QVERIFY(actions[i]->isSeparator());
            continue;
        }
        // The button uses the same action as the menu line, so both are enabled and disabled
        // together.
        QCOMPARE(actions[i], m_pFrame->GetCommand(expectedIds[i]));
        const QPixmap image = actions[i]->icon().pixmap(QSize(16, 15));
        // QIcon may return a smaller picture than asked for, so the size is checked before the
        // pixels are counted.
        QCOMPARE(image.size(), QSize(16, 15));
        // Something is drawn, and not everywhere.
        const QImage pixels = image.toImage();
        // Counts fully opaque pixels only; a half-transparent one adds nothing.
        int nOpaque = 0;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                nOpaque += qAlpha(pixels.pixel(x, y)) == 255;
        // The image has 16 * 15 = 240 pixels, so 21 to 239 opaque ones pass. An empty image gives
        // 0 and a solid block 240, and both fail.
        QVERIFY2(nOpaque > 20 && nOpaque < 16 * 15, qPrintable(actions[i]->text()));
    }
}

// Every button tells what it does when the pointer rests on it.
void CMenusTest::ToolBarTips()
{
    auto* pToolBar = m_pFrame->findChild<QToolBar*>();
    // The buttons of the toolbar without its separators. The tip is the short tooltip, "Open", and
    // not the longer prompt of the status bar.
    const struct
    {
        int nId;
        const char* pszTip;
    } cases[] = {
        {ID_FILE_OPEN, "Open"},
        {ID_FILE_SAVE, "Save"},
        {ID_GAME_NEW, "New Game"},
        {ID_GAME_RESTART_TURN, "Restart Turn"},
        {ID_GAME_SUGGEST_MOVE, "Suggest Move"},
        {ID_FILE_PRINT, "Print"},
        {ID_APP_ABOUT, "About"},
    };
    for (const auto& c : cases) {
        // The tip of the button before has to be gone first, or its text could be read as this
        // one's. Hiding may take a moment, so the next line waits for the text to be empty.
        QToolTip::hideText();
        QTRY_VERIFY(QToolTip::text().isEmpty());
        // The toolbar makes its own widget for each action; this is null if the action is not on
        // the bar.
        QWidget* pButton = pToolBar->widgetForAction(m_pFrame->GetCommand(c.nId));
        QVERIFY(pButton);
        const QPoint ptCentre = pButton->rect().center();
        // The event is built and sent directly, so the test needs neither a real pointer nor the
        // delay before a tip appears. It takes the same point twice, in the button's and in screen
        // coordinates.
        QHelpEvent help(QEvent::ToolTip, ptCentre, pButton->mapToGlobal(ptCentre));
        QApplication::sendEvent(pButton, &help);
        QCOMPARE(QToolTip::text(), QString(c.pszTip));
    }
    // Leaves no tip on the screen for the test that follows.
    QToolTip::hideText();
}

void CMenusTest::MenusReachableFromKeyboard()
{
    m_pFrame->activateWindow();
    // The Alt keys open a menu only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(m_pFrame.get()));

    // Alt+G, N: New Game.
    QSignalSpy newGame(m_pFrame->GetCommand(ID_GAME_NEW), &QAction::triggered);
    // G is the mnemonic in "&Game". The first key goes to the frame, the next one to the popup it
    // opened.
    QTest::keyClick(m_pFrame.get(), Qt::Key_G, Qt::AltModifier);
    // Waits for the menu, as the next key needs a widget to go to.
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
    QTRY_COMPARE(newGame.count(), 1);
    // The menu must be gone before Alt+V, or the wait below could take the old popup for the View
    // menu.
    QTRY_VERIFY(!QApplication::activePopupWidget());

    // Alt+V, A, N: no animation, through the submenu.
    QTest::keyClick(m_pFrame.get(), Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
    // Tells when the submenu has become the active popup: it has 6 entries, four speeds, a
    // separator and Flash Captures, while the View menu has more. Sent too early, N would go to
    // the View menu.
    QTRY_COMPARE(QApplication::activePopupWidget()->actions().size(), 6);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
    // Speed 0 is None. The same key meant New Game in the Game menu, so this also shows that N
    // went to the submenu.
    QTRY_COMPARE(m_pFrame->GetBoardView()->GetAnimSpeed(), 0);
    QVERIFY(m_pFrame->GetCommand(ID_ANIMATION_NONE)->isChecked());
}

QTEST_MAIN(CMenusTest)
#include "menus_test.moc"
