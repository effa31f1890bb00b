// Cells, tiles, the third player and labels, and the engine's board tables built from them.
#include <gtest/gtest.h>

#include "engine/coord.h"
#include "engine/geometry.h"

namespace {

// Checks the cell functions against hand-written values, then uses them to check the engine's
// precomputed tables. The expected board is a hexagon: x and y run from 0 to 8 and differ by at
// most 4, so its rows hold 5, 6, 7, 8, 9, 8, 7, 6 and 5 cells, 61 in all. The table test takes
// IsValidCell, TileOwner and g_Directions as given, so read its failures after those of the other
// tests.
TEST(Coord, BoardShape)
{
    const struct
    {
        int x, y;
        bool bValid;
    } cases[] = {{0, 4, true},  {4, 0, true},    {8, 8, true},  {4, 4, true},  {0, 5, false},
                 {5, 0, false}, {-1, -1, false}, {9, 9, false}, {8, 3, false}, {3, 8, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsValidCell(c.x, c.y), c.bValid) << c.x << "," << c.y;
    int nCells = 0;
    for (int y = 0; y < MAX_WIDTH; ++y)
        for (int x = 0; x < MAX_WIDTH; ++x)
            nCells += IsValidCell(x, y) ? 1 : 0;
    EXPECT_EQ(nCells, 61);
}

TEST(Coord, TilesAndNeighboursNeverShareAColour)
{
    EXPECT_EQ(TileOwner(0, 0), PLAYER_GREEN);
    EXPECT_EQ(TileOwner(1, 0), PLAYER_BLUE);
    EXPECT_EQ(TileOwner(2, 0), PLAYER_RED);
    EXPECT_EQ(TileOwner(4, 4), PLAYER_RED);
    // Indexed by owner. The three totals expected below add up to 61, the number of valid cells,
    // so no cell may land in slot 0.
    int nTiles[4] = {0, 0, 0, 0};
    for (int y = 0; y < MAX_WIDTH; ++y)
        for (int x = 0; x < MAX_WIDTH; ++x) {
            if (!IsValidCell(x, y))
                continue;
            ++nTiles[TileOwner(x, y)];
            for (const CCoord& d : g_Directions) {
                if (IsValidCell(x + d.x, y + d.y)) {
                    EXPECT_NE(TileOwner(x, y), TileOwner(x + d.x, y + d.y));
                }
            }
        }
    EXPECT_EQ(nTiles[PLAYER_RED], 19);
    EXPECT_EQ(nTiles[PLAYER_GREEN], 21);
    EXPECT_EQ(nTiles[PLAYER_BLUE], 21);
}

TEST(Coord, OtherPlayer)
{
    // In these rows the result is the lowest player number from 1 up that is neither argument: 2
    // and 2 give 1, as do 0 and 3.
    const int cases[][3] = {{1, 2, 3}, {3, 1, 2}, {2, 3, 1}, {2, 2, 1}, {1, 1, 2}, {0, 3, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(OtherPlayer(c[0], c[1]), c[2]) << c[0] << "," << c[1];
}

TEST(Coord, SetClearAndLabels)
{
    CCoord c;
    EXPECT_FALSE(c.IsSet());
    c.Set(0, 0);
    EXPECT_TRUE(c.IsSet());
    EXPECT_FALSE(CCoord(-1, 3).IsSet());
    EXPECT_FALSE(CCoord(3, -1).IsSet());
    c.Clear();
    EXPECT_EQ(c, CCoord());
    // The letter comes from y and the number from x + 1, so (2, 6) is G3. Cells with x equal to y
    // would not reveal a swap of the two.
    const struct
    {
        CCoord cell;
        const char* pszLabel;
    } labels[] = {{{0, 0}, "A1"}, {{4, 4}, "E5"}, {{8, 8}, "I9"},
                  {{2, 6}, "G3"}, {{8, 4}, "E9"}, {{0, 4}, "E1"}};
    for (const auto& l : labels)
        EXPECT_EQ(l.cell.GetLabel(), l.pszLabel);
}

// The tables behind the engine's loops must describe exactly the board above.
TEST(Coord, BoardTablesMatchTheBoard)
{
    const CBoardGeometry& board = BoardGeometry();
    int nCell = 0;
    for (int y = 0; y < MAX_WIDTH; ++y)
        for (int x = 0; x < MAX_WIDTH; ++x) {
            if (!IsValidCell(x, y)) {
                EXPECT_EQ(board.m_nCellAt[y][x], CBoardGeometry::NO_CELL);
                continue;
            }
            // Cells are numbered row by row, skipping invalid ones: row 0 takes 0 to 4, so (0, 1)
            // is 5 and (4, 4) is 30.
            ASSERT_EQ(board.m_nCellAt[y][x], nCell);
            EXPECT_EQ(board.m_Coord[nCell], CCoord(x, y));
            EXPECT_EQ(board.m_nTile[nCell], TileOwner(x, y));
            for (int d = 0; d < 6; ++d) {
                int k = 0;
                for (CCoord c(x + g_Directions[d].x, y + g_Directions[d].y); IsValidCell(c);
                     c = CCoord(c.x + g_Directions[d].x, c.y + g_Directions[d].y), ++k) {
                    // Keeps the read of m_nRay within the recorded ray; the check after the loop
                    // catches a recorded ray that is too long.
                    ASSERT_LT(k, board.m_nRayLength[nCell][d]);
                    EXPECT_EQ(board.m_Coord[board.m_nRay[nCell][d][k]], c);
                }
                EXPECT_EQ(board.m_nRayLength[nCell][d], k);
            }
            ++nCell;
        }
    EXPECT_EQ(nCell, CBoardGeometry::CELLS);
}

}  // namespace
