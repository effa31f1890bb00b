#include "reachmap.h"

#include <algorithm>

#include "state.h"

CReachMap::CTally::CTally(int nNext, int nPlayer)
    : m_nNext(nNext), m_nPlayer(nPlayer), m_nThreats{}, m_nLandings{}, m_nMine{}
{
}

void CReachMap::CTally::Count(unsigned nLanders, const std::int8_t nNear[4], int nTile, int nSign)
{
    // A landing by either opponent of p would capture p's pieces next to the cell.
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        if ((nLanders & ~(1u << p)) != 0)
            m_nThreats[p][nNear[p]] += nSign;
    if ((nLanders >> m_nNext & 1u) == 0)
        return;
    const int nCaptures =
        nNear[PLAYER_RED] + nNear[PLAYER_GREEN] + nNear[PLAYER_BLUE] - nNear[m_nNext];
    m_nLandings[nCaptures] += nSign;
    if (nTile == m_nPlayer)
        m_nMine[nCaptures] += nSign;
}

CReachMap::CSurvey CReachMap::CTally::GetSurvey() const
{
    CSurvey survey = {};
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        for (int n = MAX_NEIGHBOURS; n > 0; --n)
            if (m_nThreats[p][n] > 0) {
                survey.m_nExposed[p] = n;
                break;
            }
    for (int n = MAX_NEIGHBOURS; n >= 0; --n)
        if (m_nLandings[n] > 0) {
            survey.m_nBest = n;
            survey.m_nCount = m_nLandings[n];
            survey.m_nMine = m_nMine[n];
            break;
        }
    return survey;
}

CReachMap::CReachMap(const CState& state)
    : m_nContent{}, m_nFirst{}, m_nLanders{}, m_nNear{}
{
    // Start from the empty board, where every neighbour is empty, then place the pieces.
    const CBoardGeometry& board = BoardGeometry();
    for (int c = 0; c < CELLS; ++c)
        for (int d = 0; d < 6; ++d)
            if (board.GetNeighbour(c, d) != CBoardGeometry::NO_CELL)
                ++m_nNear[c][0];
    for (int c = 0; c < CELLS; ++c)
        if (const int v = state.GetCell(board.m_Coord[c]); v != 0)
            SetCell(c, v);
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

unsigned CReachMap::GetLanders(const std::int8_t nFirst[6], int nTile)
{
    unsigned nReach = 0;
    for (int d = 0; d < 6; ++d)
        nReach |= 1u << nFirst[d];
    // Bit 0 stands for "no piece on this line".
    return nReach & ~(1u << nTile) & ~1u;
}

void CReachMap::UpdateLanders(int nCell)
{
    m_nLanders[nCell] = static_cast<std::uint8_t>(
        m_nContent[nCell] != 0 ? 0 : GetLanders(m_nFirst[nCell], BoardGeometry().m_nTile[nCell]));
}

CReachMap::CTally CReachMap::Tally(int nNext, int nPlayer) const
{
    CTally tally(nNext, nPlayer);
    const CBoardGeometry& board = BoardGeometry();
    for (int c = 0; c < CELLS; ++c)
        if (m_nLanders[c] != 0)
            tally.Count(m_nLanders[c], m_nNear[c], board.m_nTile[c], 1);
    return tally;
}

CReachMap::CSurvey CReachMap::SurveyWithPiece(const CTally& tally, int nCell, int nContent) const
{
    // The cell itself no longer counts; the empty cells on its lines, up to the first piece, now
    // see the new piece where they saw what lay beyond the cell, and its empty neighbours have one
    // more neighbour of that content. Nothing else changes.
    CTally changed = tally;
    const CBoardGeometry& board = BoardGeometry();
    changed.Count(m_nLanders[nCell], m_nNear[nCell], board.m_nTile[nCell], -1);
    const int nOld = m_nContent[nCell];
    for (int d = 0; d < 6; ++d) {
        const int back = OppositeDirection(d);
        for (int k = 0; k < board.m_nRayLength[nCell][d]; ++k) {
            const int c = board.m_nRay[nCell][d][k];
            if (m_nContent[c] != 0)
                break;
            const int nTile = board.m_nTile[c];
            std::int8_t nFirst[6];
            std::copy(m_nFirst[c], m_nFirst[c] + 6, nFirst);
            nFirst[back] = static_cast<std::int8_t>(nContent);
            const unsigned nLanders = GetLanders(nFirst, nTile);
            // Beyond the neighbour only the landers can change, and often they do not.
            if (k > 0 && nLanders == m_nLanders[c])
                continue;
            std::int8_t nNear[4];
            std::copy(m_nNear[c], m_nNear[c] + 4, nNear);
            if (k == 0) {
                --nNear[nOld];
                ++nNear[nContent];
            }
            changed.Count(m_nLanders[c], m_nNear[c], nTile, -1);
            changed.Count(nLanders, nNear, nTile, 1);
        }
    }
    return changed.GetSurvey();
}
