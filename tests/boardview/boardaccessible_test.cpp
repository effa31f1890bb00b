// What a screen reader gets from the board: the list of its cells with their names and states,
// the focus on the keyboard cursor's cell, and the announcements of a whole keyboard turn and of
// the computer's answer, as Qt's accessibility hands them on.
#include <QAccessible>
#include <QtTest>

#include "boardview/animation.h"
#include "tests/boardview/playframe.h"
#include "tests/shell/accessibility.h"

namespace {

// The announcements heard, in order: the notifications shown.
QStringList Spoken()
{
    // Focus changes land in the same log as announcements, so an entry counts only when it is both
    // a show event and has the notification role.
    QStringList spoken;
    for (const SHeard& heard : Heard())
        if (heard.type == QAccessible::ObjectShow && heard.role == QAccessible::Notification)
            spoken << heard.strName;
    return spoken;
}

}  // namespace

// The tests drive the board by keys alone and judge it by two things: what the accessible
// interface answers and what the event log holds. The log outlives a single test, so init empties
// it as its last step.
class CBoardAccessibleTest : public QObject
{
    Q_OBJECT

private:
    CKeldaView* View() { return m_play.View(); }
    // Asked for at each call, so no interface pointer is carried over from one test to the next.
    QAccessibleInterface* Board() { return QAccessible::queryAccessibleInterface(View()); }
    // The geometry's cell index doubles as the child index in the accessible list and in the focus
    // events.
    static int CellIndex(const CCoord& cell) { return BoardGeometry().GetCell(cell); }

    // Keys go to the widget that has the focus, not straight to the view, so a test must focus the
    // board first.
    void Key(int nKey) { QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(nKey)); }
    void CursorTo(const CCoord& cell)
    {
        // The cursor is read again after each key, rows being settled before columns: from (1, 3)
        // to (6, 3) only Right is pressed, five times. The bound of 20 ends the loop if a key does
        // not move the cursor.
        for (int i = 0; i < 20 && View()->GetCursor() != cell; ++i) {
            const CCoord c = View()->GetCursor();
            Key(c.y > cell.y   ? Qt::Key_Up
                : c.y < cell.y ? Qt::Key_Down
                : c.x > cell.x ? Qt::Key_Left
                               : Qt::Key_Right);
        }
        QCOMPARE(View()->GetCursor(), cell);
    }

    CPlayFrame m_play;

