#include "reachmap.h"

#include "state.h"

namespace {

// The cells from nCell along direction d up to the first of the stops, that one included.
CCellSet RunTo(int nCell, int d, CCellSet stops)
{
    // Cells are numbered row by row, so directions 2, 3 and 4 lead to higher numbers and the
    // nearest stop is the lowest cell; the other three lead to lower numbers.
    const CCellSet ray = BoardGeometry().m_RayCells[nCell][d];
    const CCellSet stopped = ray & stops;
    return ray & (d >= 2 && d <= 4 ? stopped.UpToFirst() : stopped.FromLast());
}

}  // namespace

CReachMap::CTally::CTally(const CReachMap& map, int nNext, int nPlayer) : CTally(map)
{
    Count(nNext, nPlayer);
}

void CReachMap::CTally::Count(int nNext, int nPlayer)
{
    m_nNext = nNext;
    m_nPlayer = nPlayer;
    m_Mine = nPlayer >= PLAYER_RED && nPlayer <= PLAYER_BLUE ? BoardGeometry().m_TileCells[nPlayer]
                                                             : CCellSet();
}

[[gnu::always_inline]] inline CReachMap::CSurvey
CReachMap::CTally::SurveyOf(CCellSet empty, const CCellSet reached[4],
                            const CCellCounts near[4]) const
{
    // A player lands on the empty cells it reaches, but for those of its own tile colour.
    const CBoardGeometry& board = BoardGeometry();
    CCellSet lands[4] = {};
    for (int q = PLAYER_RED; q <= PLAYER_BLUE; ++q)
        lands[q] = reached[q] & empty & ~board.m_TileCells[q];
    CSurvey survey{};
    // A landing by either opponent of p would capture p's pieces next to the cell.
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        CCellSet cells = lands[p % 3 + 1] | lands[(p + 1) % 3 + 1];
        survey.m_nExposed[p] = near[p].GetHighest(cells);
    }
    // The next player's landing captures the pieces of the other two next to it.
    if (m_nNext >= PLAYER_RED && m_nNext <= PLAYER_BLUE) {
        CCellSet best = lands[m_nNext];
        const CCellCounts foreign = near[m_nNext % 3 + 1] + near[(m_nNext + 1) % 3 + 1];
        survey.m_nBest = foreign.GetHighest(best);
        survey.m_nCount = best.Count();
        survey.m_nMine = (best & m_Mine).Count();
    }
    return survey;
}

CReachMap::CSurvey CReachMap::CTally::GetSurvey() const
{
    const CReachMap& map = *m_pMap;
    CCellSet reached[4] = {};
    for (int q = PLAYER_RED; q <= PLAYER_BLUE; ++q)
        for (int d = 0; d < 6; ++d)
            reached[q] |= map.m_Seen[d][q];
    return SurveyOf(map.m_Cells[PLAYER_NONE], reached, map.m_Near);
}

CReachMap::CSurvey CReachMap::CTally::SurveyWithPiece(int nCell, int nContent) const
{
    // The cells on the lines from the cell, up to the first piece, now see the new piece where
    // they saw what stood there or lay beyond it; its neighbours have one more piece of the
    // content next to them (and one less of the piece it replaces).
    const CReachMap& map = *m_pMap;
    const int nOld = map.GetCell(nCell);
    if (nOld == nContent)
        return GetSurvey();
    const CCellSet cell = CCellSet::Of(nCell);
    const CCellSet pieces = ~map.m_Cells[PLAYER_NONE] | cell;
    CCellSet reached[4] = {};
    CCellSet seeing{};
    for (int d = 0; d < 6; ++d) {
        const CCellSet run = RunTo(nCell, d, pieces);
        const int back = OppositeDirection(d);
        seeing |= run;
        for (int q = PLAYER_RED; q <= PLAYER_BLUE; ++q)
            reached[q] |= map.m_Seen[back][q] & ~run;
    }
    reached[nContent] |= seeing;
    CCellCounts near[4] = {map.m_Near[0], map.m_Near[1], map.m_Near[2], map.m_Near[3]};
    const CCellSet neighbours = BoardGeometry().m_NearCells[nCell];
    if (nOld != PLAYER_NONE)
        near[nOld].Take(neighbours);
    near[nContent].Add(neighbours);
    return SurveyOf(map.m_Cells[PLAYER_NONE] & ~cell, reached, near);
}

CReachMap::CReachMap(const CState& state) : m_Cells{}, m_Seen{}, m_Near{}
{
    // Along direction d, a piece is the first one seen from the cells of its run the opposite
    // way, up to the next piece and including it.
    const CBoardGeometry& board = BoardGeometry();
    CCellSet pieces{};
    for (int v = PLAYER_RED; v <= PLAYER_BLUE; ++v) {
        m_Cells[v] = state.GetCells(v);
        pieces |= m_Cells[v];
    }
    m_Cells[PLAYER_NONE] = CBoardGeometry::ALL_CELLS & ~pieces;
    for (int v = PLAYER_RED; v <= PLAYER_BLUE; ++v)
        for (int c : m_Cells[v]) {
            m_Near[v].Add(board.m_NearCells[c]);
            for (int d = 0; d < 6; ++d)
                m_Seen[d][v] |= RunTo(c, OppositeDirection(d), pieces);
        }
    for (CCellSet(&seen)[4] : m_Seen)
        seen[PLAYER_NONE] = CBoardGeometry::ALL_CELLS & ~(seen[1] | seen[2] | seen[3]);
}

int CReachMap::GetCell(int nCell) const
{
    int nContent = PLAYER_NONE;
    for (int v = PLAYER_RED; v <= PLAYER_BLUE; ++v)
        if (m_Cells[v].Contains(nCell))
            nContent = v;
    return nContent;
}

int CReachMap::GetSeen(int nCell, int d) const
{
    int nContent = PLAYER_NONE;
    for (int v = PLAYER_RED; v <= PLAYER_BLUE; ++v)
        if (m_Seen[d][v].Contains(nCell))
            nContent = v;
    return nContent;
}

void CReachMap::SetCell(int nCell, int nContent)
{
    const int nOld = GetCell(nCell);
    if (nOld == nContent)
        return;
    const CCellSet cell = CCellSet::Of(nCell);
    m_Cells[nOld] &= ~cell;
    m_Cells[nContent] |= cell;
    const CCellSet neighbours = BoardGeometry().m_NearCells[nCell];
    if (nOld != PLAYER_NONE)
        m_Near[nOld].Take(neighbours);
    if (nContent != PLAYER_NONE)
        m_Near[nContent].Add(neighbours);
    // The cells on each line from the cell up to the first piece, that one included, look back
    // towards it: they now see the new piece, or, once it is gone, whatever lies beyond it.
    const CCellSet pieces = ~m_Cells[PLAYER_NONE];
    for (int d = 0; d < 6; ++d) {
        const CCellSet run = RunTo(nCell, d, pieces);
        const int back = OppositeDirection(d);
        const int nSeen = nContent != PLAYER_NONE ? nContent : GetSeen(nCell, back);
        for (CCellSet& seen : m_Seen[back])
            seen &= ~run;
        m_Seen[back][nSeen] |= run;
    }
}
