#pragma once

#include <bit>
#include <cstdint>

#include "coord.h"

// The board: a hexagon of BOARD_SIZE cells along each side, inside a grid of MAX_WIDTH x MAX_WIDTH
// cells that every per-cell store uses. The only board a game is played on; loading refuses any
// other size.
constexpr int BOARD_SIZE = 5;
constexpr int MAX_WIDTH = 2 * BOARD_SIZE - 1;

// True when (x, y) lies on the hexagonal board.
constexpr bool IsValidCell(int x, int y)
{
    return x >= 0 && x < MAX_WIDTH && y >= 0 && y < MAX_WIDTH && x - y < BOARD_SIZE &&
           y - x < BOARD_SIZE;
}
constexpr bool IsValidCell(const CCoord& c) { return IsValidCell(c.x, c.y); }

// The cells of the board numbered 0 to 60 in row-major order (y outer, x inner), with their tile
// colours and the straight lines from each cell: the tables behind the engine's inner loops.
struct CBoardGeometry
{
    static constexpr int CELLS = 61;
    static constexpr int NO_CELL = -1;
    // The longest line from a cell to the edge.
    static constexpr int MAX_RAY = MAX_WIDTH - 1;
    // Sets of cells are words with bit c for cell number c.
    static constexpr std::uint64_t ALL_CELLS = (std::uint64_t{1} << CELLS) - 1;

    CCoord m_Coord[CELLS];
    // The number of the cell (x, y), NO_CELL off the board.
    int m_nCellAt[MAX_WIDTH][MAX_WIDTH];
    int m_nTile[CELLS];
    // For each cell and direction, the board cells along that line, nearest first.
    int m_nRay[CELLS][6][MAX_RAY];
    int m_nRayLength[CELLS][6];
    // The same lines as sets of cells, and the cells next to each cell.
    std::uint64_t m_nRayCells[CELLS][6];
    std::uint64_t m_nNearCells[CELLS];
    // The cells of each tile colour (index 1 to 3).
    std::uint64_t m_nTileCells[4];

    int GetCell(const CCoord& c) const { return m_nCellAt[c.y][c.x]; }
    // The cells from nCell in direction d up to the first of the cells given (not included).
    std::uint64_t GetRun(int nCell, int d, std::uint64_t nStops) const;
    // The neighbour in direction d, or NO_CELL at the edge.
    int GetNeighbour(int nCell, int d) const
    {
        return m_nRayLength[nCell][d] > 0 ? m_nRay[nCell][d][0] : NO_CELL;
    }
};

// The number of cells in a set (the bits of a word, counted without needing a popcount
// instruction, which the baseline processor lacks).
constexpr int CountCells(std::uint64_t n)
{
    n -= n >> 1 & 0x5555555555555555u;
    n = (n & 0x3333333333333333u) + (n >> 2 & 0x3333333333333333u);
    n = (n + (n >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((n * 0x0101010101010101u) >> 56);
}

// The direction that leads back: d + 3 modulo 6.
constexpr int OppositeDirection(int d) { return (d + 3) % 6; }

namespace detail {

constexpr CBoardGeometry BuildBoardGeometry()
{
    CBoardGeometry board{};
    int nCells = 0;
    for (int y = 0; y < MAX_WIDTH; ++y)
        for (int x = 0; x < MAX_WIDTH; ++x) {
            board.m_nCellAt[y][x] = IsValidCell(x, y) ? nCells : CBoardGeometry::NO_CELL;
            if (IsValidCell(x, y)) {
                board.m_Coord[nCells] = CCoord(x, y);
                board.m_nTile[nCells] = TileOwner(x, y);
                board.m_nTileCells[TileOwner(x, y)] |= std::uint64_t{1} << nCells;
                ++nCells;
            }
        }
    for (int c = 0; c < CBoardGeometry::CELLS; ++c)
        for (int d = 0; d < 6; ++d) {
            int nLength = 0;
            for (int k = 1; k < MAX_WIDTH; ++k) {
                const int x = board.m_Coord[c].x + k * g_Directions[d].x;
                const int y = board.m_Coord[c].y + k * g_Directions[d].y;
                if (!IsValidCell(x, y))
                    break;
                board.m_nRay[c][d][nLength++] = board.m_nCellAt[y][x];
                board.m_nRayCells[c][d] |= std::uint64_t{1} << board.m_nCellAt[y][x];
            }
            board.m_nRayLength[c][d] = nLength;
            if (nLength > 0)
                board.m_nNearCells[c] |= std::uint64_t{1} << board.m_nRay[c][d][0];
        }
    return board;
}

}  // namespace detail

inline const CBoardGeometry& BoardGeometry()
{
    static constexpr CBoardGeometry board = detail::BuildBoardGeometry();
    return board;
}

inline std::uint64_t CBoardGeometry::GetRun(int nCell, int d, std::uint64_t nStops) const
{
    // Cells are numbered row by row, so directions 2, 3 and 4 lead to higher numbers and the
    // nearest stop is the lowest bit; the other three lead to lower numbers.
    const std::uint64_t nRay = m_nRayCells[nCell][d];
    const std::uint64_t nStopped = nRay & nStops;
    if (nStopped == 0)
        return nRay;
    const int nStop =
        d >= 2 && d <= 4 ? std::countr_zero(nStopped) : 63 - std::countl_zero(nStopped);
    return nRay & ~m_nRayCells[nStop][d] & ~(std::uint64_t{1} << nStop);
}
