#include "reachmap.h"

#include <bit>

#include "state.h"

namespace {

// The highest level counted in a word of per-level byte counts (0 also when none is counted).
int TopLevel(std::uint64_t nLevels)
{
    return nLevels == 0 ? 0 : (63 - std::countl_zero(nLevels)) / 8;
}

int CountAt(std::uint64_t nLevels, int nLevel)
{
    return static_cast<int>(nLevels >> (8 * nLevel) & 0xFF);
}

}  // namespace

void CReachMap::CCounts::Add(const CCounts& other)
{
    for (int i = 0; i < 5; ++i)
        m_nLevels[i] += other.m_nLevels[i];
}

void CReachMap::CCounts::Take(const CCounts& other)
{
    for (int i = 0; i < 5; ++i)
        m_nLevels[i] -= other.m_nLevels[i];
}

CReachMap::CTally::CTally(const CReachMap& map, int nNext, int nPlayer)
    : m_pMap(&map), m_nNext(nNext), m_nPlayer(nPlayer), m_Total{}
{
    const CBoardGeometry& board = BoardGeometry();
    for (int c = 0; c < CELLS; ++c) {
        m_Cell[c] = CountCell(map.m_nLanders[c], map.m_nNear[c], board.m_nTile[c]);
        m_Total.Add(m_Cell[c]);
    }
}

CReachMap::CCounts CReachMap::CTally::CountCell(unsigned nLanders, const std::int8_t nNear[4],
                                                int nTile) const
{
    CCounts counts;
    // A landing by either opponent of p would capture p's pieces next to the cell.
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        counts.m_nLevels[p] = static_cast<std::uint64_t>((nLanders & ~(1u << p)) != 0)
            << (8 * nNear[p]);
    const std::uint64_t nLands = nLanders >> m_nNext & 1u;
    const int nCaptures =
        nNear[PLAYER_RED] + nNear[PLAYER_GREEN] + nNear[PLAYER_BLUE] - nNear[m_nNext];
    counts.m_nLevels[0] = nLands << (8 * nCaptures);
    counts.m_nLevels[4] = nTile == m_nPlayer ? counts.m_nLevels[0] : 0;
    return counts;
}

CReachMap::CSurvey CReachMap::CTally::SurveyOf(const CCounts& counts) const
{
    CSurvey survey;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        survey.m_nExposed[p] = TopLevel(counts.m_nLevels[p]);
    survey.m_nExposed[0] = 0;
    survey.m_nBest = TopLevel(counts.m_nLevels[0]);
    survey.m_nCount = CountAt(counts.m_nLevels[0], survey.m_nBest);
    survey.m_nMine = CountAt(counts.m_nLevels[4], survey.m_nBest);
    return survey;
}

CReachMap::CSurvey CReachMap::CTally::SurveyWithPiece(int nCell, int nContent) const
{
    // The cell itself no longer counts; the empty cells on its lines, up to the first piece, now
    // see the new piece where they saw what lay beyond the cell, and its empty neighbours have one
    // more neighbour of that content. Nothing else changes.
    const CReachMap& map = *m_pMap;
    const CBoardGeometry& board = BoardGeometry();
    const int nOld = map.m_nContent[nCell];
    if (nOld == nContent)
        return GetSurvey();
    CCounts counts = m_Total;
    counts.Take(m_Cell[nCell]);
    for (int d = 0; d < 6; ++d) {
        const int nLength = board.m_nRayLength[nCell][d];
        if (nLength == 0 || map.m_nContent[board.m_nRay[nCell][d][0]] != 0)
            continue;
        const int* pRay = board.m_nRay[nCell][d];
        const int back = OppositeDirection(d);
        // What this line saw towards the cell; when that was the new content already, only the
        // neighbour changes.
        const bool bSeen = map.m_nFirst[pRay[0]][back] == nContent;
        for (int k = 0; k < nLength; ++k) {
            const int c = pRay[k];
            if (map.m_nContent[c] != 0 || (k > 0 && bSeen))
                break;
            const unsigned nLanders =
                bSeen ? map.m_nLanders[c] : map.GetLandersWith(c, back, nContent);
            if (k > 0 && nLanders == map.m_nLanders[c])
                continue;
            std::int8_t nNear[4] = {map.m_nNear[c][0], map.m_nNear[c][1], map.m_nNear[c][2],
                                    map.m_nNear[c][3]};
            if (k == 0) {
                --nNear[nOld];
                ++nNear[nContent];
            }
            counts.Take(m_Cell[c]);
            counts.Add(CountCell(nLanders, nNear, board.m_nTile[c]));
        }
    }
    return SurveyOf(counts);
}

