/*
 * Runs the seat's turns through one lasting search, which learns from the history before choosing.
 */
#include "expertseat.h"

#include <algorithm>

CResult CExpertSeat::Choose(const CState& position, const CHistory& history, CRandom&, CMove& move,
                            const std::atomic<bool>* pStop)
{
    m_search.Learn(history);
    m_search.Choose(position, move, pStop);
    return {};
}

void CExpertSeat::LimitTime(int nMs)
{
    // Copied afresh, so limits don't pile up: with 500 ms, 200 gives 200, then 900 gives 500.
    CSearchBudget budget = m_Budget;
    if (nMs > 0)
        budget.m_nTimeMs = budget.m_nTimeMs > 0 ? std::min(budget.m_nTimeMs, nMs) : nMs;
    m_search.SetBudget(budget);
}
