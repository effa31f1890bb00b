// The rules: which slides are legal (the most captures wins), their expansion into complete
// turns with every bunny drop, and playing a turn on a position.
#include <algorithm>

#include "geometry.h"
#include "random.h"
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

// A piece and the cells it can slide to in each direction.
struct CRuns
{
    int m_nFrom;
    CCellSet m_Cells[6];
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
    const CCellSet counted =
        bForeign ? ~(m_Cells[PLAYER_NONE] | m_Cells[nPlayer]) : m_Cells[nPlayer];
    return CountCellsNear(nCell, counted);
}

int CState::CountCellsNear(int nCell, CCellSet cells)
{
    return (BoardGeometry().m_NearCells[nCell] & cells).Count();
}

int CState::GenerateMoves(int nPlayer, bool bDrops)
{
    m_Moves.clear();
    const CBoardGeometry& board = BoardGeometry();
    const CCellSet pieces = ~m_Cells[PLAYER_NONE];
    // The cells each of the player's pieces can slide to, in order of the pieces.
    CRuns runs[CBoardGeometry::CELLS];
    int nRuns = 0;
    CCellSet reached{};
    for (int nFrom : m_Cells[nPlayer]) {
        runs[nRuns].m_nFrom = nFrom;
        for (int d = 0; d < 6; ++d) {
            runs[nRuns].m_Cells[d] = board.GetRun(nFrom, d, pieces);
            reached |= runs[nRuns].m_Cells[d];
        }
        ++nRuns;
    }
    // Of those, the foreign cells where a landing captures the most.
    const CCellSet foreign = pieces & ~m_Cells[nPlayer];
    int nMax = 0;
    CCellSet best{};
    for (int c : reached & ~board.m_TileCells[nPlayer]) {
        const int nCaptures = CountCellsNear(c, foreign);
        if (nCaptures > nMax) {
            nMax = nCaptures;
            best = {};
        }
        if (nCaptures == nMax)
            best |= CCellSet::Of(c);
    }
    // Slides by start cell, then direction, then distance; with drops, each slide's turns by
    // drop cell in row-major order.
    int nSlides = 0;
    for (int i = 0; i < nRuns; ++i)
        for (CCellSet cells : runs[i].m_Cells)
            if (!(cells & best).IsEmpty())
                nSlides += (cells & best).Count();
    m_Moves.reserve(static_cast<std::size_t>(nSlides) *
                    static_cast<std::size_t>(bDrops ? CountDrops(nMax) : 1));
    for (int i = 0; i < nRuns; ++i)
        for (int d = 0; d < 6; ++d) {
            CCellSet targets = runs[i].m_Cells[d] & best;
            for (const int* pRay = board.m_nRay[runs[i].m_nFrom][d]; !targets.IsEmpty(); ++pRay) {
                if (!targets.Contains(*pRay))
                    continue;
                targets &= ~CCellSet::Of(*pRay);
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

CCellSet CState::CompleteSlide(CMove& slide) const
{
    // The slide empties its start cell and the captured ones and fills its landing cell.
    const CBoardGeometry& board = BoardGeometry();
    const int nPlayer = slide.GetPlayer();
    const int nTo = board.GetCell(slide.GetTo());
    const CCellSet captured = board.m_NearCells[nTo] & ~(m_Cells[PLAYER_NONE] | m_Cells[nPlayer]);
    // The slide wins when it takes an opponent's last piece; the mover always keeps some.
    bool bWins = false;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        bWins = bWins || (m_Cells[p] & ~captured).IsEmpty();
    slide.SetWinner(bWins);
    slide.SetBunny(OtherPlayer(nPlayer, slide.GetCandidate()));
    return (m_Cells[PLAYER_NONE] | CCellSet::Of(board.GetCell(slide.GetFrom())) | captured) &
           ~CCellSet::Of(nTo);
}

void CState::AddDrops(CMove slide)
{
    const CCellSet after = CompleteSlide(slide);
    const CBoardGeometry& board = BoardGeometry();
    for (int c : after)
        m_Moves.emplace_back(slide).SetDrop(board.m_Coord[c]);
}

bool CState::ChooseRandomTurn(int nPlayer, CRandom& random, CMove& move)
{
    // The draw picks the same turn of the same list of every complete turn, without the list:
    // each slide has as many turns as there are drop cells, so the draw's number names a slide
    // and one of its drop cells (in the list's order).
    move.Reset();
    const int nSlides = GenerateMoves(nPlayer, false);
    if (nSlides < 1)
        return false;
    const int nDrops = CountDrops(m_Moves[0].GetCaptures());
    const int nTurn = random.Next() % (nSlides * nDrops);
    move = m_Moves[nTurn / nDrops];
    CCellSet after = CompleteSlide(move);
    for (int i = nTurn % nDrops; i > 0; --i)
        after = after.WithoutFirst();
    move.SetDrop(BoardGeometry().m_Coord[after.First()]);
    return true;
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