CReachMap::CReachMap(const CState& state)
    : m_nContent{}, m_nFirst{}, m_nLanders{}, m_nSeenOnce{}, m_nNear{}
{
    const CBoardGeometry& board = BoardGeometry();
    for (int c = 0; c < CELLS; ++c)
        m_nContent[c] = static_cast<std::int8_t>(state.GetCell(board.m_Coord[c]));
    for (int c = 0; c < CELLS; ++c)
        for (int d = 0; d < 6; ++d) {
            const int* pRay = board.m_nRay[c][d];
            for (int k = 0; k < board.m_nRayLength[c][d]; ++k)
                if (m_nContent[pRay[k]] != 0) {
                    m_nFirst[c][d] = m_nContent[pRay[k]];
                    break;
                }
            if (board.m_nRayLength[c][d] > 0)
                ++m_nNear[c][m_nContent[pRay[0]]];
        }
    for (int c = 0; c < CELLS; ++c)
        UpdateLanders(c);
}

void CReachMap::SetCell(int nCell, int nContent)
{
    const int nOld = m_nContent[nCell];
    if (nOld == nContent)
        return;
    m_nContent[nCell] = static_cast<std::int8_t>(nContent);
    UpdateLanders(nCell);
    const CBoardGeometry& board = BoardGeometry();
    for (int d = 0; d < 6; ++d) {
        const int nLength = board.m_nRayLength[nCell][d];
        if (nLength == 0)
            continue;
        const int* pRay = board.m_nRay[nCell][d];
        --m_nNear[pRay[0]][nOld];
        ++m_nNear[pRay[0]][nContent];
        // The cells on this line up to the first piece (included) look back towards this cell:
        // they now see the new piece, or, once it is gone, whatever lies beyond it.
        const int back = OppositeDirection(d);
        const std::int8_t seen =
            nContent != 0 ? static_cast<std::int8_t>(nContent) : m_nFirst[nCell][back];
        for (int k = 0; k < nLength; ++k) {
            const int c = pRay[k];
            m_nFirst[c][back] = seen;
            UpdateLanders(c);
            if (m_nContent[c] != 0)
                break;
        }
    }
}

unsigned CReachMap::GetLandersWith(int nCell, int nSide, int nContent) const
{
    // The content the line saw before drops out unless another line starts with it too.
    const int nBefore = m_nFirst[nCell][nSide];
    unsigned nLanders = m_nLanders[nCell];
    if (nBefore != nContent && (m_nSeenOnce[nCell] >> nBefore & 1u) != 0)
        nLanders &= ~(1u << nBefore);
    if (nContent != BoardGeometry().m_nTile[nCell])
        nLanders |= 1u << nContent;
    // Bit 0 stands for "no piece on this line".
    return nLanders & ~1u;
}

void CReachMap::UpdateLanders(int nCell)
{
    unsigned nSeen = 0, nTwice = 0;
    for (int d = 0; d < 6; ++d) {
        const unsigned nBit = 1u << m_nFirst[nCell][d];
        nTwice |= nSeen & nBit;
        nSeen |= nBit;
    }
    m_nSeenOnce[nCell] = static_cast<std::uint8_t>(nSeen & ~nTwice);
    const unsigned nLanders = nSeen & ~(1u << BoardGeometry().m_nTile[nCell]) & ~1u;
    m_nLanders[nCell] = static_cast<std::uint8_t>(m_nContent[nCell] != 0 ? 0 : nLanders);
}
