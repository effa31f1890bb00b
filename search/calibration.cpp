#include "calibration.h"

#include <algorithm>
#include <cmath>

CChanceCalibration CChanceCalibration::Fitted() { return {0.70, 0.42, 0.25}; }

CWinChances CChanceCalibration::Apply(const CWinChances& raw, const CState& position,
                                      bool bOver) const
{
    const bool bIdentity = m_dExponent == 1.0 && m_dShrink == 0.0 && m_dCertainShrink == 0.0;
    if (bOver || bIdentity)
        return raw;
    int nOnBoard = 0;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        nOnBoard += position.GetCount(p) > 0 ? 1 : 0;
    const double dMost = std::max({raw.m_dChance[1], raw.m_dChance[2], raw.m_dChance[3]});
    const bool bCertain = dMost >= 1.0;
    const double dExponent = bCertain ? 1.0 : m_dExponent;
    const double dShrink = bCertain ? m_dCertainShrink : m_dShrink;
    double dPowered[4] = {0.0, 0.0, 0.0, 0.0};
    double dTotal = 0.0;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        dPowered[p] = position.GetCount(p) > 0 ? std::pow(raw.m_dChance[p], dExponent) : 0.0;
        dTotal += dPowered[p];
    }
    if (nOnBoard == 0 || dTotal <= 0.0)
        return raw;
    CWinChances chances;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        if (position.GetCount(p) > 0)
            chances.m_dChance[p] = (1.0 - dShrink) * dPowered[p] / dTotal + dShrink / nOnBoard;
    return chances;
}
