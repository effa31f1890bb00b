// The rules: legal slides, complete turns, and how turns are played.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/state.h"
#include "positions.h"

namespace {

// Checks how turns are generated and how they are played, on the starting position and on
// positions set up for a single case. The tests have a state generate Red's turns, as bare slides
// or with drops, read them back from that state by their place in the list, and play some of them.
// Playing a turn writes its result into the turn object as well as the state, so both are examined
// afterwards.
struct SlideCase
{
    CCoord from;
    CCoord to;
};

TEST(Rules, StartingPositionHasFourMaximumCaptureSlides)
{
    CState state;
    state.SetUp();
    // An assertion rather than an expectation, because the loop below indexes four entries. It
    // compares them by position, so the order of generation is tested along with the slides.
    ASSERT_EQ(state.GenerateMoves(PLAYER_RED, false), 4);
    // (2,4) to (5,7) passes over (3,5) and (4,6), both Red tiles: a piece may cross its own colour.
    const SlideCase expected[] = {
        {{1, 3}, {6, 3}}, {{2, 4}, {2, 1}}, {{2, 4}, {5, 7}}, {{2, 5}, {7, 5}}};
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
    // Four slides times 36 drop cells. Drops are chosen on the board as the slide leaves it: 34
    // cells are empty at the start, the slide frees one and fills one, and its two captures free
    // two more.
    ASSERT_EQ(state.GenerateMoves(PLAYER_RED, true), 144);
    const auto& moves = state.GetMoves();
    for (int i = 0; i < 144; ++i) {
        EXPECT_EQ(moves[i].GetBunny(), PLAYER_BLUE);
        EXPECT_TRUE(moves[i].IsComplete());
        EXPECT_EQ(moves[i].GetCaptures(), 2);
    }
    EXPECT_EQ(moves[0].GetDrop(), CCoord(0, 0));
    // Turns are grouped by slide, so index 36 is the first turn of the second slide, the one from
    // (2,4) to (2,1).
    EXPECT_EQ(moves[36].GetFrom(), CCoord(2, 4));
    // Within a slide the drop cells run row by row; the vacated start cell is one of them.
    for (int i = 1; i < 36; ++i) {
        const CCoord a = moves[i - 1].GetDrop(), b = moves[i].GetDrop();
        // The comparison is strict, so it rules out a repeated drop cell as well as a wrong order.
        EXPECT_TRUE(a.y < b.y || (a.y == b.y && a.x < b.x)) << i;
    }
    EXPECT_TRUE(std::any_of(moves.begin(), moves.begin() + 36,
                            [](const CMove& m) { return m.GetDrop() == CCoord(1, 3); }));
}

TEST(Rules, OnlyTheMostCapturingSlidesAreLegal)
{
    // From (4,4) Red can land on (6,4) between two Green pieces; the piece on (0,0) captures
    // nothing wherever it goes, and its diagonal is blocked by the piece on (4,4).
    CState state = MakePosition({{4, 4, PLAYER_RED},
                                 {0, 0, PLAYER_RED},
                                 {6, 3, PLAYER_GREEN},
                                 {6, 5, PLAYER_GREEN},
                                 {8, 8, PLAYER_BLUE}},
                                PLAYER_RED);
    ASSERT_EQ(state.GenerateMoves(PLAYER_RED, false), 1);
    const CMove& slide = state.GetMoves()[0];
    EXPECT_EQ(slide.GetFrom(), CCoord(4, 4));
    EXPECT_EQ(slide.GetTo(), CCoord(6, 4));
    EXPECT_EQ(slide.GetCaptures(), 2);
    EXPECT_EQ(slide.GetCandidate(), PLAYER_BLUE);
    EXPECT_TRUE(state.HasMoveFrom({4, 4}));
    EXPECT_FALSE(state.HasMoveFrom({0, 0}));
    CMove attempt;
    attempt.SetPlayer(PLAYER_RED);
    attempt.SetFrom(4, 4);
    // One cell short on the same line: the path is open, but only the slide with the most captures
    // is legal. The attempt carries just player, start and landing cell, which is all this check
    // is given.
    attempt.SetTo(5, 4);
    EXPECT_FALSE(state.IsLegalMove(attempt));
    attempt.SetTo(6, 4);
    EXPECT_TRUE(state.IsLegalMove(attempt));
}

TEST(Rules, ApplyingTheSlideHandsTheTurnToTheCandidate)
{
    CState state;
    state.SetUp();
    state.GenerateMoves(PLAYER_RED, false);
    CMove slide = state.GetMoves()[0];
    // Only the slide is played here, not the drop, yet the captures are removed and the player to
    // move changes at once. Green falls from 9 pieces to 7.
    state.Apply(slide, true, false);
    EXPECT_EQ(state.GetCurrentPlayer(), PLAYER_GREEN);
    EXPECT_EQ(slide.GetCaptures(), 2);
    EXPECT_FALSE(slide.IsWinner());
    EXPECT_EQ(state.GetCell(1, 3), 0);
    EXPECT_EQ(state.GetCell(6, 3), PLAYER_RED);
    EXPECT_EQ(state.GetCount(PLAYER_GREEN), 7);
    EXPECT_EQ(state.GetCount(PLAYER_NONE), 36);
}

TEST(Rules, LandingOnTheMoversOwnTileIsPlayedAllTheSame)
{
    CState state;
    state.SetUp();
    CMove move;
    move.SetPlayer(PLAYER_RED);
    move.SetFrom(2, 4);
    // This slide is not among the four legal ones; Apply plays what it is given without checking
    // it against them. The tile at (3,5) is Red's, so Red is its own candidate and moves again,
    // and the bunny falls to Green, whose count goes from 9 to 10.
    move.SetTo(3, 5);
    move.SetCandidate(TileOwner(3, 5));
    move.SetBunny(OtherPlayer(PLAYER_RED, PLAYER_RED));
    move.SetDrop(4, 4);
    state.Apply(move, true, true);
    EXPECT_EQ(state.GetCell(3, 5), PLAYER_RED);
    EXPECT_EQ(state.GetCell(4, 4), PLAYER_GREEN);
    EXPECT_EQ(move.GetCaptures(), 0);
    EXPECT_EQ(state.GetCurrentPlayer(), PLAYER_RED);
    EXPECT_EQ(state.GetCount(PLAYER_GREEN), 10);
}

TEST(Rules, ASlideThatTakesTheLastPieceEndsTheGameWithoutItsDrop)
{
    const CState position = LastGreenPiecePosition();
    CState state(position);
    state.GenerateMoves(PLAYER_RED, true);
    int nWinning = 0;
    for (const CMove& move : state.GetMoves())
        if (move.GetTo() == CCoord(3, 4)) {
            EXPECT_TRUE(move.IsWinner());
            ++nWinning;
        }
    // Guards the search below: with no such turn it would return the end of the list, which must
    // not be dereferenced.
    ASSERT_GT(nWinning, 0);
    const auto first = std::find_if(state.GetMoves().begin(), state.GetMoves().end(),
                                    [](const CMove& m) { return m.GetTo() == CCoord(3, 4); });
    CMove turn = *first;
    // The generator has already marked this turn as winning. Clearing the mark proves that Apply
    // sets it again by itself.
    turn.SetWinner(false);
    CState after(position);
    after.Apply(turn, true, true);
    EXPECT_TRUE(turn.IsWinner());
    EXPECT_EQ(after.GetCurrentPlayer(), PLAYER_RED);
    EXPECT_EQ(after.GetCount(PLAYER_GREEN), 0);
    // The bunny is Green itself: its drop would have put a Green piece back.
    EXPECT_EQ(turn.GetBunny(), PLAYER_GREEN);
    EXPECT_EQ(after.GetCell(turn.GetDrop()), 0);
    EXPECT_EQ(after.GetWinner(), PLAYER_RED);
}

}  // namespace
