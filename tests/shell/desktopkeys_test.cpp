// The keys every desktop program has: each belongs to one command and no key of the program is
// taken twice or away from the board, and each does its command with the board or the move list
// in use. Full Screen's check mark follows the window.

#include <QAction>
#include <QFileDialog>
#include <QInputDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "boardview/keldaview.h"
#include "document/keldadoc.h"
#include "engine/game.h"
#include "movelist/moveview.h"
#include "shell/commandids.h"
#include "shell/handbook.h"
#include "shelltest.h"

namespace {

// Pairs a key, written as QKeySequence parses it, with the id of the command it must trigger. Both
// tests walk this table: one checks who owns the key, the other presses it.
struct SKeyCase
{
    const char* pszKey;
    int nId;
};

// Full Screen has two rows because it answers to two keys. An id added here also needs a case in
// the switch of KeyCarriesOutItsCommand(), whose default fails the test.
const SKeyCase g_KeyCases[] = {
    {"F1", ID_HELP_HANDBOOK},
    {"F2", ID_GAME_NEW},
    {"F11", ID_VIEW_FULL_SCREEN},
    {"Ctrl+Shift+F", ID_VIEW_FULL_SCREEN},
    {"Ctrl+Shift+S", ID_FILE_SAVE_AS},
    {"Ctrl+Q", ID_APP_EXIT},
    {"Ctrl+D", ID_GAME_DESCRIBE_POSITION},
    {"Ctrl+T", ID_GAME_ENTER_TURN},
};

// The keys the board and the move list read themselves, without modifiers.
constexpr Qt::Key g_PaneKeys[] = {Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,
                                  Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
                                  Qt::Key_Home,  Qt::Key_End};

}  // namespace

// The frame, its document and the modal scope come from the private base, so the tests use
// m_pFrame, m_pDoc and m_pScope as their own members. Each test, and each data row, gets a fresh
// frame from init().
class CDesktopKeysTest : public QObject, private CShownFrame
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void NoKeyTakenTwice();
    void KeyCarriesOutItsCommand_data();
    void KeyCarriesOutItsCommand();

private:
    QTemporaryDir m_dir;
};

void CDesktopKeysTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    UseScratchSettings(m_dir.path());
}

void CDesktopKeysTest::init() { QVERIFY(ShowFrame()); }

void CDesktopKeysTest::cleanup() { CloseFrame(); }

// Maps each shortcut found under the frame to its command id and gathers the clashes in a list, so
// that one run names them all instead of stopping at the first.
void CDesktopKeysTest::NoKeyTakenTwice()
{
    QHash<QKeySequence, QString> owners;
    QStringList clashes;
    for (QAction* pAction : m_pFrame->findChildren<QAction*>()) {
        for (const QKeySequence& key : pAction->shortcuts()) {
            if (key.isEmpty())
                continue;
            // The id is read from the action's data; an action without data counts as 0.
            const QString strOwner = QString::number(pAction->data().toInt());
            if (owners.contains(key))
                clashes
                    << QStringLiteral("%1: %2 and %3").arg(key.toString(), owners[key], strOwner);
            // Replaces an earlier owner, so a third claimant is reported against the second.
            owners.insert(key, strOwner);
        }
    }
    // These are bare keys: Left would clash here, Ctrl+Left would not.
    for (Qt::Key key : g_PaneKeys)
        if (owners.contains(QKeySequence(key)))
            clashes << QStringLiteral("%1 is the panes' own").arg(QKeySequence(key).toString());
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("; ")));
    // A key that nobody owns gives an empty string, which equals no id, so a missing shortcut
    // fails here too.
    for (const SKeyCase& c : g_KeyCases)
        QCOMPARE(owners.value(QKeySequence(QString(c.pszKey))), QString::number(c.nId));
}

