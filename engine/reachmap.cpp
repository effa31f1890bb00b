#include "reachmap.h"

#include <algorithm>

#include "state.h"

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

void CReachMap::UpdateLanders(int nCell)
{
    if (m_nContent[nCell] != 0) {
        m_nLanders[nCell] = 0;
        return;
    }
    unsigned nReach = 0;
    for (int d = 0; d < 6; ++d)
        nReach |= 1u << m_nFirst[nCell][d];
    const unsigned nForeign = ~(1u << BoardGeometry().m_nTile[nCell]) & ~1u;
    m_nLanders[nCell] = static_cast<std::uint8_t>(nReach & nForeign);
}

CReachMap::CSurvey CReachMap::Survey(int nNext, int nPlayer) const
{
    // Written without branches on the cells' contents, which follow no pattern the processor could
    // predict: a cell nobody can land on contributes nothing.
    CSurvey survey = {};
    const CBoardGeometry& board = BoardGeometry();
    for (int c = 0; c < CELLS; ++c) {
        const unsigned nLanders = m_nLanders[c];
        const std::int8_t* pNear = m_nNear[c];
        // A landing by either opponent of p would capture p's pieces next to the cell.
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
            const int nThreat = (nLanders & ~(1u << p)) != 0 ? pNear[p] : 0;
            survey.m_nExposed[p] = std::max(survey.m_nExposed[p], nThreat);
        }
        // What a landing of the next player here would capture; -1 where it cannot land.
        const int n = (nLanders >> nNext & 1u) != 0
            ? pNear[PLAYER_RED] + pNear[PLAYER_GREEN] + pNear[PLAYER_BLUE] - pNear[nNext]
            : -1;
        if (n > survey.m_nBest) {
            survey.m_nBest = n;
            survey.m_nCount = 0;
            survey.m_nMine = 0;
        }
        const bool bBest = n == survey.m_nBest;
        survey.m_nCount += bBest;
        survey.m_nMine += bBest && board.m_nTile[c] == nPlayer;
    }
    return survey;
}
