// The rules: which slides are legal (the most captures wins), their expansion into complete
// turns with every bunny drop, and playing a turn on a position.
#include <algorithm>

#include "cellcounts.h"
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

// A piece and the cells it can slide to in each direction, and in all six.
struct CRuns
{
    int m_nFrom;
    CCellSet m_Cells[6];
    CCellSet m_Reach;
};

// The legal slides of a position: the runs of each of the player's pieces, in order of the
// pieces, and the landing cells among them that capture the most, m_nMax pieces.
struct CSlides
{
    CRuns m_Runs[CBoardGeometry::CELLS];
    int m_nRuns = 0;
    int m_nMax = 0;
    CCellSet m_Best{};

    // The legal slides of a run, and of a piece.
    CCellSet GetTargets(int nRun, int d) const { return m_Runs[nRun].m_Cells[d] & m_Best; }
    int CountTargets(int nRun) const { return (m_Runs[nRun].m_Reach & m_Best).Count(); }
    int Count() const
    {
        int nSlides = 0;
        for (int i = 0; i < m_nRuns; ++i)
            nSlides += CountTargets(i);
        return nSlides;
    }
};

// The slides of the player's pieces given the board's cells by content (as CState keeps them).
void FindSlides(const CCellSet cells[4], int nPlayer, CSlides& slides)
{
    const CBoardGeometry& board = BoardGeometry();
    const CCellSet pieces = ~cells[PLAYER_NONE];
    CCellSet reached{};
    for (int nFrom : cells[nPlayer]) {
        CRuns& runs = slides.m_Runs[slides.m_nRuns++];
        runs.m_nFrom = nFrom;
        runs.m_Reach = {};
        for (int d = 0; d < 6; ++d) {
            runs.m_Cells[d] = board.GetRun(nFrom, d, pieces);
            runs.m_Reach |= runs.m_Cells[d];
        }
        reached |= runs.m_Reach;
    }
    // The foreign neighbours of every cell counted at once, in three bit planes (a count is at
    // most six); then the landing cells that hold the highest count.
    CCellCounts captures;
    for (int nForeign : pieces & ~cells[nPlayer] & CBoardGeometry::ALL_CELLS)
        captures.Add(board.m_NearCells[nForeign]);
    CCellSet best = reached & ~board.m_TileCells[nPlayer];
    slides.m_nMax = captures.GetHighest(best);
    slides.m_Best = best;
}

// The slide from one cell to another that captures nCaptures pieces.
void SetSlide(CMove& move, int nPlayer, int nFrom, int nTo, int nCaptures)
{
    const CBoardGeometry& board = BoardGeometry();
    move.SetPlayer(nPlayer);
    move.SetFrom(board.m_Coord[nFrom]);
    move.SetTo(board.m_Coord[nTo]);
    move.SetCaptures(nCaptures);
    move.SetCandidate(board.m_nTile[nTo]);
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
    CSlides slides;
    FindSlides(m_Cells, nPlayer, slides);
    // Slides by start cell, then direction, then distance; with drops, each slide's turns by
    // drop cell in row-major order.
    m_Moves.reserve(static_cast<std::size_t>(slides.Count()) *
                    static_cast<std::size_t>(bDrops ? CountDrops(slides.m_nMax) : 1));
    for (int i = 0; i < slides.m_nRuns; ++i)
        for (int d = 0; d < 6; ++d) {
            const int nFrom = slides.m_Runs[i].m_nFrom;
            CCellSet targets = slides.GetTargets(i, d);
            for (const int* pRay = board.m_nRay[nFrom][d]; !targets.IsEmpty(); ++pRay) {
                if (!targets.Contains(*pRay))
                    continue;
                targets &= ~CCellSet::Of(*pRay);
                // (A slide is put together where it is kept: copying a record just written
                // field by field would wait for the writes.)
                CMove slide;
                SetSlide(bDrops ? slide : m_Moves.emplace_back(), nPlayer, nFrom, *pRay,
                         slides.m_nMax);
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
    // (Copied from a record of its own, which nothing else can reach, it stays in registers.)
    const CMove turn = slide;
    for (int c : after)
        m_Moves.emplace_back(turn).SetDrop(board.m_Coord[c]);
}

bool CState::ChooseRandomTurn(int nPlayer, CRandom& random, CMove& move) const
{
    // The draw picks the turn of the list of every complete turn that it would pick there, without
    // the list: each slide has as many turns as there are drop cells, so the draw's number names
    // a slide and one of its drop cells, in the list's order.
    move.Reset();
    CSlides slides;
    FindSlides(m_Cells, nPlayer, slides);
    const int nSlides = slides.Count();
    if (nSlides < 1)
        return false;
    const CBoardGeometry& board = BoardGeometry();
    const int nDrops = CountDrops(slides.m_nMax);
    const int nTurn = random.Next() % (nSlides * nDrops);
    int nSlide = nTurn / nDrops;
    for (int i = 0;; ++i) {
        if (const int nTargets = slides.CountTargets(i); nSlide >= nTargets) {
            nSlide -= nTargets;
            continue;
        }
        for (int d = 0; d < 6; ++d) {
            const CCellSet targets = slides.GetTargets(i, d);
            if (targets.IsEmpty())
                continue;
            if (const int nTargets = targets.Count(); nSlide >= nTargets) {
                nSlide -= nTargets;
                continue;
            }
            const int nFrom = slides.m_Runs[i].m_nFrom;
            // The run's targets in the order of the list: the nearest first.
            const int* pRay = board.m_nRay[nFrom][d];
            while (!targets.Contains(*pRay) || nSlide-- > 0)
                ++pRay;
            SetSlide(move, nPlayer, nFrom, *pRay, slides.m_nMax);
            move.SetDrop(board.m_Coord[CompleteSlide(move).GetNth(nTurn % nDrops)]);
            return true;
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
        const int nPlayer = move.GetPlayer();
        const int nTo = board.GetCell(move.GetTo());
        SetContent(board.GetCell(move.GetFrom()), 0);
        SetContent(nTo, nPlayer);
        // Whatever stands next to the landing cell and is not the mover's is taken.
        const CCellSet own = nPlayer >= 0 && nPlayer < 4 ? m_Cells[nPlayer] : CCellSet();
        const CCellSet captured = board.m_NearCells[nTo] & ~(m_Cells[PLAYER_NONE] | own);
        for (int c : captured)
            m_nCell[board.m_Coord[c].y][board.m_Coord[c].x] = 0;
        for (CCellSet& cells : m_Cells)
            cells &= ~captured;
        m_Cells[PLAYER_NONE] |= captured;
        move.SetCaptures(captured.Count());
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
