/*
 * Scores each player on the board by its rate, its share of the pieces, the move and its bias, and
 * leaves it to SharesOfScores to make chances of the scores. A finished game, the identity map and
 * a board without pieces give the rates back as they are.
 */
#include "calibration.h"

#include <algorithm>
#include <cmath>

#include "chanceshares.h"

CWinChances CChanceCalibration::Apply(const CWinChances& raw, const CState& position, bool bOver,
                                      const std::array<double, 4>& bias) const
{
    if (bOver || m_bIdentity)
        return raw;
    int nOnBoard = 0;
    int nPieces = 0;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        nOnBoard += position.GetCount(p) > 0 ? 1 : 0;
        nPieces += position.GetCount(p);
    }
    if (nOnBoard == 0)
        return raw;
    // One certain rate puts every player on the certain weight: rates of 1, 0 and 0 then add that
    // weight once and nothing for the other two.
    const bool bCertain = std::max({raw.m_dChance[1], raw.m_dChance[2], raw.m_dChance[3]}) >= 1.0;
    double dScore[4] = {0.0, 0.0, 0.0, 0.0};
    bool bOnBoard[4] = {false, false, false, false};
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        bOnBoard[p] = position.GetCount(p) > 0;
        if (!bOnBoard[p])
            continue;
        const double dRate = raw.m_dChance[p];
        dScore[p] =
            (bCertain ? m_dCertainWeight * dRate : m_dRateWeight * std::log(dRate + RATE_FLOOR)) +
            m_dPieceWeight * position.GetCount(p) / nPieces +
            (p == position.GetCurrentPlayer() ? m_dMoverWeight : 0.0) + bias[p];
    }
    return SharesOfScores(dScore, bOnBoard, m_dShrink);
}
