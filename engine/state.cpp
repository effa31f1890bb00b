/*
 * Holds a position twice, as a square grid of contents and as one set of board cells per content,
 * and keeps the two in step. Single-cell writes go through SetContent, which updates both; bulk
 * writes to the grid, in SetUp and on loading, are followed by SortCells, which rebuilds the sets
 * from it. The piece counts are a third record that SetCell and SetContent leave alone, so their
 * callers must run Recount or adjust the counts themselves.
 */
#include "state.h"

#include <algorithm>

#include "engine/archive.h"
#include "geometry.h"

CState::CState()
    : m_nPlayer(0),
      m_nCell{},
      m_Cells{CBoardGeometry::ALL_CELLS, {}, {}, {}},
      m_nCount{}
{
}

CState::CState(const CState& other) : CState() { *this = other; }

CState& CState::operator=(const CState& other)
{
    if (this != &other) {
        // The listed turns belong to the position being overwritten, so they go; the
        // self-assignment test above keeps a state from losing its own list.
        m_Moves.clear();
        std::copy(&other.m_nCell[0][0], &other.m_nCell[0][0] + MAX_WIDTH * MAX_WIDTH,
                  &m_nCell[0][0]);
        std::copy(other.m_Cells, other.m_Cells + 4, m_Cells);
        std::copy(other.m_nCount, other.m_nCount + 4, m_nCount);
        m_nPlayer = other.m_nPlayer;
    }
    return *this;
}

bool CState::IsSamePosition(const CState& other) const
{
    return m_nPlayer == other.m_nPlayer && std::equal(m_nCount, m_nCount + 4, other.m_nCount) &&
           std::equal(&m_nCell[0][0], &m_nCell[0][0] + MAX_WIDTH * MAX_WIDTH, &other.m_nCell[0][0]);
}

void CState::SetUp()
{
    // Each player's nine pieces fill the 3 x 3 rhombus at one corner of the hexagon.
    static const CCoord start[3][9] = {
        {{0, 2}, {0, 3}, {0, 4}, {1, 3}, {1, 4}, {1, 5}, {2, 4}, {2, 5}, {2, 6}},
        {{2, 0}, {3, 0}, {4, 0}, {3, 1}, {4, 1}, {5, 1}, {4, 2}, {5, 2}, {6, 2}},
        {{6, 6}, {7, 6}, {8, 6}, {6, 7}, {7, 7}, {8, 7}, {6, 8}, {7, 8}, {8, 8}},
    };
    for (auto& row : m_nCell)
        std::fill(std::begin(row), std::end(row), 0);
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        for (const CCoord& c : start[p - 1])
            m_nCell[c.y][c.x] = p;
    // Recount reads the sets, so they must be sorted from the new grid first.
    SortCells();
    Recount();
    m_nPlayer = PLAYER_RED;
    m_Moves.clear();
}

void CState::Recount()
{
    for (int v = 0; v < 4; ++v)
        m_nCount[v] = m_Cells[v].Count();
}

void CState::SetCell(const CCoord& c, int nContent)
{
    m_nCell[c.y][c.x] = nContent;
    // A grid square off the hexagon has no cell number, so only the grid takes the content.
    if (const int nCell = BoardGeometry().GetCell(c); nCell != CBoardGeometry::NO_CELL)
        SetContent(nCell, nContent);
}

void CState::SetContent(int nCell, int nContent)
{
    const CCoord& c = BoardGeometry().m_Coord[nCell];
    m_nCell[c.y][c.x] = nContent;
    const CCellSet cell = CCellSet::Of(nCell);
    for (CCellSet& cells : m_Cells)
        cells &= ~cell;
    if (nContent >= 0 && nContent < 4)
        m_Cells[nContent] |= cell;
}

void CState::SortCells()
{
    std::fill(m_Cells, m_Cells + 4, CCellSet());
    for (int c = 0; c < CBoardGeometry::CELLS; ++c)
        if (const int v = GetContent(c); v >= 0 && v < 4)
            m_Cells[v] |= CCellSet::Of(c);
}

int CState::GetWinner(const int nCount[4], int nPlayer)
{
    const int r = nCount[PLAYER_RED], g = nCount[PLAYER_GREEN], b = nCount[PLAYER_BLUE];
    auto better = [nPlayer](int nFirst, int nCountFirst, int nSecond, int nCountSecond) {
        if (nCountFirst > nCountSecond)
            return nFirst;
        return nCountFirst < nCountSecond ? nSecond : nPlayer;
    };
    // With counts 0, 5 and 5 for Red, Green and Blue the tie goes to nPlayer; with 0, 0 and 4 this
    // first test already gives Blue.
    if (r == 0)
        return better(PLAYER_GREEN, g, PLAYER_BLUE, b);
    if (g == 0)
        return better(PLAYER_RED, r, PLAYER_BLUE, b);
    if (b == 0)
        return better(PLAYER_RED, r, PLAYER_GREEN, g);
    return 0;
}

void CState::Eliminate(int nPlayer)
{
    for (int c = 0; c < CBoardGeometry::CELLS; ++c)
        if (GetContent(c) == nPlayer)
            SetContent(c, 0);
    m_nCount[nPlayer] = 0;
}

void CState::Serialize(CArchive& ar, int nWidth)
{
    ar.Exchange(m_nPlayer);
    const int w = std::min(nWidth, MAX_WIDTH);
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x)
            ar.Exchange(m_nCell[y][x]);
    for (int& nCount : m_nCount)
        ar.Exchange(nCount);
    // The sets are not in the archive, so loading rebuilds them from the grid; the counts stay as
    // read.
    if (!ar.IsStoring())
        SortCells();
}
