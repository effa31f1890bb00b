#include "reachmap.h"

#include <algorithm>

#include "state.h"

CReachMap::CReachMap(const CState& state)
    : m_nContent{}, m_nFirst{}, m_nReach{}, m_nNear{}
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
            UpdateReach(c);
            if (m_nContent[c] != 0)
                break;
        }
    }
}

void CReachMap::UpdateReach(int nCell)
{
    unsigned nReach = 0;
    for (int d = 0; d < 6; ++d)
        nReach |= 1u << m_nFirst[nCell][d];
    m_nReach[nCell] = static_cast<std::uint8_t>(nReach & ~1u);
}

CReachMap::CSurvey CReachMap::Survey(int nNext, int nPlayer) const
{
    CSurvey survey = {};
    const CBoardGeometry& board = BoardGeometry();
    for (int c = 0; c < CELLS; ++c) {
        if (m_nContent[c] != 0)
            continue;
        // The players who could land here: a piece reaches it and the tile is foreign to them.
        const unsigned nLanders = m_nReach[c] & ~(1u << board.m_nTile[c]);
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
            if ((nLanders & ~(1u << p)) != 0)
                survey.m_nExposed[p] = std::max<int>(survey.m_nExposed[p], m_nNear[c][p]);
        if ((nLanders & (1u << nNext)) == 0)
            continue;
        const int n = m_nNear[c][PLAYER_RED] + m_nNear[c][PLAYER_GREEN] + m_nNear[c][PLAYER_BLUE]
            - m_nNear[c][nNext];
        if (n > survey.m_nBest) {
            survey.m_nBest = n;
            survey.m_nCount = 1;
            survey.m_nMine = 0;
        } else if (n == survey.m_nBest) {
            ++survey.m_nCount;
        }
        if (n == survey.m_nBest && board.m_nTile[c] == nPlayer)
            ++survey.m_nMine;
    }
    return survey;
}
