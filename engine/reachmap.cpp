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

CReachMap::CTally::CTally(const CReachMap& map, int nNext, int nPlayer, int nDropped) : CTally(map)
{
    Count(nNext, nPlayer, nDropped);
}

void CReachMap::CTally::Count(int nNext, int nPlayer, int nDropped)
{
    const CReachMap& map = *m_pMap;
    m_nNext = nNext;
    m_nPlayer = nPlayer;
    m_nDropped = nDropped;
    m_Mine = nPlayer >= PLAYER_RED && nPlayer <= PLAYER_BLUE ? BoardGeometry().m_TileCells[nPlayer]
                                                             : CCellSet();
    m_Total = {};
    const std::uint32_t nNearStep = (1u << (8 * nDropped)) - 1u;
    // A cell no one can land on adds nothing, also with another neighbour.
    for (int c = 0; c < CELLS; ++c) {
        m_Cell[c] = {};
        m_Nearer[c] = {};
        if (map.m_nLanders[c] == 0)
            continue;
        m_Cell[c] = CountCell(c, map.m_nLanders[c], map.m_nNear[c]);
        m_Total.Add(m_Cell[c]);
        // Only a cell next to an empty one can gain a dropped neighbour; without an empty
        // neighbour the step would borrow from the other contents' counts.
        if (nDropped != PLAYER_NONE && (map.m_nNear[c] & 0xFFu) != 0) {
            m_Nearer[c] = CountCell(c, map.m_nLanders[c], map.m_nNear[c] + nNearStep);
            m_Nearer[c].Take(m_Cell[c]);
        }
    }
}

CReachMap::CCounts CReachMap::CTally::CountCell(int nCell, unsigned nLanders,
                                                std::uint32_t nNear) const
{
    CCounts counts;
    // A landing by either opponent of p would capture p's pieces next to the cell.
    constexpr unsigned OPPONENTS[4] = {0, 0b1100, 0b1010, 0b0110};
    int nPieces = 0;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        const int n = static_cast<int>(nNear >> (8 * p) & 0xFF);
        nPieces += n;
        counts.m_nLevels[p] = static_cast<std::uint64_t>((nLanders & OPPONENTS[p]) != 0) << (8 * n);
    }
    // (Without a next player nothing lands, and the level is masked only to stay defined.)
    const int nCaptures = nPieces - static_cast<int>(nNear >> (8 * m_nNext) & 0xFF);
    counts.m_nLevels[0] = static_cast<std::uint64_t>(nLanders >> m_nNext & 1u)
                          << (8 * nCaptures & 63);
    counts.m_nLevels[4] = m_Mine.Contains(nCell) ? counts.m_nLevels[0] : 0;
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
    auto recount = [&](int c, unsigned nLanders, std::uint32_t nNear) {
        counts.Take(m_Cell[c]);
        counts.Add(CountCell(c, nLanders, nNear));
    };
    const std::uint32_t nNearStep = (1u << (8 * nContent)) - (1u << (8 * nOld));
    const bool bDropped = nContent == m_nDropped && nOld == PLAYER_NONE;
    for (int d = 0; d < 6; ++d) {
        const int nLength = board.m_nRayLength[nCell][d];
        const int* pRay = board.m_nRay[nCell][d];
        if (nLength == 0 || map.m_nContent[pRay[0]] != 0)
            continue;
        // What this line saw towards the cell; when that was the new content already, only the
        // neighbour changes.
        const int nSeen = map.m_nFirst[pRay[0]][OppositeDirection(d)];
        const unsigned nLanders = nSeen == nContent ? map.m_nLanders[pRay[0]]
                                                    : map.GetLandersWith(pRay[0], nSeen, nContent);
        if (bDropped && nLanders == map.m_nLanders[pRay[0]])
            counts.Add(m_Nearer[pRay[0]]);
        else
            recount(pRay[0], nLanders, map.m_nNear[pRay[0]] + nNearStep);
        if (nSeen == nContent)
            continue;
        for (int k = 1; k < nLength && map.m_nContent[pRay[k]] == 0; ++k) {
            const int c = pRay[k];
            const unsigned nLanders = map.GetLandersWith(c, nSeen, nContent);
            if (nLanders != map.m_nLanders[c])
                recount(c, nLanders, map.m_nNear[c]);
        }
    }
    return SurveyOf(counts);
}

