#include "ownchance.h"

CWinChances COwnChanceMap::Apply(const CWinChances& raw, const CState& position, bool bExact,
                                 const COpponentModel& model) const
{
    const int nSelf = position.GetCurrentPlayer();
    std::array<double, 4> bias = {};
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        if (p != nSelf)
            bias[p] = m_dClassBias[model.Get(p)];
    return m_Calibration.Apply(raw, position, bExact, bias);
}

CWinChances OwnChances(const CExpertSearch& search, const CState& position)
{
    const CSearchReport& report = search.GetReport();
    if (!report.KnowsChances())
        return report.m_Root;
    return COwnChanceMap::Fitted().Apply(report.m_Root, position, report.m_bExact,
                                         search.GetModel());
}
