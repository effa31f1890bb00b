// The word tricks of the cell sets and their counts must agree with counting cell by cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/cellcounts.h"
#include "engine/geometry.h"

namespace {

// Every cell costs one draw, whatever nInThree is, and enters the set when the draw's remainder by
// three is below it. So 0 gives an empty set, 1 about a third of the cells, 2 about two thirds and
// 3 the whole board.
CCellSet RandomCells(std::mt19937& random, int nInThree)
{
    CCellSet cells{};
    for (int c = 0; c < CBoardGeometry::CELLS; ++c)
        if (static_cast<int>(random() % 3) < nInThree)
            cells |= CCellSet::Of(c);
    return cells;
}

TEST(CellCounts, AddTakeSumAndHighestMatchCountsCellByCell)
{
    std::mt19937 random(5);
    for (int nRound = 0; nRound < 300; ++nRound) {
        // Up to six additions a cell, as neighbours give, some taken back again.
        CCellCounts a, b;
        int nA[CBoardGeometry::CELLS] = {}, nB[CBoardGeometry::CELLS] = {};
        for (int k = 0; k < 6; ++k) {
            const CCellSet added = RandomCells(random, 1 + nRound % 2);
            a.Add(added);
            for (int c : added)
                ++nA[c];
            if (k % 2 == 0) {
                // Leaving out the cells just added to a means a step raises a cell in a or in b,
                // never both, so the sum also stays within six a cell.
                const CCellSet other = RandomCells(random, 1) & ~added;
                b.Add(other);
                for (int c : other)
                    ++nB[c];
            }
        }
        const CCellSet taken = RandomCells(random, 1);
        for (int c : taken)
            if (nA[c] > 0) {
                // Taken only where the plain count is above zero, so no count is asked to drop
                // below nothing.
                a.Take(CCellSet::Of(c));
                --nA[c];
            }
        const CCellCounts sum = a + b;
        // Every third round asks about no cell at all, where the highest count must come back as
        // 0.
        const CCellSet asked = RandomCells(random, nRound % 3);
        int nHighest = 0, nSumHighest = 0;
        for (int c : asked) {
            nHighest = std::max(nHighest, nA[c]);
            nSumHighest = std::max(nSumHighest, nA[c] + nB[c]);
        }
        // GetHighest narrows the set it is given, so each call gets its own copy and asked stays
        // whole for the checks below.
        CCellSet highest = asked, sumHighest = asked;
        ASSERT_EQ(a.GetHighest(highest), nHighest) << "round " << nRound;
        ASSERT_EQ(sum.GetHighest(sumHighest), nSumHighest) << "round " << nRound;
        for (int c : asked) {
            ASSERT_EQ(highest.Contains(c), nA[c] == nHighest) << "round " << nRound;
            ASSERT_EQ(sumHighest.Contains(c), nA[c] + nB[c] == nSumHighest) << "round " << nRound;
        }
        // The loop above visits only asked cells, so a stray cell from outside them would show up
        // only here.
        ASSERT_TRUE((highest & ~asked).IsEmpty());
    }
}

TEST(CellCounts, EveryRunAndNthCellOfASet)
{
    std::mt19937 random(9);
    for (int nRound = 0; nRound < 300; ++nRound) {
        const CCellSet cells = RandomCells(random, 1 + nRound % 3);
        int k = 0;
        for (int c : cells) {
            ASSERT_EQ(cells.GetNth(k), c) << "round " << nRound << " k " << k;
            // The cells up to the lowest and from the highest, as a line's run to its stop.
            ASSERT_EQ(CCellSet::Of(c).UpToFirst(), CCellSet::FirstCells(c + 1));
            ASSERT_EQ(CCellSet::Of(c).FromLast(), ~CCellSet::FirstCells(c));
            ++k;
        }
        ASSERT_EQ(k, cells.Count());
        if (!cells.IsEmpty()) {
            ASSERT_EQ(cells.UpToFirst(), CCellSet::FirstCells(cells.First() + 1));
            ASSERT_EQ(cells.FromLast(), ~CCellSet::FirstCells(cells.Last()));
        }
    }
    // With no first or last cell to stop at, both runs must cover everything, like a line that
    // nothing blocks.
    EXPECT_EQ(CCellSet().UpToFirst(), ~CCellSet());
    EXPECT_EQ(CCellSet().FromLast(), ~CCellSet());
}

}  // namespace