CReachMap::CReachMap(const CState& state)
    : m_nContent{},
      m_nFirst{},
      m_nLanders{},
      m_nSeenOnce{},
      m_nSeen{},
      m_nNear{}
{
    const CBoardGeometry& board = BoardGeometry();
    for (int v = PLAYER_RED; v <= PLAYER_BLUE; ++v)
        for (int c : state.GetCells(v))
            m_nContent[c] = static_cast<std::int8_t>(v);
    // Along direction d the first piece is the neighbour, or what the neighbour sees. Cells are
    // numbered row by row: directions 2 to 4 lead to higher numbers, so those cells go first.
    for (int d = 0; d < 6; ++d) {
        const bool bUp = d >= 2 && d <= 4;
        for (int i = 0; i < CELLS; ++i) {
            const int c = bUp ? CELLS - 1 - i : i;
            const int n = board.GetNeighbour(c, d);
            if (n == CBoardGeometry::NO_CELL)
                continue;
            m_nFirst[c][d] = m_nContent[n] != 0 ? m_nContent[n] : m_nFirst[n][d];
            m_nNear[c] += 1u << (8 * m_nContent[n]);
        }
    }
    for (int c = 0; c < CELLS; ++c)
        for (int d = 0; d < 6; ++d)
            m_nSeen[c] = static_cast<std::uint16_t>(m_nSeen[c] + (1u << (4 * m_nFirst[c][d])));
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
        m_nNear[pRay[0]] += (1u << (8 * nContent)) - (1u << (8 * nOld));
        // The cells on this line up to the first piece (included) look back towards this cell:
        // they now see the new piece, or, once it is gone, whatever lies beyond it.
        const int back = OppositeDirection(d);
        const std::int8_t seen =
            nContent != 0 ? static_cast<std::int8_t>(nContent) : m_nFirst[nCell][back];
        for (int k = 0; k < nLength; ++k) {
            const int c = pRay[k];
            m_nSeen[c] = static_cast<std::uint16_t>(m_nSeen[c] + (1u << (4 * seen)) -
                                                    (1u << (4 * m_nFirst[c][back])));
            m_nFirst[c][back] = seen;
            UpdateLanders(c);
            if (m_nContent[c] != 0)
                break;
        }
    }
}

unsigned CReachMap::GetLandersWith(int nCell, int nBefore, int nContent) const
{
    // The content the line saw before drops out unless another line starts with it too; bit 0
    // stands for "no piece on this line".
    const unsigned nGone = (m_nSeenOnce[nCell] >> nBefore & 1u) << nBefore;
    const unsigned nNew = (1u << nContent) & ~(1u << BoardGeometry().m_nTile[nCell]);
    return ((m_nLanders[nCell] & ~nGone) | nNew) & ~1u;
}

void CReachMap::UpdateLanders(int nCell)
{
    // Per content, in the lowest bit of its four: whether any line starts with it, and whether
    // more or fewer than one does; then those bits gathered as bits 0 to 3 (the multiplier puts
    // bit 4 v at bit 9 + v without carries).
    const unsigned nCounts = m_nSeen[nCell];
    const unsigned nNotOne = nCounts ^ 0x1111u;
    const unsigned nAny = (nCounts | nCounts >> 1 | nCounts >> 2) & 0x1111u;
    const unsigned nOther = (nNotOne | nNotOne >> 1 | nNotOne >> 2) & 0x1111u;
    const unsigned nSeen = (nAny * 0x249u) >> 9 & 0xFu;
    m_nSeenOnce[nCell] = static_cast<std::uint8_t>(~((nOther * 0x249u) >> 9) & 0xFu);
    const unsigned nLanders = nSeen & ~(1u << BoardGeometry().m_nTile[nCell]) & ~1u;
    m_nLanders[nCell] = static_cast<std::uint8_t>(m_nContent[nCell] != 0 ? 0 : nLanders);
}
