// The packed history: every field of a turn comes back as it went in, at the edges of what fits,
// and the history behaves as the list of turns it stands for.
#include <gtest/gtest.h>

#include <vector>

#include "engine/history.h"
#include "tests/document/datafiles.h"

namespace {

// Stores turns in a CHistory and compares what comes back with what went in. Turn builds a move
// with every field given explicitly, including values no game would produce, so the tests can
// probe one field at a time. The fitting turns are shared by the round-trip and resize tests,
// while turns that do not fit are only shown to CanPack and never pushed.
CMove Turn(int nPlayer, int nCandidate, int nBunny, int nCaptures, bool bWinner, CCoord from,
           CCoord to, CCoord drop)
{
    CMove move;
    move.SetPlayer(nPlayer);
    move.SetCandidate(nCandidate);
    move.SetBunny(nBunny);
    move.SetCaptures(nCaptures);
    move.SetWinner(bWinner);
    move.SetFrom(from);
    move.SetTo(to);
    move.SetDrop(drop);
    return move;
}

// An unset coordinate, standing for a missing start, landing or drop. It has to be defined above
// FITTING, since objects at namespace scope in one source file are initialised in the order they
// appear.
const CCoord NONE;

// Each field at the ends of its range, the others away from theirs, so that a field that
// spills into its neighbour shows.
const CMove FITTING[] = {
    CMove(),
    Turn(1, 2, 3, 2, false, {4, 4}, {5, 4}, {3, 2}),
    Turn(0, 3, 3, 7, true, {8, 8}, {8, 8}, {8, 8}),
    Turn(3, 0, 3, 7, true, {8, 8}, {8, 8}, {8, 8}),
    Turn(3, 3, 0, 7, true, {8, 8}, {8, 8}, {8, 8}),
    Turn(3, 3, 3, 0, true, {8, 8}, {8, 8}, {8, 8}),
    Turn(3, 3, 3, 7, false, {8, 8}, {8, 8}, {8, 8}),
    Turn(3, 3, 3, 7, true, {0, 0}, {8, 8}, {8, 8}),
    Turn(3, 3, 3, 7, true, {8, 8}, {0, 0}, {8, 8}),
    Turn(3, 3, 3, 7, true, {8, 8}, {8, 8}, {0, 0}),
    Turn(3, 3, 3, 7, true, NONE, {8, 0}, {0, 8}),
    Turn(3, 3, 3, 7, true, {0, 8}, NONE, {8, 0}),
    Turn(1, 2, 3, 6, true, {8, 0}, {0, 8}, NONE),
    Turn(3, 3, 3, 7, true, {8, 8}, {8, 8}, {8, 8}),
};

TEST(History, EveryFittingTurnComesBackWhole)
{
    CHistory history;
    for (const CMove& move : FITTING) {
        // Asked before each push_back, so a turn that is wrongly refused is told apart from one
        // that is stored wrongly.
        EXPECT_TRUE(CHistory::CanPack(move));
        history.push_back(move);
    }
    // Fatal on purpose: the loop below indexes FITTING by the position in the history, and a
    // longer history would read past its end.
    ASSERT_EQ(history.size(), std::size(FITTING));
    std::size_t i = 0;
    for (const CMove move : history) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SameInEveryField(move, FITTING[i]));
        // The winner flag is also compared directly, so its round trip does not rest on
        // SameInEveryField alone.
        EXPECT_EQ(move.GetWinnerFlag(), FITTING[i].GetWinnerFlag());
        EXPECT_TRUE(SameInEveryField(history[i], FITTING[i]));
        ++i;
    }
}

TEST(History, TurnsBeyondTheFieldsDoNotFit)
{
    const CMove base = Turn(1, 2, 3, 2, false, {4, 4}, {5, 4}, {3, 2});
    // Each row changes a single number of base, so a refusal can be put down to that number. The
    // values lie just outside the range: players go up to 3, captures to 7 and coordinates to 8. A
    // start of (-1, 4) is refused although a wholly unset one fits, because only one of its halves
    // is unset.
    const struct
    {
        const char* m_pszWhat;
        CMove m_move;
    } cases[] = {
        {"mover 4", Turn(4, 2, 3, 2, false, {4, 4}, {5, 4}, {3, 2})},
        {"mover -1", Turn(-1, 2, 3, 2, false, {4, 4}, {5, 4}, {3, 2})},
        {"candidate 4", Turn(1, 4, 3, 2, false, {4, 4}, {5, 4}, {3, 2})},
        {"bunny -1", Turn(1, 2, -1, 2, false, {4, 4}, {5, 4}, {3, 2})},
        {"captures 8", Turn(1, 2, 3, 8, false, {4, 4}, {5, 4}, {3, 2})},
        {"captures -1", Turn(1, 2, 3, -1, false, {4, 4}, {5, 4}, {3, 2})},
        {"start x 9", Turn(1, 2, 3, 2, false, {9, 4}, {5, 4}, {3, 2})},
        {"start half unset", Turn(1, 2, 3, 2, false, {-1, 4}, {5, 4}, {3, 2})},
        {"landing y 9", Turn(1, 2, 3, 2, false, {4, 4}, {5, 9}, {3, 2})},
        {"drop y -1", Turn(1, 2, 3, 2, false, {4, 4}, {5, 4}, {3, -1})},
    };
    // Without this check the refusals below would prove little, as base itself might be what does
    // not fit.
    EXPECT_TRUE(CHistory::CanPack(base));
    for (const auto& [pszWhat, move] : cases)
        EXPECT_FALSE(CHistory::CanPack(move)) << pszWhat;
}

TEST(History, ResizeKeepsTheFirstTurnsOrAddsEmptyOnes)
{
    CHistory history;
    for (const CMove& move : FITTING)
        history.push_back(move);
    history.resize(3);
    ASSERT_EQ(history.size(), 3u);
    EXPECT_TRUE(SameInEveryField(history[2], FITTING[2]));
    // Growing again must not bring back what was cut off: slot 4 held a filled turn before the cut
    // to 3, and now has to read as an empty one.
    history.resize(5);
    EXPECT_TRUE(SameInEveryField(history[4], CMove()));
    // Building a vector from the iterators checks that they work with a standard container's range
    // constructor and cover all 5 turns.
    const std::vector<CMove> copied(history.begin(), history.end());
    ASSERT_EQ(copied.size(), 5u);
    EXPECT_TRUE(SameInEveryField(copied[1], FITTING[1]));
    history.clear();
    EXPECT_TRUE(history.empty());
}

}  // namespace
