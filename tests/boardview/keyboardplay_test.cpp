// A person's turn with the keyboard alone: the cell cursor and its ring, picking, sliding and
// dropping with Space and Enter, Escape, the mouse's refusals, Suggest Move, review from the
// board, and how the board gets the keyboard (Tab, F6) without changing what mouse play shows.
#include <QComboBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "boardview/animation.h"
#include "tests/boardview/playframe.h"

class CKeyboardPlayTest : public QObject
{
    Q_OBJECT

private:
    CKeldaView* View() { return m_play.View(); }
    CGameController* Controller() { return m_play.Controller(); }
    const CGame& Game() { return m_play.Game(); }
    QString Status() { return m_play.Status(); }
    QImage OnScreen() { return View()->grab().toImage(); }

    void Key(int nKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(nKey), modifiers);
    }

    // Walks the cursor to the cell with the arrow keys: to its row first, then along the row.
    void CursorTo(const CCoord& cell)
    {
        for (int i = 0; i < 20 && View()->GetCursor() != cell; ++i) {
            const CCoord c = View()->GetCursor();
            Key(c.y > cell.y   ? Qt::Key_Up
                : c.y < cell.y ? Qt::Key_Down
                : c.x > cell.x ? Qt::Key_Left
                               : Qt::Key_Right);
        }
        QCOMPARE(View()->GetCursor(), cell);
    }

    // A new game with Red played by a person, announced, the board given the keyboard with Tab.
    void StartKeyboardGame()
    {
        View()->SetAnimSpeed(ANIM_NONE);
        Controller()->NewGame();
        QCoreApplication::processEvents();
        QCOMPARE(Status(), QString("Red to play."));
        View()->clearFocus();
        View()->setFocus(Qt::TabFocusReason);
        QVERIFY(View()->IsCursorShown());
    }

    CPlayFrame m_play;
    CMainFrame* m_pFrame = nullptr;

