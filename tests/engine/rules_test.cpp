// The rules from the starting position: legal slides, complete turns, and how turns are played.
#include <gtest/gtest.h>

#include "document/settings.h"
#include "engine/state.h"

namespace {

struct SlideCase
{
    CCoord from;
    CCoord to;
};

TEST(Rules, StartingPositionHasFourMaximumCaptureSlides)
{
    CState state;
    state.SetUp();
    ASSERT_EQ(state.GenerateMoves(PLAYER_RED, false), 4);
    const SlideCase expected[] = {{{1, 3}, {6, 3}}, {{2, 4}, {2, 1}}, {{2, 4}, {5, 7}}, {{2, 5}, {7, 5}}};
    for (int i = 0; i < 4; ++i) {
        const CMove& move = state.GetMoves()[i];
        EXPECT_EQ(move.GetFrom(), expected[i].from) << i;
        EXPECT_EQ(move.GetTo(), expected[i].to) << i;
        EXPECT_EQ(move.GetCaptures(), 2);
        EXPECT_EQ(move.GetCandidate(), PLAYER_GREEN);
    }
}

TEST(Rules, EachSlideExpandsToOneTurnPerEmptyCell)
{
    CState state;
    state.SetUp();
    ASSERT_EQ(state.GenerateMoves(PLAYER_RED, true), 144);
    const auto& moves = state.GetMoves();
    for (int i = 0; i < 144; ++i) {
        EXPECT_EQ(moves[i].GetBunny(), PLAYER_BLUE);
        EXPECT_TRUE(moves[i].IsComplete());
    }
    EXPECT_EQ(moves[0].GetDrop(), CCoord(0, 0));
    EXPECT_EQ(moves[36].GetFrom(), CCoord(2, 4));
}

}  // namespace