void CDesktopKeysTest::KeyCarriesOutItsCommand_data()
{
    QTest::addColumn<QString>("strKey");
    QTest::addColumn<int>("nId");
    QTest::addColumn<bool>("bOnBoard");
    // Eight keys in two panes make 16 rows, with names such as "F1, board" and "F1, move list".
    for (bool bOnBoard : {true, false})
        for (const SKeyCase& c : g_KeyCases)
            QTest::addRow("%s, %s", c.pszKey, bOnBoard ? "board" : "move list")
                << QString(c.pszKey) << c.nId << bOnBoard;
}

void CDesktopKeysTest::KeyCarriesOutItsCommand()
{
    QFETCH(QString, strKey);
    QFETCH(int, nId);
    QFETCH(bool, bOnBoard);
    // Qt matches a window's shortcuts only while that window is active, so the key must wait for
    // the activation.
    m_pFrame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pFrame.get()));
    QWidget* pPane =
        bOnBoard ? static_cast<QWidget*>(m_pFrame->GetBoardView()) : m_pFrame->GetMoveListView();
    pPane->setFocus();
    // A game under way, in a file of its own.
    CGame* pGame = m_pDoc->GetGame();
    CMove turn;
    // One turn gives the later checks something to see: New Game must bring the count from 1 to 0,
    // a cancelled Enter Turn must leave it at 1, and the description must speak of turn 1.
    pGame->ComputerTurn(pGame->GetCurrentPlayer(), EStyle::Smart, turn);
    QString strError;
    // With a file name in the title, the "Untitled" that New Game must show is a real change.
    QVERIFY(m_pFrame->SaveDocumentFile(m_dir.filePath("kept.kld"), strError));
    bool bAsked = false;
    // Both answers are set up before the key is sent, since a modal dialog would otherwise hold up
    // the key press with nobody to close it. Rejecting keeps the game and the file as they are.
    AnswerModal<QFileDialog>(m_pScope.get(), [&](QFileDialog* pDialog) {
        bAsked = true;
        pDialog->reject();
    });
    bool bTurnAsked = false;
    AnswerModal<QInputDialog>(m_pScope.get(), [&](QInputDialog* pDialog) {
        bTurnAsked = true;
        pDialog->reject();
    });
    // Two actions sharing a key would make it ambiguous, and Qt then triggers neither: the count
    // would be 0, not 1.
    QSignalSpy triggered(m_pFrame->GetCommand(nId), &QAction::triggered);

    QTest::keySequence(pPane, QKeySequence(strKey));
    QCOMPARE(triggered.count(), 1);

    switch (nId) {
    case ID_HELP_HANDBOOK:
        QVERIFY(m_pFrame->GetHandbook());
        QVERIFY(m_pFrame->GetHandbook()->isVisible());
        break;
    case ID_GAME_NEW:
        QCOMPARE(pGame->GetNumMoves(), 0);
        QCOMPARE(m_pFrame->windowTitle(), QString("Untitled - Kelda"));
        break;
    case ID_VIEW_FULL_SCREEN:
        QVERIFY(m_pFrame->isFullScreen());
        QVERIFY(m_pFrame->GetCommand(nId)->isChecked());
        // The same key brings the window back.
        QTest::keySequence(pPane, QKeySequence(strKey));
        QVERIFY(!m_pFrame->isFullScreen());
        QVERIFY(!m_pFrame->GetCommand(nId)->isChecked());
        break;
    case ID_FILE_SAVE_AS:
        // Asks for a name even though the game has one.
        QVERIFY(bAsked);
        break;
    case ID_APP_EXIT:
        // The window is only hidden at this point; the frame object is still there for cleanup().
        QVERIFY(!m_pFrame->isVisible());
        break;
    case ID_GAME_DESCRIBE_POSITION:
        QVERIFY(m_pFrame->GetStatusText().contains(" to play. Last turn, 1: "));
        break;
    case ID_GAME_ENTER_TURN:
        QVERIFY(bTurnAsked);
        QCOMPARE(pGame->GetNumMoves(), 1);
        break;
    default:
        QFAIL("a key without a check");
    }
}

QTEST_MAIN(CDesktopKeysTest)
#include "desktopkeys_test.moc"
