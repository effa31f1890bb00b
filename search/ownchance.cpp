/*
 * Turns the rates of a finished search into the chances shown, by adding a bias per opponent to a
 * fitted calibration, and rounds them.
 */
#include "ownchance.h"

#include <cmath>

CWinChances COwnChanceMap::Apply(const CWinChances& raw, const CState& position, bool bExact,
                                 const COpponentModel& model) const
{
    const int nSelf = position.GetCurrentPlayer();
    // The mover's entry stays 0, since the model's class and better share are read for the
    // opponents alone.
    std::array<double, 4> bias = {};
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        if (p != nSelf)
            bias[p] = m_dClassBias[model.Get(p)] + m_dBetterWeight * model.GetBetterShare(p);
    return m_Calibration.Apply(raw, position, bExact, bias);
}

CWinChances OwnChances(const CExpertSearch& search, const CState& position, const CWinChances& raw,
                       bool bExact)
{
    if (!search.GetReport().KnowsChances())
        return raw;
    return COwnChanceMap::Fitted().Apply(raw, position, bExact, search.GetModel());
}

CWinChances OwnChances(const CExpertSearch& search, const CState& position)
{
    const CSearchReport& report = search.GetReport();
    return OwnChances(search, position, report.m_Root, report.m_bExact);
}

double ShownChance(double dChance, int nDecimals)
{
    const double dUnit = std::pow(10.0, -nDecimals);
    const double dRounded = std::round(dChance / dUnit) * dUnit;
    // With 2 decimals the unit is 0.01: 0.003 rounds to 0 but gives 0.01, and 0.997 rounds to 1
    // but gives 0.99. Exactly 0 or 1 passes both tests unchanged.
    if (dChance > 0.0 && dRounded < dUnit)
        return dUnit;
    if (dChance < 1.0 && dRounded > 1.0 - dUnit)
        return 1.0 - dUnit;
    return dRounded;
}
