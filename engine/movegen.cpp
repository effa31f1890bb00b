// The rules: which slides are legal (the most captures wins), their expansion into complete
// turns with every bunny drop, and playing a turn on a position.
#include <algorithm>
#include <bit>
#include <cstdint>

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

namespace {

constexpr std::uint64_t Bit(int nCell) { return std::uint64_t{1} << nCell; }

// A piece and the cells it can slide to in each direction.
struct CRuns
{
    int m_nFrom;
    std::uint64_t m_nCells[6];
};

}  // namespace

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
    const std::uint64_t nCounted =
        bForeign ? ~(m_nCells[PLAYER_NONE] | m_nCells[nPlayer]) : m_nCells[nPlayer];
    return CountCellsNear(nCell, nCounted);
}

int CState::CountCellsNear(int nCell, std::uint64_t nCells)
{
    return CountCells(BoardGeometry().m_nNearCells[nCell] & nCells);
}

int CState::GenerateMoves(int nPlayer, bool bDrops)
{
    m_Moves.clear();
    const CBoardGeometry& board = BoardGeometry();
    const std::uint64_t nPieces = ~m_nCells[PLAYER_NONE];
    // The cells each of the player's pieces can slide to, in order of the pieces.
    CRuns runs[CBoardGeometry::CELLS];
    int nRuns = 0;
    std::uint64_t nReached = 0;
    for (std::uint64_t nOwn = m_nCells[nPlayer]; nOwn != 0; nOwn &= nOwn - 1, ++nRuns) {
        runs[nRuns].m_nFrom = std::countr_zero(nOwn);
        for (int d = 0; d < 6; ++d) {
            runs[nRuns].m_nCells[d] = board.GetRun(runs[nRuns].m_nFrom, d, nPieces);
            nReached |= runs[nRuns].m_nCells[d];
        }
    }
    // Of those, the foreign cells where a landing captures the most.
    const std::uint64_t nForeign = nPieces & ~m_nCells[nPlayer];
    int nMax = 0;
    std::uint64_t nBest = 0;
    for (std::uint64_t n = nReached & ~board.m_nTileCells[nPlayer]; n != 0; n &= n - 1) {
        const int c = std::countr_zero(n);
        const int nCaptures = CountCellsNear(c, nForeign);
        if (nCaptures > nMax) {
            nMax = nCaptures;
            nBest = 0;
        }
        if (nCaptures == nMax)
            nBest |= Bit(c);
    }
    // Slides by start cell, then direction, then distance; with drops, each slide's turns by
    // drop cell in row-major order.
    if (bDrops) {
        int nSlides = 0;
        for (int i = 0; i < nRuns; ++i)
            for (std::uint64_t nCells : runs[i].m_nCells)
                if ((nCells & nBest) != 0)
                    nSlides += CountCells(nCells & nBest);
        const int nDrops = CountCells(m_nCells[PLAYER_NONE]) + nMax;
        m_Moves.reserve(static_cast<std::size_t>(nSlides) * static_cast<std::size_t>(nDrops));
    }
    for (int i = 0; i < nRuns; ++i)
        for (int d = 0; d < 6; ++d) {
            std::uint64_t nTargets = runs[i].m_nCells[d] & nBest;
            for (const int* pRay = board.m_nRay[runs[i].m_nFrom][d]; nTargets != 0; ++pRay) {
                if ((nTargets & Bit(*pRay)) == 0)
                    continue;
                nTargets &= ~Bit(*pRay);
                // (A slide is put together where it is kept: copying a record just written
                // field by field would wait for the writes.)
                CMove slide;
                CMove& move = bDrops ? slide : m_Moves.emplace_back();
                move.SetPlayer(nPlayer);
                move.SetFrom(board.m_Coord[runs[i].m_nFrom]);
                move.SetTo(board.m_Coord[*pRay]);
                move.SetCaptures(nMax);
                move.SetCandidate(board.m_nTile[*pRay]);
                if (bDrops)
                    AddDrops(slide);
            }
        }
    return static_cast<int>(m_Moves.size());
}

void CState::AddDrops(CMove move)
{
    // The slide empties its start cell and the captured ones and fills its landing cell.
    const CBoardGeometry& board = BoardGeometry();
    const int nPlayer = move.GetPlayer();
    const int nTo = board.GetCell(move.GetTo());
    const std::uint64_t nCaptured =
        board.m_nNearCells[nTo] & ~(m_nCells[PLAYER_NONE] | m_nCells[nPlayer]);
    // The slide wins when it takes an opponent's last piece; the mover always keeps some.
    bool bWins = false;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        bWins = bWins || (m_nCells[p] & ~nCaptured) == 0;
    move.SetWinner(bWins);
    move.SetBunny(OtherPlayer(nPlayer, move.GetCandidate()));
    const CMove turn = move;
    std::uint64_t nAfter =
        (m_nCells[PLAYER_NONE] | Bit(board.GetCell(move.GetFrom())) | nCaptured) & ~Bit(nTo);
    for (; nAfter != 0; nAfter &= nAfter - 1)
        m_Moves.emplace_back(turn).SetDrop(board.m_Coord[std::countr_zero(nAfter)]);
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
        const int nTo = board.GetCell(move.GetTo());
        SetContent(board.GetCell(move.GetFrom()), 0);
        SetContent(nTo, move.GetPlayer());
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
        SetContent(BoardGeometry().GetCell(move.GetDrop()), move.GetBunny());
        Recount();
    }
    m_nPlayer = move.GetCandidate();
}
