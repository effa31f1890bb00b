// The position: set-up, copies, counting, the end of the game and elimination.
#include <gtest/gtest.h>

#include "engine/archive.h"
#include "engine/state.h"
#include "positions.h"
#include "tests/document/datafiles.h"

namespace {

TEST(State, StartingPosition)
{
    CState state;
    state.SetUp();
    EXPECT_EQ(state.GetCurrentPlayer(), PLAYER_RED);
    // Together 34 + 3 * 9 = 61 cells lie on the board. The other 20 of the 9 by 9 grid are outside
    // it and are not counted.
    const int nCounts[4] = {34, 9, 9, 9};
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(state.GetCount(p), nCounts[p]) << p;
    EXPECT_EQ(state.GetWinner(), PLAYER_NONE);
    EXPECT_EQ(state.GetCell(4, 4), 0);
    EXPECT_EQ(state.GetCell(0, 4), PLAYER_RED);
    EXPECT_EQ(state.GetCell(4, 0), PLAYER_GREEN);
    EXPECT_EQ(state.GetCell(8, 8), PLAYER_BLUE);
    for (const CCoord& corner : {CCoord(0, 0), CCoord(8, 4), CCoord(4, 8)})
        EXPECT_EQ(state.GetCell(corner), 0);
}

TEST(State, CopiesNeverCarryTheTurnList)
{
    CState state;
    state.SetUp();
    state.GenerateMoves(PLAYER_RED, false);
    // Self-assignment is the exception: the position keeps its own list, so the four slides must
    // still be there.
    CState& self = state;
    state = self;
    EXPECT_EQ(state.GetMoves().size(), 4u);

    CState other;
    other.SetUp();
    other.GenerateMoves(PLAYER_RED, true);
    // Neither list may survive: not the 144 turns the target had, nor the four slides of the
    // source.
    other = state;
    EXPECT_TRUE(other.GetMoves().empty());
    EXPECT_EQ(other.GetCount(PLAYER_RED), 9);
    EXPECT_TRUE(CState(state).GetMoves().empty());
}

TEST(State, EndOfGameTable)
{
    const struct
    {
        // The columns are the three piece counts, the player to move and the expected winner, 0
        // meaning that the game goes on. In {1, 1, 0, 3, 3} the tie goes to Blue, who is to move,
        // although Blue has no pieces left.
        int r, g, b, nToMove, nWinner;
    } cases[] = {
        {0, 5, 5, 2, 2}, {0, 5, 5, 3, 3}, {0, 0, 1, 1, 3}, {4, 3, 0, 2, 1},
        {3, 4, 0, 1, 2}, {2, 2, 2, 1, 0}, {0, 6, 2, 1, 2}, {0, 2, 6, 1, 3},
        {5, 0, 2, 3, 1}, {2, 0, 5, 3, 3}, {4, 0, 4, 2, 2}, {1, 1, 0, 3, 3},
    };
    for (const auto& c : cases) {
        // Slot 0 is the count of empty cells, held at 0 in all rows.
        const int nCount[4] = {0, c.r, c.g, c.b};
        EXPECT_EQ(CState::GetWinner(nCount, c.nToMove), c.nWinner)
            << c.r << " " << c.g << " " << c.b << " to move " << c.nToMove;
    }
    // The position answers from its own counts and player to move.
    const CState state = MakePosition({{0, 0, PLAYER_GREEN}, {8, 8, PLAYER_BLUE}}, PLAYER_GREEN);
    // One piece each for Green and Blue and none for Red, so the tie is settled by Green being to
    // move.
    EXPECT_EQ(state.GetWinner(), PLAYER_GREEN);
}

TEST(State, EliminateLeavesTheEmptyCountAsItWas)
{
    CState state;
    state.SetUp();
    state.Eliminate(PLAYER_GREEN);
    for (int y = 0; y < MAX_WIDTH; ++y)
        for (int x = 0; x < MAX_WIDTH; ++x)
            EXPECT_NE(state.GetCell(x, y), PLAYER_GREEN);
    EXPECT_EQ(state.GetCount(PLAYER_GREEN), 0);
    // Nine cells have just been emptied, but this count stays at 34. A recount would make it 43,
    // so do not add one to Eliminate without changing this expectation.
    EXPECT_EQ(state.GetCount(PLAYER_NONE), 34);
    EXPECT_EQ(state.GetCount(PLAYER_RED), 9);
    // Red and Blue tie on 9, so the player to move wins.
    EXPECT_EQ(state.GetWinner(), PLAYER_RED);
}

TEST(State, SetCellDoesNotRecount)
{
    CState state;
    state.SetUp();
    state.SetCell({4, 4}, PLAYER_BLUE);
    EXPECT_EQ(state.GetCell(4, 4), PLAYER_BLUE);
    // The cell is already Blue while the count is still the old 9. Code that edits cells must call
    // Recount before it asks for counts or a winner.
    EXPECT_EQ(state.GetCount(PLAYER_BLUE), 9);
    state.Recount();
    EXPECT_EQ(state.GetCount(PLAYER_BLUE), 10);
    EXPECT_EQ(state.GetCount(PLAYER_NONE), 33);
}

// The rules work on the cells as read back, not only on those written one by one.
TEST(State, AStoredPositionReadBackPlaysTheSame)
{
    CState state;
    state.SetUp();
    state.GenerateMoves(PLAYER_RED, true);
    // Turn 40 belongs to the second slide, whose turns start at 36. Playing it whole gives a
    // position with a slide, captures and a drop behind it.
    CMove move = state.GetMoves()[40];
    state.Apply(move, true, true);
    CArchive out;
    state.Serialize(out, MAX_WIDTH);
    CArchive in(out.Buffer());
    CState loaded;
    loaded.Serialize(in, MAX_WIDTH);
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        // Checked for all three colours, not just the one to move. The fatal check on the size
        // also keeps the indexing below within both lists.
        ASSERT_EQ(loaded.GenerateMoves(p, true), state.GenerateMoves(p, true));
        for (std::size_t i = 0; i < state.GetMoves().size(); ++i)
            EXPECT_TRUE(SameInEveryField(loaded.GetMoves()[i], state.GetMoves()[i]));
        EXPECT_EQ(loaded.GetMaxExposed(p), state.GetMaxExposed(p));
    }
}

}  // namespace
