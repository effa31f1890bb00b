#pragma once

#include "cellset.h"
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
    static constexpr CCellSet ALL_CELLS = CCellSet::FirstCells(CELLS);

    CCoord m_Coord[CELLS];
    // The number of the cell (x, y), NO_CELL off the board.
    int m_nCellAt[MAX_WIDTH][MAX_WIDTH];
    int m_nTile[CELLS];
    // For each cell and direction, the board cells along that line, nearest first.
    int m_nRay[CELLS][6][MAX_RAY];
    int m_nRayLength[CELLS][6];
    // The same lines as sets of cells, and the cells next to each cell.
    CCellSet m_RayCells[CELLS][6];
    CCellSet m_NearCells[CELLS];
    // The cells of each tile colour (index 1 to 3).
    CCellSet m_TileCells[4];

    int GetCell(const CCoord& c) const { return m_nCellAt[c.y][c.x]; }
    // The cells from nCell in direction d up to the first of the cells given (not included).
    CCellSet GetRun(int nCell, int d, CCellSet stops) const;
    // The neighbour in direction d, or NO_CELL at the edge.
    int GetNeighbour(int nCell, int d) const
    {
        return m_nRayLength[nCell][d] > 0 ? m_nRay[nCell][d][0] : NO_CELL;
    }
};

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
                board.m_TileCells[TileOwner(x, y)] |= CCellSet::Of(nCells);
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
                board.m_RayCells[c][d] |= CCellSet::Of(board.m_nCellAt[y][x]);
            }
            board.m_nRayLength[c][d] = nLength;
            if (nLength > 0)
                board.m_NearCells[c] |= CCellSet::Of(board.m_nRay[c][d][0]);
        }
    return board;
}

}  // namespace detail

inline const CBoardGeometry& BoardGeometry()
{
    static constexpr CBoardGeometry board = detail::BuildBoardGeometry();
    return board;
}

inline CCellSet CBoardGeometry::GetRun(int nCell, int d, CCellSet stops) const
{
    // Cells are numbered row by row, so directions 2, 3 and 4 lead to higher numbers and the
    // nearest stop is the lowest cell; the other three lead to lower numbers.
    const CCellSet ray = m_RayCells[nCell][d];
    const CCellSet stopped = ray & stops;
    if (stopped.IsEmpty())
        return ray;
    const int nStop = d >= 2 && d <= 4 ? stopped.First() : stopped.Last();
    return ray & ~m_RayCells[nStop][d] & ~CCellSet::Of(nStop);
}
