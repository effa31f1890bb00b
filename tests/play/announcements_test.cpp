// What the window says about a game where it stands: the end of a game, a seat that thinks, an
// opened game's state.
#include <QtTest>

#include "engine/seats.h"
#include "engine/state.h"
#include "play/announcements.h"

namespace {

// A position with the given number of pieces for Red, Green and Blue, on the first cells of the
// board, and the player to move.
CState WithCounts(int nRed, int nGreen, int nBlue, int nToMove)
{
    CState state;
    state.SetUp();
    int nLeft[4] = {0, nRed, nGreen, nBlue};
    int nPlayer = PLAYER_RED;
    for (int y = 0; y < MAX_WIDTH; ++y)
        for (int x = 0; x < MAX_WIDTH; ++x) {
            if (!IsValidCell(x, y))
                continue;
            while (nPlayer <= PLAYER_BLUE && nLeft[nPlayer] == 0)
                ++nPlayer;
            state.SetCell({x, y}, nPlayer <= PLAYER_BLUE ? nPlayer : 0);
            if (nPlayer <= PLAYER_BLUE)
                --nLeft[nPlayer];
        }
    state.Recount();
    CMove handOver;
    handOver.SetCandidate(nToMove);
    state.Apply(handOver, false, false);
    return state;
}

}  // namespace

Q_DECLARE_METATYPE(CState)

class CAnnouncementsTest : public QObject
{
    Q_OBJECT

private slots:
    void theEndOfAGame_data()
    {
        QTest::addColumn<CState>("position");
        QTest::addColumn<QString>("strSentence");
        QTest::addColumn<QString>("strStatus");
        QTest::newRow("one out") << WithCounts(2, 4, 0, PLAYER_RED)
                                 << "Green wins: 4 pieces to 2; Blue is out."
                                 << "Green wins. Select Game -> New Game to start again.";
        // Equal counts: the player to move wins, as the last to move.
        QTest::newRow("a tie") << WithCounts(0, 3, 3, PLAYER_BLUE)
                               << "Blue wins: 3 pieces to 3; Red is out."
                               << "Blue wins. Select Game -> New Game to start again.";
        QTest::newRow("one piece to none")
            << WithCounts(0, 0, 1, PLAYER_RED) << "Blue wins with 1 piece; Red and Green are out."
            << "Blue wins. Select Game -> New Game to start again.";
    }

    void theEndOfAGame()
    {
        QFETCH(CState, position);
        QFETCH(QString, strSentence);
        QFETCH(QString, strStatus);
        QCOMPARE(QString::fromStdString(GameOverSentence(position)), strSentence);
        QCOMPARE(QString::fromStdString(GameOverText(position)), strStatus);
        QCOMPARE(QString::fromStdString(StateText(position, CSeats())), strStatus);
    }

    // A seat that thinks, and an opened game that is not over.
    void seatTexts()
    {
        CSeats seats;
        seats.SetStyle(PLAYER_RED, EStyle::Expert);
        seats.SetOutsideEngine(PLAYER_GREEN, "mybot", "python3 mybot.py");
        QCOMPARE(ThinkingText(seats, PLAYER_RED, 5),
                 std::string("Red (Expert, level 5) is thinking."));
        QCOMPARE(ThinkingText(seats, PLAYER_GREEN, 5), std::string("Green (mybot) is thinking."));
        QCOMPARE(ForfeitSentence(seats, PLAYER_GREEN),
                 std::string("Green (mybot) could not play: nobody wins."));

        const CState start = WithCounts(9, 9, 9, PLAYER_RED);
        QCOMPARE(StateText(start, seats),
                 std::string("Red to play: pick its style on the right to go on."));
        seats.SetStyle(PLAYER_RED, EStyle::You);
        QCOMPARE(StateText(start, seats), std::string("Red to play."));
    }
};

QTEST_GUILESS_MAIN(CAnnouncementsTest)
#include "announcements_test.moc"
