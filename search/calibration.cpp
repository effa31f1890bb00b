#include "calibration.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps the log of a rate of 0 finite: a player whose playouts all lost still has a chance.
constexpr double RATE_FLOOR = 0.02;

}  // namespace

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
    const bool bCertain = std::max({raw.m_dChance[1], raw.m_dChance[2], raw.m_dChance[3]}) >= 1.0;
    double dScore[4] = {0.0, 0.0, 0.0, 0.0};
    double dTop = -1e300;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        if (position.GetCount(p) == 0)
            continue;
        const double dRate = raw.m_dChance[p];
        dScore[p] =
            (bCertain ? m_dCertainWeight * dRate : m_dRateWeight * std::log(dRate + RATE_FLOOR)) +
            m_dPieceWeight * position.GetCount(p) / nPieces +
            (p == position.GetCurrentPlayer() ? m_dMoverWeight : 0.0) + bias[p];
        dTop = std::max(dTop, dScore[p]);
    }
    double dWeight[4] = {0.0, 0.0, 0.0, 0.0};
    double dTotal = 0.0;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        if (position.GetCount(p) > 0) {
            dWeight[p] = std::exp(dScore[p] - dTop);
            dTotal += dWeight[p];
        }
    CWinChances chances;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        if (position.GetCount(p) > 0)
            chances.m_dChance[p] = (1.0 - m_dShrink) * dWeight[p] / dTotal + m_dShrink / nOnBoard;
    return chances;
}
