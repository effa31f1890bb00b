// The turn record: equality, completeness and its stored form.
#include <gtest/gtest.h>

#include "engine/archive.h"
#include "engine/move.h"
#include "tests/document/datafiles.h"

namespace {

// Baseline turn with each part set. Player codes run Red 1, Green 2, Blue 3, which the stored
// values below rely on.
CMove FullTurn()
{
    CMove move;
    move.SetPlayer(PLAYER_RED);
    move.SetCandidate(PLAYER_GREEN);
    move.SetBunny(PLAYER_BLUE);
    move.SetFrom(1, 3);
    move.SetTo(6, 3);
    move.SetDrop(0, 0);
    move.SetCaptures(2);
    move.SetWinner(true);
    return move;
}

TEST(Move, EqualityIsMoverStartAndLanding)
{
    EXPECT_TRUE(CMove() == CMove());
    EXPECT_FALSE(CMove().IsComplete());
    CMove other = FullTurn();
    // Drop and capture count now differ from the baseline, yet the two records must still compare
    // equal.
    other.SetDrop(4, 4);
    other.SetCaptures(0);
    EXPECT_TRUE(other == FullTurn());
    other.SetPlayer(PLAYER_GREEN);
    EXPECT_FALSE(other == FullTurn());
}

TEST(Move, CompleteNeedsEveryPart)
{
    CMove move = FullTurn();
    EXPECT_TRUE(move.IsComplete());
    // A default CCoord counts as unset, whereas (0,0) is a real cell: the baseline drops there and
    // is complete.
    move.SetDrop(CCoord());
    EXPECT_FALSE(move.IsComplete());
    move.SetDrop(2, 2);
    EXPECT_TRUE(move.IsComplete());
    move.ClearFrom();
    EXPECT_FALSE(move.IsComplete());
    move.Reset();
    EXPECT_TRUE(SameInEveryField(move, CMove()));
}

TEST(Move, StoredRecord)
{
    CMove move = FullTurn();
    CArchive out;
    move.Serialize(out);
    ASSERT_EQ(out.Buffer().size(), static_cast<std::size_t>(CMove::STORED_SIZE));
    CArchive in(out.Buffer());
    // Order in the record: player 1, candidate 2, bunny 3, captures 2, winner 1, then from (1,3),
    // to (6,3) and drop (0,0).
    const std::int32_t expected[] = {1, 2, 3, 2, 1, 1, 3, 6, 3, 0, 0};
    for (std::int32_t n : expected)
        EXPECT_EQ(in.Read(), n);

    CArchive again(out.Buffer());
    CMove loaded;
    loaded.Serialize(again);
    EXPECT_TRUE(SameInEveryField(loaded, move));
    EXPECT_FALSE(again.ReadPastEnd());
}

}  // namespace
