// The computer players: the worked scores from the starting position, ties, wins, and the styles.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/random.h"
#include "engine/state.h"
#include "positions.h"

namespace {

// Each test gets its own state in the starting position, so lists and changes left by one test do
// not reach another.
class PlayersTest : public ::testing::Test
{
protected:
    void SetUp() override { m_state.SetUp(); }

    CState m_state;
};

TEST_F(PlayersTest, FirstTurnScores)
{
    m_state.GenerateMoves(PLAYER_RED, true);
    const CMove first = m_state.GetMoves()[0];
    // The scores below belong to this one turn, so its landing and drop are pinned first; a change
    // in list order fails here rather than as a puzzling score.
    ASSERT_EQ(first.GetTo(), CCoord(6, 3));
    ASSERT_EQ(first.GetDrop(), CCoord(0, 0));
    // With Red 9, Green 7 and Blue 10 the average is 26/3. Material is (4 - 1) / (26/3) = 0.346154
    // and danger (2*2 - 3 - 2) / (26/3) = -0.115385, so 4 * material - 0.5 * danger = 1.442308.
    // Smart adds 2 * (2/3)^2 = 0.888889, which makes 2.331197.
    EXPECT_NEAR(m_state.Evaluate(first, EStyle::Stupid), 1.442308, 1e-6);
    EXPECT_NEAR(m_state.Evaluate(first, EStyle::Smart), 2.331197, 1e-6);

    // The terms behind those scores, on the position the turn leads to.
    CState after(m_state);
    CMove turn = first;
    // Apply writes to the turn it plays, so it gets a copy. From nine pieces each, Green loses the
    // two captured and Blue gains the dropped one.
    after.Apply(turn, true, true);
    EXPECT_EQ(after.GetCount(PLAYER_RED), 9);
    EXPECT_EQ(after.GetCount(PLAYER_GREEN), 7);
    EXPECT_EQ(after.GetCount(PLAYER_BLUE), 10);
    EXPECT_EQ(after.GetMaxExposed(PLAYER_RED), 2);
    EXPECT_EQ(after.GetMaxExposed(PLAYER_GREEN), 3);
    EXPECT_EQ(after.GetMaxExposed(PLAYER_BLUE), 2);
    EXPECT_DOUBLE_EQ(after.GetControlChance(PLAYER_GREEN, PLAYER_RED), 2.0 / 3.0);
}

TEST_F(PlayersTest, BestScoresAndTies)
{
    struct Case
    {
        EStyle eStyle;
        double dBest;
        int nTies;
    };
    // Smart's 3.5 is Stupid's best of 1.5 plus the full 2 * k * k for a control chance of 1, so
    // its six turns are among Stupid's nine.
    for (const Case& c : {Case{EStyle::Stupid, 1.5, 9}, Case{EStyle::Smart, 3.5, 6}}) {
        const int nStyle = StyleNumber(c.eStyle);
        m_state.GenerateMoves(PLAYER_RED, true);
        double dBest = -1e300;
        int nTies = 0;
        for (const CMove& move : m_state.GetMoves()) {
            const double s = m_state.Evaluate(move, c.eStyle);
            if (s > dBest) {
                dBest = s;
                nTies = 1;
            } else if (s == dBest) {
                // Ties are counted by exact equality, as the choice itself must treat them; the
                // tolerance below is only for the written figure.
                ++nTies;
            }
        }
        EXPECT_NEAR(dBest, c.dBest, 1e-12) << nStyle;
        EXPECT_EQ(nTies, c.nTies) << nStyle;

        // Repeated choices spread over exactly the tied turns.
        std::set<std::tuple<int, int, int, int, int, int>> chosen;
        CRandom random(5);
        // Even with nine tied turns, 300 even choices would miss a given one with a chance of
        // about 4e-16, so a smaller set means a tied turn is out of reach.
        for (int i = 0; i < 300; ++i) {
            CMove move;
            ASSERT_TRUE(m_state.ChooseMove(PLAYER_RED, c.eStyle, random, move));
            EXPECT_EQ(m_state.Evaluate(move, c.eStyle), dBest);
            chosen.insert({move.GetFrom().x, move.GetFrom().y, move.GetTo().x, move.GetTo().y,
                           move.GetDrop().x, move.GetDrop().y});
        }
        EXPECT_EQ(static_cast<int>(chosen.size()), c.nTies) << nStyle;
    }
}

TEST_F(PlayersTest, RandomTakesOneDrawAndYouIsAdvisedAsSmart)
{
    CRandom random(9);
    CMove move;
    ASSERT_TRUE(m_state.ChooseMove(PLAYER_RED, EStyle::Random, random, move));
    // This is the draw after the choice. It must equal the second draw of the reseeded generator
    // below, which shows that choosing used exactly one.
    const int nAfter = random.Next();
    random.Seed(9);
    const int nDraw = random.Next();
    ASSERT_EQ(m_state.GenerateMoves(PLAYER_RED, true), 144);
    EXPECT_TRUE(move == m_state.GetMoves()[nDraw % 144]);
    EXPECT_EQ(move.GetDrop(), m_state.GetMoves()[nDraw % 144].GetDrop());
    EXPECT_EQ(nAfter, random.Next());

    CMove smart, you;
    for (EStyle eStyle : {EStyle::Smart, EStyle::You}) {
        // The same seed for both styles makes ties break alike, so any difference would come from
        // the scoring.
        random.Seed(11);
        ASSERT_TRUE(
            m_state.ChooseMove(PLAYER_RED, eStyle, random, eStyle == EStyle::Smart ? smart : you));
    }
    EXPECT_TRUE(smart == you);
    EXPECT_EQ(smart.GetDrop(), you.GetDrop());
}

// The Random player finds its turn without the list of every complete turn: it is the one the
// draw picks from that list, drop, bunny and win included, through whole games with captures,
// wins and eliminations.
TEST_F(PlayersTest, RandomTurnIsTheDrawnTurnOfTheList)
{
    for (unsigned nSeed = 1; nSeed <= 30; ++nSeed) {
        CRandom random(nSeed);
        CState state;
        state.SetUp();
        while (state.GetWinner() == 0) {
            const int nPlayer = state.GetCurrentPlayer();
            // The copy is taken before the choice, so it can repeat the draw that ChooseMove is
            // about to make.
            CRandom draw = random;
            const int nTurns = state.GenerateMoves(nPlayer, true);
            CMove move;
            ASSERT_EQ(state.ChooseMove(nPlayer, EStyle::Random, random, move), nTurns > 0);
            if (nTurns == 0) {
                EXPECT_EQ(move.GetPlayer(), PLAYER_NONE);
                // Elimination takes the player's count to zero, GetWinner then names a winner, and
                // the loop ends.
                state.Eliminate(nPlayer);
                continue;
            }
            // This reads the list GenerateMoves stored before the choice, so the test relies on a
            // Random choice leaving it intact. It refers into the state, so Apply must wait until
            // the comparisons are done.
            const CMove& listed = state.GetMoves()[draw.Next() % nTurns];
            ASSERT_TRUE(move == listed) << "seed " << nSeed;
            EXPECT_EQ(std::tuple(move.GetDrop(), move.GetBunny(), move.GetCandidate(),
                                 move.GetCaptures(), move.IsWinner()),
                      std::tuple(listed.GetDrop(), listed.GetBunny(), listed.GetCandidate(),
                                 listed.GetCaptures(), listed.IsWinner()));
            // Equal generators here mean one draw was used for the turn, no matter how it was
            // found.
            EXPECT_TRUE(random == draw);
            state.Apply(move, true, true);
        }
    }
}

TEST_F(PlayersTest, NoLegalTurn)
{
    // Green's only piece is walled in at the corner.
    CState state = MakePosition({{0, 0, PLAYER_GREEN},
                                 {1, 0, PLAYER_RED},
                                 {1, 1, PLAYER_RED},
                                 {0, 1, PLAYER_RED},
                                 {8, 8, PLAYER_BLUE}},
                                PLAYER_GREEN);
    CMove move;
    // Filled in beforehand so that the checks below prove the turn is cleared on failure, not
    // merely left at its defaults.
    move.SetPlayer(PLAYER_BLUE);
    CRandom random;
    EXPECT_FALSE(state.ChooseMove(PLAYER_GREEN, EStyle::Stupid, random, move));
    EXPECT_EQ(move.GetPlayer(), PLAYER_NONE);
    EXPECT_FALSE(move.GetFrom().IsSet());
}

TEST_F(PlayersTest, AWinningTurnScoresAThousandAndIsChosen)
{
    // Landing on (3,4) takes Green's last piece and leaves Red level with Blue, Red to move.
    CState state = MakePosition({{0, 4, PLAYER_RED},
                                 {1, 4, PLAYER_RED},
                                 {4, 4, PLAYER_GREEN},
                                 {8, 8, PLAYER_BLUE},
                                 {4, 8, PLAYER_BLUE}},
                                PLAYER_RED);
    for (EStyle eStyle : {EStyle::Stupid, EStyle::Smart}) {
        state.GenerateMoves(PLAYER_RED, true);
        // The other turns capture a Blue piece, which leaves all three players on the board.
        // Counting them makes sure the winning turn is chosen over real alternatives.
        int nOthers = 0;
        for (const CMove& move : state.GetMoves()) {
            if (move.IsWinner()) {
                EXPECT_EQ(state.Evaluate(move, eStyle), 1000.0);
            } else {
                EXPECT_LT(state.Evaluate(move, eStyle), 1000.0);
                ++nOthers;
            }
        }
        EXPECT_GT(nOthers, 0);
        CMove chosen;
        CRandom random;
        ASSERT_TRUE(state.ChooseMove(PLAYER_RED, eStyle, random, chosen));
        EXPECT_TRUE(chosen.IsWinner()) << StyleNumber(eStyle);
    }
}

}  // namespace