private slots:
    void initTestCase() { QVERIFY(m_play.UseScratch()); }

    void init()
    {
        QVERIFY(m_play.Start());
        m_play.m_pDoc->GetGame()->GetRandom().Seed(7);
        m_pFrame = m_play.m_pFrame.get();
        QApplication::setActiveWindow(m_pFrame);
    }

    void cleanup() { m_play.Stop(); }

    void wholeTurnWithTheKeyboard()
    {
        StartKeyboardGame();
        CursorTo({1, 3});
        Key(Qt::Key_Space);
        QCOMPARE(Status(), QString("Move this piece with the arrow keys, then press Space."));
        CursorTo({6, 3});
        Key(Qt::Key_Return);
        QCOMPARE(Status(), QString("Red to drop a Blue bunny piece."));
        QVERIFY(Controller()->IsDropPhase());
        QCOMPARE(Controller()->GetWorkingState().GetCell(6, 3), int(PLAYER_RED));
        QCOMPARE(Game().GetNumMoves(), 0);

        CursorTo({0, 0});
        Key(Qt::Key_Enter);
        QCOMPARE(Game().GetNumMoves(), 1);
        const CMove first = Game().GetMove(0);
        QCOMPARE(first.GetFrom(), CCoord(1, 3));
        QCOMPARE(first.GetTo(), CCoord(6, 3));
        QCOMPARE(first.GetDrop(), CCoord(0, 0));
        QCOMPARE(first.GetCaptures(), 2);
        // The computers answer, and Red is to play again with the cursor where it was.
        QTRY_VERIFY(Status() == "Red to play." || Game().GetState().GetWinner() != 0);
        QVERIFY(Game().GetNumMoves() > 1);
        QCOMPARE(View()->GetCursor(), CCoord(0, 0));
    }

    void refusalsAreTheMouses()
    {
        StartKeyboardGame();
        const struct
        {
            const char* pszWhat;
            CCoord cell;
            const char* pszText;
        } presses[] = {
            {"opponent's piece", {2, 0}, "That is not your piece."},
            {"empty cell", {4, 4}, "That is not your piece."},
            {"piece without a best slide",
             {0, 2},
             "Another piece captures more opponent's pieces than this one."},
        };
        for (const auto& c : presses) {
            CursorTo(c.cell);
            Key(Qt::Key_Space);
            QVERIFY2(Status() == c.pszText, c.pszWhat);
        }

        // Played back on its own cell or onto a cell no best slide reaches: the piece goes back.
        for (const CCoord& to : {CCoord(1, 3), CCoord(5, 3)}) {
            CursorTo({1, 3});
            Key(Qt::Key_Space);
            CursorTo(to);
            Key(Qt::Key_Space);
            QCOMPARE(Status(), QString("That is not a valid move."));
            QVERIFY(!Controller()->IsDropPhase());
        }

        // Escape puts a picked piece back; the turn goes on.
        CursorTo({1, 3});
        Key(Qt::Key_Space);
        CursorTo({6, 3});
        Key(Qt::Key_Escape);
        QCOMPARE(Status(), QString("Red to play."));
        Key(Qt::Key_Space);
        QCOMPARE(Status(), QString("That is not your piece."));

        CursorTo({1, 3});
        Key(Qt::Key_Space);
        CursorTo({6, 3});
        Key(Qt::Key_Space);
        QVERIFY(Controller()->IsDropPhase());
        CursorTo({2, 0});
        Key(Qt::Key_Space);
        QCOMPARE(Status(), QString("The bunny piece must be dropped at an empty point."));
        QCOMPARE(Game().GetNumMoves(), 0);
    }

    void cursorKeys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<CCoord>("cell");
        const int l = Qt::Key_Left, r = Qt::Key_Right, u = Qt::Key_Up, d = Qt::Key_Down;
        // From the centre cell E5, (4, 4). Up and Down zigzag around the column they started in.
        QTest::newRow("up twice") << QList<int>{u, u} << CCoord(3, 2);
        QTest::newRow("up and back down") << QList<int>{u, u, d, d} << CCoord(4, 4);
        QTest::newRow("up to the top edge") << QList<int>(9, u) << CCoord(2, 0);
        QTest::newRow("down to the bottom edge") << QList<int>(9, d) << CCoord(6, 8);
        QTest::newRow("left to the edge") << QList<int>(9, l) << CCoord(0, 4);
        QTest::newRow("right then up keeps the new column") << QList<int>{r, u, u} << CCoord(4, 2);
        // In the top right corner neither neighbour above exists; below the left corner only one.
        QTest::newRow("top right corner") << QList<int>{u, u, u, u, r, r, r, u} << CCoord(4, 0);
        QTest::newRow("down from the left corner") << QList<int>{l, l, l, l, d} << CCoord(1, 5);
    }

    void cursorKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(CCoord, cell);
        StartKeyboardGame();
        QCOMPARE(View()->GetCursor(), CCoord(4, 4));
        for (int nKey : keys)
            Key(nKey);
        QCOMPARE(View()->GetCursor(), cell);
    }

    void ringOnlyForTheKeyboard()
    {
        View()->SetAnimSpeed(ANIM_NONE);
        Controller()->NewGame();
        QCoreApplication::processEvents();
        // The board has the focus from the start, but shows no ring until a key is used on it.
        QCOMPARE(QApplication::focusWidget(), View());
        QVERIFY(!View()->IsCursorShown());
        const QImage plain = OnScreen();
        Key(Qt::Key_Right);
        QCOMPARE(View()->GetCursor(), CCoord(4, 4));
        QVERIFY(View()->IsCursorShown());
        QVERIFY(OnScreen() != plain);
        // A mouse press hands the board back to the mouse: the picture is the mouse's again.
        QTest::mouseClick(View(), Qt::LeftButton, {}, View()->CellToPoint({4, 4}));
        QCOMPARE(Status(), QString("That is not your piece."));
        QVERIFY(!View()->IsCursorShown());
        QCOMPARE(OnScreen(), plain);

        // Tab away and back, and F6 to the move list and back, bring the ring.
        Key(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != View());
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), View());
        QVERIFY(View()->IsCursorShown());
        QTest::mouseClick(View(), Qt::LeftButton, {}, View()->CellToPoint({4, 4}));
        QVERIFY(!View()->IsCursorShown());
        // Tab made the move list the active pane, so one F6 comes back to the board.
        Key(Qt::Key_Tab);
        Key(Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), View());
        QVERIFY(View()->IsCursorShown());

        // The keyboard goes on from the cell the mouse pressed on.
        QTest::mouseClick(View(), Qt::LeftButton, {}, View()->CellToPoint({3, 5}));
        QVERIFY(!View()->IsCursorShown());
        Key(Qt::Key_Right);
        QCOMPARE(View()->GetCursor(), CCoord(3, 5));
        QVERIFY(View()->IsCursorShown());
    }

    void suggestMovePutsTheCursorOnThePiece()
    {
        StartKeyboardGame();
        Controller()->SuggestMove();
        static const QRegularExpression pattern("^I suggest you move from ([A-I][1-9]) to ");
        const QRegularExpressionMatch match = pattern.match(Status());
        QVERIFY2(match.hasMatch(), qPrintable(Status()));
        QCOMPARE(QString::fromStdString(View()->GetCursor().GetLabel()), match.captured(1));
        Key(Qt::Key_Space);
        QCOMPARE(Status(), QString("Move this piece with the arrow keys, then press Space."));
    }

    void reviewFromTheBoard()
    {
        StartKeyboardGame();
        // A piece picked up is given up when Home looks back to the start; the ring waits.
        CursorTo({1, 3});
        Key(Qt::Key_Space);
        Key(Qt::Key_Home);
        QCOMPARE(Controller()->GetReviewTurn(), 0);
        QVERIFY(!View()->IsCursorShown());
        Key(Qt::Key_Space);
        QCOMPARE(Status(), QString("Press End to return to the game."));
        Key(Qt::Key_End);
        QVERIFY(!Controller()->IsReviewing());
        QVERIFY(View()->IsCursorShown());
        QCOMPARE(View()->GetCursor(), CCoord(1, 3));
        // Nothing is picked any more: the arrows move the ring only, and Space picks anew.
        Key(Qt::Key_Right);
        QCOMPARE(View()->GetCursor(), CCoord(2, 3));
        QVERIFY(!Controller()->IsDropPhase());
        Key(Qt::Key_Home);
        Key(Qt::Key_Escape);
        QVERIFY(!Controller()->IsReviewing());
        CursorTo({1, 3});
        Key(Qt::Key_Space);
        QCOMPARE(Status(), QString("Move this piece with the arrow keys, then press Space."));
    }

    void aRepaintDuringReviewShowsTheReview()
    {
        QString strError;
        QVERIFY2(m_pFrame->OpenDocumentFile(KELDA_TEST_DATA "/midgame.kld", strError),
                 qPrintable(strError));
        const QImage live = OnScreen();
        View()->setFocus();
        Key(Qt::Key_Home);
        QCOMPARE(Controller()->GetReviewTurn(), 0);
        const QImage start = OnScreen();
        QVERIFY(start != live);
        // Show Labels off and on again: the platform repaints the pane from scratch.
        View()->OnShowLabels();
        View()->OnShowLabels();
        QCOMPARE(OnScreen(), start);
    }

    void accessibleNames()
    {
        QCOMPARE(View()->accessibleName(), QString("Board"));
        QCOMPARE(m_pFrame->GetMoveListView()->accessibleName(), QString("Move list"));
        QStringList names;
        for (const QComboBox* pCombo : m_pFrame->GetMoveListView()->findChildren<QComboBox*>())
            names << pCombo->accessibleName();
        names.sort();
        QCOMPARE(names, QStringList({"Style of Blue", "Style of Green", "Style of Red"}));
    }
};

QTEST_MAIN(CKeyboardPlayTest)

#include "keyboardplay_test.moc"
