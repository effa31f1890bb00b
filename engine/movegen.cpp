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

constexpr std::uint64_t Bit(int nCell)
{
    return std::uint64_t{1} << nCell;
}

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
    for (int i = 0; i < nRuns; ++i)
        AddSlides(runs[i], nPlayer, nBest, nMax);
    if (bDrops)
        AddDrops(nMax);
    return static_cast<int>(m_Moves.size());
}

void CState::AddSlides(const CRuns& runs, int nPlayer, std::uint64_t nLandings, int nCaptures)
{
    // A piece passes over empty cells of any colour and lands on a foreign one; nearest first.
    const CBoardGeometry& board = BoardGeometry();
    const int* pRays = &board.m_nRay[runs.m_nFrom][0][0];
    for (int d = 0; d < 6; ++d) {
        std::uint64_t nTargets = runs.m_nCells[d] & nLandings;
        for (const int* pRay = pRays + d * CBoardGeometry::MAX_RAY; nTargets != 0; ++pRay) {
            if ((nTargets & Bit(*pRay)) == 0)
                continue;
            nTargets &= ~Bit(*pRay);
            CMove move;
            move.SetPlayer(nPlayer);
            move.SetFrom(board.m_Coord[runs.m_nFrom]);
            move.SetTo(board.m_Coord[*pRay]);
            move.SetCaptures(nCaptures);
            move.SetCandidate(board.m_nTile[*pRay]);
            m_Moves.push_back(move);
        }
    }
}

void CState::AddDrops(int nCaptures)
{
    // Each slide empties its start cell and the captured ones and fills its landing cell; every
    // cell empty after it is one drop, in row-major order. Every slide takes nCaptures pieces
    // (its start cell is the mover's own, so it never counted), so each has as many drops, and
    // the turns of slide i fill places i * nDrops onwards: filled from the last slide back, no
    // slide is overwritten before it is read.
    const CBoardGeometry& board = BoardGeometry();
    const std::size_t nSlides = m_Moves.size();
    const auto nDrops = static_cast<std::size_t>(CountCells(m_nCells[PLAYER_NONE]) + nCaptures);
    m_Moves.resize(nSlides * nDrops);
    for (std::size_t i = nSlides; i-- > 0;) {
        CMove move = m_Moves[i];
        const int nPlayer = move.GetPlayer();
        const int nTo = board.GetCell(move.GetTo());
        std::uint64_t nCaptured = 0;
        for (int d = 0; d < 6; ++d)
            if (board.m_nRayLength[nTo][d] > 0)
                nCaptured |= Bit(board.m_nRay[nTo][d][0]);
        nCaptured &= ~(m_nCells[PLAYER_NONE] | m_nCells[nPlayer]);
        // The slide wins when it takes an opponent's last piece; the mover always keeps some.
        bool bWins = false;
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
            bWins = bWins || (m_nCells[p] & ~nCaptured) == 0;
        move.SetWinner(bWins);
        move.SetBunny(OtherPlayer(nPlayer, move.GetCandidate()));
        std::uint64_t nAfter =
            (m_nCells[PLAYER_NONE] | Bit(board.GetCell(move.GetFrom())) | nCaptured) & ~Bit(nTo);
        CMove* pTurn = &m_Moves[i * nDrops];
        for (; nAfter != 0; nAfter &= nAfter - 1) {
            move.SetDrop(board.m_Coord[std::countr_zero(nAfter)]);
            *pTurn++ = move;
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
