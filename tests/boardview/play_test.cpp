// Play through the board view: the scheduler, computer turns with and without animation, a
// person's turn with the mouse and its refusals, the game commands, and a soak of random input.
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <random>

#include "boardview/animation.h"
#include "boardview/keldaview.h"
#include "engine/archive.h"
#include "document/keldadoc.h"
#include "document/settings.h"
#include "tests/seatstyles.h"
#include "engine/game.h"
#include "shell/mainframe.h"
#include "tests/boardview/playframe.h"
#include "tests/scratchsettings.h"
#include "tests/succeeded.h"

namespace {

// Plays the history on a fresh position. A game can end by eliminating a player who had no
// legal turn, which the history does not record: the replay does the same.
CState Replay(const CGame& game)
{
    CState state;
    state.SetUp();
    for (CMove move : game.GetHistory())
        state.Apply(move, true, true);
    // The elimination is added only if the replayed moves leave no winner while the game has one.
    // A game won by its last recorded move skips this step, so nobody is eliminated twice.
    if (state.GetWinner() == 0 && game.GetState().GetWinner() != 0)
        state.Eliminate(state.GetCurrentPlayer());
    return state;
}

// Equal means the same cells, the same counts and the same player to move. Winner and history are
// not compared, so a test that cares about those checks them itself.
bool SamePosition(const CState& a, const CState& b)
{
    for (int y = 0; y < MAX_WIDTH; ++y)
        for (int x = 0; x < MAX_WIDTH; ++x)
            if (a.GetCell(x, y) != b.GetCell(x, y))
                return false;
    // Index 0 is compared along with the three players' counts.
    for (int p = 0; p <= 3; ++p)
        if (a.GetCount(p) != b.GetCount(p))
            return false;
    return a.GetCurrentPlayer() == b.GetCurrentPlayer();
}

}  // namespace

// Each test gets its own document and main frame from init() and loses them in cleanup(). Input
// goes in as mouse events sent to the board view or as calls on the controller. Results are read
// from three places: the status text, the game with its recorded moves, and the controller's
// working state, which also holds a half-finished turn.
class PlayTest : public QObject
{
    Q_OBJECT

private:
    CKeldaView* View() { return m_pFrame->GetBoardView(); }
    CGameController* Controller() { return m_pFrame->GetController(); }
    const CGame& Game() { return *m_pDoc->GetGame(); }
    QString Status() { return m_pFrame->GetStatusText(); }

    // Cells are given as column letter, then row number, both from 0: {1, 3} is B4 and {6, 3} is
    // G4.
    void Press(const CCoord& cell)
    {
        SendMouse(View(), QEvent::MouseButtonPress, View()->CellToPoint(cell));
    }
    void MoveTo(const CCoord& cell)
    {
        SendMouse(View(), QEvent::MouseMove, View()->CellToPoint(cell));
    }
    void Release(const CCoord& cell)
    {
        SendMouse(View(), QEvent::MouseButtonRelease, View()->CellToPoint(cell));
    }
    // One move event goes straight to the target, so the cells in between see no pointer.
    void Drag(const CCoord& from, const CCoord& to)
    {
        Press(from);
        MoveTo(to);
        Release(to);
    }

    // Runs the message loop until the game is over or nothing is left to do.
    void RunUntilIdle(int nMaxRounds = 20000)
    {
        // Without a winner the loop uses up all its rounds and returns without reporting it, so
        // callers check the winner themselves. The limit keeps a game that waits for a person from
        // hanging the test.
        for (int i = 0; i < nMaxRounds; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            // The winner is set while the winning turn may still be moving on the screen, so the
            // animation has to be over as well.
            if (Game().GetState().GetWinner() != 0 && !View()->IsAnimating())
                break;
        }
        // One more pass handles what the last round posted, such as the scheduler run that
        // announces the winner.
        QCoreApplication::processEvents();
    }