private slots:
    void initTestCase()
    {
        QVERIFY(m_play.UseScratch());
        // Done once, before init builds the first frame.
        QVERIFY(ListenAsAssistiveTechnology());
    }

    void init()
    {
        QVERIFY(m_play.Start());
        // The same seed before each new game makes the random draws start alike in each test.
        m_play.m_pDoc->GetGame()->GetRandom().Seed(7);
        // Qt gives a focus widget only within the active window, and Key() relies on it.
        QApplication::setActiveWindow(m_play.m_pFrame.get());
        // Set before the game starts: presses wait while a turn is being animated.
        View()->SetAnimSpeed(ANIM_NONE);
        m_play.Controller()->NewGame();
        // Lets events queued by the new game arrive before the log is emptied; otherwise they
        // would count as the test's own.
        QCoreApplication::processEvents();
        Heard().clear();
    }

    void cleanup() { m_play.Stop(); }

    void cellsAreAListOfNamedItems()
    {
        QAccessibleInterface* pBoard = Board();
        QVERIFY(pBoard);
        QCOMPARE(pBoard->role(), QAccessible::List);
        QCOMPARE(pBoard->text(QAccessible::Name), QString("Board"));
        // Rows of 5, 6, 7, 8, 9, 8, 7, 6 and 5 cells.
        QCOMPARE(pBoard->childCount(), 61);
        const struct
        {
            // Given as x, then y: the label's letter comes from y and its number is x + 1, so (1,
            // 3) is D2.
            CCoord cell;
            const char* pszName;
        } cells[] = {
            {{0, 0}, "A1, empty green tile"},
            {{1, 3}, "D2, Red piece on a blue tile"},
            {{2, 0}, "A3, Green piece on a red tile"},
            {{4, 4}, "E5, empty red tile"},
        };
        for (const auto& c : cells) {
            QAccessibleInterface* pCell = pBoard->child(CellIndex(c.cell));
            QVERIFY(pCell);
            QCOMPARE(pCell->text(QAccessible::Name), QString(c.pszName));
            QCOMPARE(pCell->role(), QAccessible::ListItem);
            // Pointers are compared here, so parent, child and childAt must hand back the same
            // interface objects, not equal copies.
            QCOMPARE(pCell->parent(), pBoard);
            QCOMPARE(pBoard->indexOfChild(pCell), CellIndex(c.cell));
            // A reader finds the cell under the pointer, as the mouse does.
            QCOMPARE(pBoard->childAt(pCell->rect().center().x(), pCell->rect().center().y()),
                     pCell);
        }
    }

    void cursorCellHasTheFocus()
    {
        // Setting the focus on a widget that already has it does nothing, so it is dropped first
        // to make the board truly receive it.
        View()->clearFocus();
        View()->setFocus(Qt::TabFocusReason);
        CursorTo({1, 3});
        QAccessibleInterface* pFocus = Board()->focusChild();
        QVERIFY(pFocus);
        QCOMPARE(pFocus->text(QAccessible::Name), QString("D2, Red piece on a blue tile"));
        QVERIFY(pFocus->state().focused);
        QVERIFY(!Board()->child(CellIndex({0, 0}))->state().focused);
        // Each step of the cursor is a focus event on its cell.
        QVERIFY(!Heard().isEmpty());
        const SHeard& last = Heard().last();
        QCOMPARE(last.type, QAccessible::Focus);
        // The event names the cell by its child index, which must lead back to the cell the cursor
        // reached.
        QCOMPARE(last.nChild, CellIndex({1, 3}));
    }

    void wholeTurnIsSpoken()
    {
        View()->clearFocus();
        View()->setFocus(Qt::TabFocusReason);
        CursorTo({1, 3});
        // The first Space picks up the piece on D2, the second sets it down on D7, and the third
        // drops the captured piece on A1.
        Key(Qt::Key_Space);
        CursorTo({6, 3});
        Key(Qt::Key_Space);
        CursorTo({0, 0});
        Key(Qt::Key_Space);
        // Red's turn comes round again only after the computers have answered, which happens while
        // the event loop runs.
        QTRY_VERIFY(m_play.Status() == "Red to play.");
        const QStringList spoken = Spoken();
        QVERIFY2(spoken.contains("Move this piece with the arrow keys, then press Space."),
                 qPrintable(spoken.join('|')));
        // Spoken between the slide and the drop; the full turn with its drop cell follows as a
        // separate announcement.
        QVERIFY2(spoken.contains("Red: D2 to D7, captures 2; Red to drop a Blue bunny piece."),
                 qPrintable(spoken.join('|')));
        QVERIFY2(spoken.contains("Red: D2 to D7, captures 2, drops on A1; Green to play."),
                 qPrintable(spoken.join('|')));
        // The computers' turns, each with who plays next.
        const CGame& game = m_play.Game();
        QVERIFY(game.GetNumMoves() >= 2);
        // Turn 0 is Red's, so turn 1 is Green's. The expected words are built from the recorded
        // move, so they hold whichever turn the computer chose.
        const CMove green = game.GetMove(1);
        const QString strGreen = QStringLiteral("Green: %1 to %2, captures %3, drops on %4; ")
                                     .arg(QString::fromStdString(green.GetFrom().GetLabel()),
                                          QString::fromStdString(green.GetTo().GetLabel()))
                                     .arg(green.GetCaptures())
                                     .arg(QString::fromStdString(green.GetDrop().GetLabel()));
        QVERIFY2(spoken.contains(strGreen + QString::fromUtf8(g_pszNames[green.GetCandidate()]) +
                                 " to play."),
                 qPrintable(spoken.join('|')));
        // The notification is the board's, outside its list of cells.
        QAccessibleInterface* pBoard = Board();
        for (int i = 0; i < pBoard->childCount(); ++i)
            QCOMPARE(pBoard->child(i)->role(), QAccessible::ListItem);
    }

    // Computers alone: every turn is told with who plays next, and the end with its winner.
    void computersPlayToTheEndAloud()
    {
        // Red becomes a computer too, so the game runs to its end without a key press.
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
            m_play.Controller()->SetSeatStyle(p, EStyle::Random);
        m_play.Controller()->NewGame();
        // The winner stays 0 while the game is in play.
        QTRY_VERIFY_WITH_TIMEOUT(m_play.Game().GetState().GetWinner() != 0, 20000);
        QCoreApplication::processEvents();
        const QStringList spoken = Spoken();
        const CGame& game = m_play.Game();
        const QString strWinner = QString::fromUtf8(g_pszNames[game.GetState().GetWinner()]);
        QVERIFY2(spoken.last().startsWith("Game over. " + strWinner + " wins"),
                 qPrintable(spoken.last()));
        // Both phrases are required: the opening "Red to play." has no captures, and a turn
        // awaiting its drop does not say who plays next.
        int nTurnsTold = 0;
        for (const QString& strSpoken : spoken)
            nTurnsTold += strSpoken.contains(" to play.") && strSpoken.contains(", captures ");
        // The winning turn is told as the end of the game instead, so a game of 30 turns gives 29.
        QCOMPARE(nTurnsTold, game.GetNumMoves() - 1);
    }

    void escapeAndRefusalsAreSpoken()
    {
        View()->clearFocus();
        View()->setFocus(Qt::TabFocusReason);
        CursorTo({2, 0});
        // A3 holds a Green piece, so both presses are refused, and the repeated refusal must be
        // spoken again although its text is the same.
        Key(Qt::Key_Space);
        Key(Qt::Key_Space);
        CursorTo({1, 3});
        Key(Qt::Key_Space);
        // Escape gives up the piece just picked up on D2, and the prompt for Red's turn is spoken
        // anew.
        Key(Qt::Key_Escape);
        const QStringList spoken = Spoken();
        QCOMPARE(spoken.count("That is not your piece."), 2);
        QCOMPARE(spoken.last(), QString("Red to play."));
    }
};

QTEST_MAIN(CBoardAccessibleTest)
#include "boardaccessible_test.moc"
