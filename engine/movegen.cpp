// The rules: which slides are legal (the most captures wins), their expansion into complete
// turns with every bunny drop, and playing a turn on a position.
#include <algorithm>

#include "geometry.h"
#include "state.h"

bool CState::CanReach(int x, int y, int nPlayer) const
{
    return CanReachCell(BoardGeometry().m_nCellAt[y][x], nPlayer);
}

int CState::CountNeighbours(int x, int y, int nPlayer, bool bForeign) const
{
    return CountNeighboursOf(BoardGeometry().m_nCellAt[y][x], nPlayer, bForeign);
}

bool CState::CanReachCell(int nCell, int nPlayer) const
{
    // Along each line from the cell the first piece decides: one of the player's can slide here.
    const CBoardGeometry& board = BoardGeometry();
    for (int d = 0; d < 6; ++d)
        for (int k = 0; k < board.m_nRayLength[nCell][d]; ++k) {
            const int v = GetContent(board.m_nRay[nCell][d][k]);
            if (v == nPlayer)
                return true;
            if (v != 0)
                break;
        }
    return false;
}

int CState::CountNeighboursOf(int nCell, int nPlayer, bool bForeign) const
{
    const CBoardGeometry& board = BoardGeometry();
    int n = 0;
    for (int d = 0; d < 6; ++d) {
        const int nNeighbour = board.GetNeighbour(nCell, d);
        if (nNeighbour == CBoardGeometry::NO_CELL)
            continue;
        const int v = GetContent(nNeighbour);
        if (v != 0 && (v != nPlayer) == bForeign)
            ++n;
    }
    return n;
}

int CState::GenerateMoves(int nPlayer, bool bDrops)
{
    m_Moves.clear();
    const CBoardGeometry& board = BoardGeometry();
    CaptureGrid grid = {};
    int nMax = 0;
    for (int c = 0; c < CBoardGeometry::CELLS; ++c)
        if (GetContent(c) == 0 && board.m_nTile[c] != nPlayer && CanReachCell(c, nPlayer)) {
            grid[c] = CountNeighboursOf(c, nPlayer, true);
            nMax = std::max(nMax, grid[c]);
        }
    for (int c = 0; c < CBoardGeometry::CELLS; ++c)
        if (GetContent(c) == nPlayer)
            AddSlides(c, nPlayer, grid, nMax);
    if (bDrops)
        AddDrops();
    return static_cast<int>(m_Moves.size());
}

void CState::AddSlides(int nCell, int nPlayer, const CaptureGrid& grid, int nMax)
{
    const CBoardGeometry& board = BoardGeometry();
    for (int d = 0; d < 6; ++d)
        for (int k = 0; k < board.m_nRayLength[nCell][d]; ++k) {
            // A piece passes over empty cells of any colour and lands on a foreign one.
            const int t = board.m_nRay[nCell][d][k];
            if (GetContent(t) != 0)
                break;
            if (board.m_nTile[t] != nPlayer && grid[t] == nMax) {
                CMove move;
                move.SetPlayer(nPlayer);
                move.SetFrom(board.m_Coord[nCell]);
                move.SetTo(board.m_Coord[t]);
                move.SetCaptures(nMax);
                move.SetCandidate(board.m_nTile[t]);
                m_Moves.push_back(move);
            }
        }
}

void CState::AddDrops()
{
    // Each slide is played once; every cell empty after it is one drop, in row-major order.
    const std::vector<CMove> slides(m_Moves);
    m_Moves.clear();
    // A slide empties its start cell and at most six captured ones and fills its landing cell.
    const int nDrops = std::clamp(m_nCount[0] + 7, 1, CBoardGeometry::CELLS);
    m_Moves.reserve(slides.size() * static_cast<std::size_t>(nDrops));
    for (CMove move : slides) {
        CState after(*this);
        after.Apply(move, true, false);
        move.SetBunny(OtherPlayer(move.GetPlayer(), move.GetCandidate()));
        for (int c = 0; c < CBoardGeometry::CELLS; ++c)
            if (after.GetContent(c) == 0) {
                move.SetDrop(BoardGeometry().m_Coord[c]);
                m_Moves.push_back(move);
            }
    }
}

bool CState::IsLegalMove(const CMove& move) const
{
    return std::find(m_Moves.begin(), m_Moves.end(), move) != m_Moves.end();
}

bool CState::HasMoveFrom(const CCoord& from) const
{
    return std::any_of(m_Moves.begin(), m_Moves.end(),
                       [&from](const CMove& m) { return m.GetFrom() == from; });
}

void CState::Apply(CMove& move, bool bMove, bool bDrop)
{
    if (bMove) {
        const CBoardGeometry& board = BoardGeometry();
        const CCoord& from = move.GetFrom();
        const CCoord& to = move.GetTo();
        m_nCell[from.y][from.x] = 0;
        m_nCell[to.y][to.x] = move.GetPlayer();
        const int nTo = board.GetCell(to);
        int nCaptures = 0;
        for (int d = 0; d < 6; ++d) {
            const int n = board.GetNeighbour(nTo, d);
            if (n == CBoardGeometry::NO_CELL)
                continue;
            if (GetContent(n) != 0 && GetContent(n) != move.GetPlayer()) {
                SetContent(n, 0);
                ++nCaptures;
            }
        }
        move.SetCaptures(nCaptures);
        Recount();
        if (GetWinner() != 0) {
            move.SetWinner(true);
            return;
        }
    }
    if (bDrop) {
        const CCoord& drop = move.GetDrop();
        m_nCell[drop.y][drop.x] = move.GetBunny();
        Recount();
    }
    m_nPlayer = move.GetCandidate();
}