    // A new game with Red played by the mouse, announced and waiting for the first press.
    void StartPersonGame()
    {
        // The seats are not set here: the tests rely on the document's defaults, with Red a person
        // and Green and Blue computers.
        View()->SetAnimSpeed(ANIM_NONE);
        Controller()->NewGame();
        QCoreApplication::processEvents();
        // A failed comparison returns from this helper only. The test is marked as failed, but the
        // calling function goes on.
        QCOMPARE(Status(), QString("Red to play."));
    }

    // Both are owned by the test: made in init(), deleted in cleanup(), and valid only between the
    // two.
    CKeldaDoc* m_pDoc = nullptr;
    CMainFrame* m_pFrame = nullptr;
    // A member rather than a local of initTestCase(), because the folder is removed with this
    // object and the settings must outlive every test.
    QTemporaryDir m_settingsDir;

private slots:
    // The recent-file list of the files opened here goes to a scratch folder, not the user's.
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        UseScratchSettings(m_settingsDir.path());
    }

    void init()
    {
        m_pDoc = new CKeldaDoc;
        // The seed is fixed before any play starts, so that the game's random numbers begin alike
        // in each test.
        m_pDoc->GetGame()->GetRandom().Seed(7);
        m_pFrame = new CMainFrame(m_pDoc);
        m_pFrame->NewDocument();
        m_pFrame->resize(1000, 700);
        m_pFrame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pFrame));
        Controller()->OnInitialUpdate();
        View()->OnInitialUpdate();
    }

    void cleanup()
    {
        // The frame was built on the document, so it goes first, while the document still exists.
        delete m_pFrame;
        delete m_pDoc;
    }

    void computerGameRunsToItsEnd_data()
    {
        QTest::addColumn<int>("speed");
        QTest::newRow("none") << int(ANIM_NONE);
        QTest::newRow("fast") << int(ANIM_FAST);
    }

    void computerGameRunsToItsEnd()
    {
        QFETCH(int, speed);
        SetSeatStyle(*m_pDoc, PLAYER_RED, EStyle::Random);
        // The run without animation also puts a second computer style into play. Blue keeps its
        // default seat.
        SetSeatStyle(*m_pDoc, PLAYER_GREEN, speed == ANIM_NONE ? EStyle::Stupid : EStyle::Random);
        View()->SetAnimSpeed(speed);
        Controller()->NewGame();
        // The animation of the winning turn ends first; the scheduler run it posts then says
        // that the game is over. Waiting for that text waits for both.
        // The winner's sentence comes first.
        const QString strOver = QStringLiteral(" wins. Select Game -> New Game to start again.");
        // Animation needs real time to pass, which a fixed number of event rounds does not
        // guarantee. The animated game therefore waits on the clock, for up to two minutes.
        if (speed == ANIM_NONE)
            RunUntilIdle();
        else
            QTRY_VERIFY_WITH_TIMEOUT(Status().endsWith(strOver), 120000);
        QVERIFY(Game().GetState().GetWinner() != 0);
        QVERIFY(!View()->IsAnimating());
        QVERIFY(Game().GetNumMoves() > 0);
        QCOMPARE(Status(), QString::fromUtf8(g_pszNames[Game().GetState().GetWinner()]) + strOver);
        // The recorded moves alone must lead to the final position, so a turn that was played but
        // not recorded, or recorded twice, shows up here.
        QVERIFY(SamePosition(Replay(Game()), Game().GetState()));
    }

    void personTurnWithTheMouse()
    {
        StartPersonGame();
        Press({1, 3});
        QCOMPARE(Status(), QString("Drag this piece to move it."));
        MoveTo({4, 3});
        MoveTo({6, 3});
        Release({6, 3});
        QCOMPARE(Status(), QString("Red to drop a Blue bunny piece."));
        QVERIFY(Controller()->IsDropPhase());
        // The slide exists only in the working state so far. The game records the turn as one move
        // once the bunny piece has been dropped.
        QCOMPARE(Game().GetNumMoves(), 0);
        QCOMPARE(Controller()->GetWorkingState().GetCell(6, 3), int(PLAYER_RED));
        // The two captures take Green from 9 pieces to 7.
        QCOMPARE(Controller()->GetWorkingState().GetCount(PLAYER_GREEN), 7);

        Press({0, 0});
        Release({0, 0});
        QCOMPARE(Game().GetNumMoves(), 1);
        const CMove first = Game().GetMove(0);
        QCOMPARE(first.GetFrom(), CCoord(1, 3));
        QCOMPARE(first.GetTo(), CCoord(6, 3));
        QCOMPARE(first.GetDrop(), CCoord(0, 0));
        QCOMPARE(first.GetCaptures(), 2);
        QCOMPARE(first.GetBunny(), int(PLAYER_BLUE));
        QCOMPARE(Game().GetState().GetCell(0, 0), int(PLAYER_BLUE));

        // Green and Blue are computers: play goes on until Red is to move again.
        QTRY_VERIFY(Status() == "Red to play." || Game().GetState().GetWinner() != 0);
        // The game may end before the turn comes back to Red, so the player to move is checked
        // only while nobody has won.
        if (Game().GetState().GetWinner() == 0)
            QCOMPARE(Game().GetCurrentPlayer(), int(PLAYER_RED));
        QVERIFY(SamePosition(Replay(Game()), Game().GetState()));
    }

    void refusals()
    {
        StartPersonGame();
        struct Case
        {
            const char* pszWhat;
            CCoord press;
            const char* pszText;
        };
        // The first two cells hold no Red piece. A3 does, but it is refused because the rules
        // demand the slide that captures most. Each text must also survive the release that
        // follows the press.
        const Case presses[] = {
            {"opponent's piece", {2, 0}, "That is not your piece."},
            {"empty cell", {4, 4}, "That is not your piece."},
            {"piece without a best slide",
             {0, 2},
             "Another piece captures more opponent's pieces than this one."},
        };
        for (const Case& c : presses) {
            Press(c.press);
            Release(c.press);
            QVERIFY2(Status() == c.pszText, c.pszWhat);
        }
        // A raw pixel near the corner of the pane, since no cell lies there to convert.
        SendMouse(View(), QEvent::MouseButtonPress, QPoint(2, 2));
        QCOMPARE(Status(), QString("Drag one of your pieces to move it."));
        SendMouse(View(), QEvent::MouseButtonRelease, QPoint(2, 2));
        QCOMPARE(Status(), QString("Drag one of your pieces to move it."));

        // Released back on the start cell, off the board, or on a cell no best slide reaches.
        Drag({1, 3}, {1, 3});
        QCOMPARE(Status(), QString("That is not a valid move."));
        Press({1, 3});
        SendMouse(View(), QEvent::MouseMove, QPoint(2, 2));
        SendMouse(View(), QEvent::MouseButtonRelease, QPoint(2, 2));
        QCOMPARE(Status(), QString("That is not a valid move."));
        // F4 is one cell short of G4, where the accepted slide from B4 ends.
        Drag({1, 3}, {5, 3});
        QCOMPARE(Status(), QString("That is not a valid move."));
        QVERIFY(!Controller()->IsDropPhase());

        // After a valid slide the presses are judged as drops: C1 is occupied, and a point off the
        // board gets the same text as before the slide. Neither ends the turn, so no move is
        // recorded.
        Drag({1, 3}, {6, 3});
        QVERIFY(Controller()->IsDropPhase());
        Press({2, 0});
        QCOMPARE(Status(), QString("The bunny piece must be dropped at an empty point."));
        SendMouse(View(), QEvent::MouseButtonPress, QPoint(2, 2));
        QCOMPARE(Status(), QString("Drag one of your pieces to move it."));
        QCOMPARE(Game().GetNumMoves(), 0);
    }

    void pressesOnAComputerSeatAreIgnored()
    {
        StartPersonGame();
        // The seat changes hands after Red has been announced, and this test posts no scheduler
        // run. The same drag and drop that complete a turn for a person must now leave everything
        // as it was, the status text included.
        SetSeatStyle(*m_pDoc, PLAYER_RED, EStyle::Smart);
        Drag({1, 3}, {6, 3});
        Press({0, 0});
        QCOMPARE(Game().GetNumMoves(), 0);
        QVERIFY(!Controller()->IsDropPhase());
        QCOMPARE(Status(), QString("Red to play."));
    }

    void gameOverRefusesPresses()
    {
        SetSeatStyle(*m_pDoc, PLAYER_RED, EStyle::Random);
        View()->SetAnimSpeed(ANIM_NONE);
        Controller()->NewGame();
        RunUntilIdle();
        QVERIFY(Game().GetState().GetWinner() != 0);
        // The seat to move is given to a person, because presses on a computer's seat are ignored
        // and would never reach the game-over answer.
        SetSeatStyle(*m_pDoc, Game().GetCurrentPlayer(), EStyle::You);
        // Cleared so that the sentence checked below can only come from the press, not from the
        // end of play.
        m_pFrame->SetStatusText(QString());
        Press({4, 4});
        QCOMPARE(Status(), QString("%1 wins. Select Game -> New Game to start again.")
                               .arg(g_pszNames[Game().GetState().GetWinner()]));
    }

    void restartTurnInTheDropPhase()
    {
        StartPersonGame();
        Drag({1, 3}, {6, 3});
        QVERIFY(Controller()->IsDropPhase());
        Controller()->RestartTurn();
        QVERIFY(!Controller()->IsDropPhase());
        // The slide is undone by going back to the game's own position, which the pending turn
        // never touched.
        QVERIFY(SamePosition(Controller()->GetWorkingState(), Game().GetState()));
        QCOMPARE(Status(), QString("Red to drop a Blue bunny piece."));
        // The person chooses a piece again.
        Drag({2, 5}, {7, 5});
        QVERIFY(Controller()->IsDropPhase());
    }

    void newGameDuringAnAnimation()
    {
        SetSeatStyle(*m_pDoc, PLAYER_RED, EStyle::Random);
        SetSeatStyle(*m_pDoc, PLAYER_GREEN, EStyle::Random);
        SetSeatStyle(*m_pDoc, PLAYER_BLUE, EStyle::Random);
        // The slow speed leaves time for the second NewGame() to arrive in the middle of an
        // animation.
        View()->SetAnimSpeed(ANIM_SLOW);
        Controller()->NewGame();
        QTRY_VERIFY(View()->IsAnimating());
        Controller()->NewGame();
        // Checked before any events are processed: NewGame() itself has to stop the animation, not
        // a later timer.
        QVERIFY(!View()->IsAnimating());
        QCOMPARE(Game().GetNumMoves(), 0);
        // Exactly one run of play follows: one turn is played and animated, not two.
        QTRY_VERIFY(View()->IsAnimating());
        // The turn is in the history as soon as its animation starts. A run left over from the
        // first game would make this 2.
        QCOMPARE(Game().GetNumMoves(), 1);
        View()->SetAnimSpeed(ANIM_NONE);
        QTRY_VERIFY_WITH_TIMEOUT(Game().GetState().GetWinner() != 0 && !View()->IsAnimating(),
                                 60000);
        QVERIFY(SamePosition(Replay(Game()), Game().GetState()));
    }

    void openingAFileStopsPlay()
    {
        // With computers in all seats, play would carry on by itself if opening the file did not
        // stop it.
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
            SetSeatStyle(*m_pDoc, p, EStyle::Random);
        QTemporaryDir dir;
        // Saved before any turn is played, so the file holds a game with no moves, and the count
        // of 0 below proves that the file has replaced the running game.
        const std::string path = dir.filePath("start.kld").toStdString();
        std::string error;
        QVERIFY2(Succeeded(m_pDoc->OnSaveDocument(path), error), error.c_str());
        // Play continues through posted runs at one speed and through animation at the other, and
        // both have to be stopped.
        for (int nSpeed : {ANIM_NONE, ANIM_FAST}) {
            View()->SetAnimSpeed(nSpeed);
            Controller()->NewGame();
            QTRY_VERIFY(Game().GetNumMoves() > 0);
            QString strError;
            QVERIFY2(m_pFrame->OpenDocumentFile(QString::fromStdString(path), strError),
                     qPrintable(strError));
            QVERIFY(!View()->IsAnimating());
            // Gives any leftover run or timer the chance to play a turn, which the next check
            // would then see.
            QTest::qWait(100);
            QCOMPARE(Game().GetNumMoves(), 0);
        }
    }

    void suggestMove()
    {
        StartPersonGame();
        // A copy, because the working state itself is what the suggestion might change.
        const CState before = Controller()->GetWorkingState();
        Controller()->SuggestMove();
        static const QRegularExpression pattern(
            "^I suggest you move from [A-I][1-9] to [A-I][1-9], and drop a Blue piece at [A-I][1-9]\\.$");
        QVERIFY2(pattern.match(Status()).hasMatch(), qPrintable(Status()));
        QVERIFY(SamePosition(Controller()->GetWorkingState(), before));
        QCOMPARE(Game().GetNumMoves(), 0);
    }

    void suggestMoveWithoutALegalTurn()
    {
        // Red's only piece sits in the corner A1 behind Green and Blue pieces: it cannot move.
        CArchive out;
        // The archive is written by hand in the order in which the document reads it: settings, a
        // zero, the player to move, the cells row by row, then the four counts. A change to that
        // order has to be made here too.
        CSettings settings;
        settings.Serialize(out);
        out.Write(0);
        out.Write(PLAYER_RED);
        CState blocked;
        int cells[MAX_WIDTH][MAX_WIDTH] = {};
        cells[0][0] = PLAYER_RED;
        cells[0][1] = PLAYER_GREEN;
        cells[1][0] = PLAYER_GREEN;
        cells[1][1] = PLAYER_BLUE;
        cells[8][8] = PLAYER_BLUE;
        int counts[4] = {0, 0, 0, 0};
        for (int y = 0; y < MAX_WIDTH; ++y)
            for (int x = 0; x < MAX_WIDTH; ++x) {
                out.Write(cells[y][x]);
                // All cells of the square are written, but only valid ones are counted. The pieces
                // above give 1 for Red, 2 for Green and 2 for Blue, and counts[0] takes the empty
                // cells.
                if (IsValidCell(x, y))
                    ++counts[cells[y][x]];
            }
        for (int n : counts)
            out.Write(n);
        CArchive in(out.Buffer());
        std::string error;
        QVERIFY2(Succeeded(m_pDoc->Serialize(in), error), error.c_str());
        // Loading straight into the document bypasses the frame, so the test makes the same two
        // update calls as init(), in the same order.
        Controller()->OnInitialUpdate();
        View()->OnInitialUpdate();
        Controller()->SuggestMove();
        QCOMPARE(Status(), QString("Sorry, I can;t see nay moves at the moment."));
    }

    void frameCounts_data()
    {
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("frames");
        // One row for 1 cell and one for 3, one column per speed. The frames grow with the
        // distance: 18 per cell in the second column gives 3 * 18 = 54.
        const int expected[2][4] = {{0, 18, 6, 3}, {0, 54, 18, 9}};
        for (int i = 0; i < 2; ++i)
            for (int speed = ANIM_NONE; speed <= ANIM_FAST; ++speed)
                QTest::addRow("%d cells at speed %d", i * 2 + 1, speed)
                    << i * 2 + 1 << speed << expected[i][speed];
    }

    void frameCounts()
    {
        QFETCH(int, cells);
        QFETCH(int, speed);
        QFETCH(int, frames);
        // A row of the board is horizontal with its cells 60 pixels apart at 800 x 600.
        QCOMPARE(CountAnimFrames(QPoint(400, 300), QPoint(400 + 60 * cells, 300), 60.0, speed),
                 frames);
        // No distance and no cell spacing: the count must be 0 rather than the result of a
        // division by zero.
        QCOMPARE(CountAnimFrames(QPoint(400, 300), QPoint(400, 300), 0.0, speed), 0);
    }

    void flashPattern()
    {
        // Captured pieces are shown first, then hidden, in turns of two frames at the fast speed
        // and three at the others. Fast frame 6 is in the fourth pair, so it is hidden.
        const bool fast[] = {false, false, true, true, false, false, true};
        const bool medium[] = {false, false, false, true, true, true, false, false, false, true};
        for (int i = 0; i < int(std::size(fast)); ++i)
            QCOMPARE(AreCapturesHidden(i, ANIM_FAST), fast[i]);
        for (int nSpeed : {ANIM_SLOW, ANIM_MEDIUM})
            for (int i = 0; i < int(std::size(medium)); ++i)
                QCOMPARE(AreCapturesHidden(i, nSpeed), medium[i]);
        // Frames count from 0, so 5 is the last of 6 and must land exactly on the end point.
        QCOMPARE(AnimPiecePosition(QPoint(100, 100), QPoint(160, 152), 5, 6), QPoint(160, 152));
    }

    void soakOfRandomInput()
    {
        // A fixed seed makes the choices of input repeat from run to run.
        std::mt19937 random(2026);
        SetSeatStyle(*m_pDoc, PLAYER_GREEN, EStyle::Random);
        SetSeatStyle(*m_pDoc, PLAYER_BLUE, EStyle::Random);
        View()->SetAnimSpeed(ANIM_FAST);
        Controller()->NewGame();
        const QSize size = View()->size();
        auto anyPoint = [&] {
            // One point in four is any pixel of the pane. The rest lie within 10 pixels of a
            // cell's centre in each direction, so that many drags start and end on cells.
            if (random() % 4 == 0)
                return QPoint(int(random() % size.width()), int(random() % size.height()));
            const int x = int(random() % MAX_WIDTH), y = int(random() % MAX_WIDTH);
            return View()->CellToPoint(CCoord(x, y)) +
                   QPoint(int(random() % 21) - 10, int(random() % 21) - 10);
        };
        for (int i = 0; i < 4000; ++i) {
            // Values 0 to 5 pick a command and the other ten a mouse drag.
            switch (random() % 16) {
            case 0:
                // Together with the outer choice this is one step in 128, about 31 new games in
                // 4000 steps, which leaves games room to develop.
                if (random() % 8 == 0)
                    Controller()->NewGame();
                break;
            case 1:
                Controller()->RestartTurn();
                break;
            case 2:
                Controller()->SuggestMove();
                break;
            case 3:
                View()->SetAnimSpeed(int(random() % 4));
                break;
            case 4:
                if (random() % 4 == 0) {
                    SetSeatStyle(*m_pDoc, int(random() % 3) + 1, StyleOf(int(random() % 4)));
                    // A seat that has just become a computer's needs a scheduler run to start
                    // playing.
                    Controller()->PostScheduler();
                }
                break;
            case 5:
                // Called directly, whether or not an animation is running, so the handler has to
                // cope with both.
                View()->OnFlashCaptures();
                break;
            default: {
                const QPoint from = anyPoint();
                SendMouse(View(), QEvent::MouseButtonPress, from);
                // Between no and three moves, and the release falls on yet another random point,
                // so some drags end without any move event.
                for (int step = int(random() % 4); step > 0; --step)
                    SendMouse(View(), QEvent::MouseMove, anyPoint());
                SendMouse(View(), QEvent::MouseButtonRelease, anyPoint());
                break;
            }
            }
            QCoreApplication::processEvents();
            // Checked after each step, so a failure points to the input that caused it. A pending
            // slide does no harm here, as it is in the working state and not in the game.
            QVERIFY(SamePosition(Replay(Game()), Game().GetState()));
        }
    }
};

QTEST_MAIN(PlayTest)
#include "play_test.moc"
