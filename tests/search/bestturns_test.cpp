// The best turns by a score, found while passing over slides that cannot reach the best: exactly
// the turns that scoring every generated turn finds.
#include <gtest/gtest.h>

#include <random>

#include "engine/scorer.h"
#include "engine/state.h"
#include "search/bestturns.h"

namespace {

// Random games supply the positions. In each one, every complete turn is scored by brute force
// under both scores, and the turns tied for the maximum become the expected list. Find then gets
// the same position with only its slides generated and must return the same maximum and the same
// turns in the same order.
TEST(BestTurns, SameAsScoringEveryTurn)
{
    std::mt19937 random(3);
    // One finder serves all positions and both scores, so anything left over from an earlier Find
    // would show up as a mismatch.
    CBestTurns best;
    int nPositions = 0;
    for (int nGame = 0; nGame < 40; ++nGame) {
        CState state;
        state.SetUp();
        for (int nTurn = 0; nTurn < 30 && state.GetWinner() == PLAYER_NONE; ++nTurn) {
            const int nPlayer = state.GetCurrentPlayer();
            const int n = state.GenerateMoves(nPlayer, true);
            if (n == 0)
                break;
            const std::vector<CMove> turns = state.GetMoves();
            for (CTurnScorer::EScore eScore : {CTurnScorer::SMART, CTurnScorer::STUPID}) {
                CTurnScorer scorer(state, eScore);
                std::vector<double> dScore;
                for (const CMove& turn : turns)
                    dScore.push_back(scorer.Score(turn));
                const double dBest = *std::max_element(dScore.begin(), dScore.end());
                std::vector<CMove> expected;
                // Ties are kept by exact equality and in generation order: scores 3, 5, 5 give
                // turns 1 and 2.
                for (int i = 0; i < n; ++i)
                    if (dScore[i] == dBest)
                        expected.push_back(turns[i]);
                CState slides(state);
                slides.GenerateMoves(nPlayer, false);
                // Every drop of a slide scores within the slide's bound.
                for (int i = 0; i < n; ++i) {
                    CState after(state);
                    CMove slide = turns[i];
                    after.Apply(slide, true, false);
                    ASSERT_LE(dScore[i], CTurnScorer::GetSlideBound(turns[i], after, eScore));
                }
                EXPECT_EQ(best.Find(slides, eScore), dBest);
                const std::vector<CMove>& found = best.GetTurns();
                // Must stop the test on a mismatch, since the loop below indexes expected by
                // found's size.
                ASSERT_EQ(found.size(), expected.size()) << nGame << " " << nTurn;
                for (std::size_t i = 0; i < found.size(); ++i) {
                    EXPECT_TRUE(found[i] == expected[i]) << i;
                    // Two drops of one slide can compare equal with ==, so the drop is checked
                    // separately.
                    EXPECT_EQ(found[i].GetDrop(), expected[i].GetDrop()) << i;
                    EXPECT_EQ(found[i].GetBunny(), expected[i].GetBunny()) << i;
                    EXPECT_EQ(found[i].IsWinner(), expected[i].IsWinner()) << i;
                }
                // Counts once per score, so a position adds 2 and the final check needs more than
                // 250 positions.
                ++nPositions;
            }
            CMove move = turns[random() % n];
            state.Apply(move, true, true);
        }
    }
    EXPECT_GT(nPositions, 500);
}

}  // namespace
