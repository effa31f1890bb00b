#include "expertseat.h"

#include <algorithm>
#include <string>

#include "engine/turntext.h"

namespace {

// The Expert's first turn of a game, Red's from the starting position. Six turns share the best
// Smart score there. The search, which knows nothing yet of the other players, ranks them by
// playouts that play its own later turns far worse than it does, and prefers D2-D7 E7 at every
// budget; played out against every pair of built-in styles, D2-D7 H6 lost the fewest games, most
// clearly against a Random Green, whose reply B4-F4 after E7 loses Red nearly half its games
// (doc/strength.md). That was measured at the default budget and below; with more playouts the
// Expert's own search of the first turn (mostly E7) wins more among Experts, so it searches it.
constexpr const char* OPENING = "D2-D7 H6";

bool OpensWithoutSearch(const CSearchBudget& budget)
{
    return budget.m_nTimeMs == 0 && budget.m_nPlayouts <= CSearchBudget::DEFAULT_PLAYOUTS;
}

bool IsStartingPosition(const CState& position)
{
    CState start;
    start.SetUp();
    bool bSame = position.GetCurrentPlayer() == start.GetCurrentPlayer();
    for (int nContent = PLAYER_NONE; nContent <= PLAYER_BLUE; ++nContent)
        bSame = bSame && position.GetCells(nContent) == start.GetCells(nContent);
    return bSame;
}

}  // namespace

CResult CExpertSeat::Choose(const CState& position, const CHistory& history, CRandom&, CMove& move,
                            const std::atomic<bool>* pStop)
{
    std::string error;
    if (history.empty() && OpensWithoutSearch(m_search.GetBudget()) &&
        IsStartingPosition(position) && ParseTurn(position, OPENING, move, error))
        return {};
    m_search.Learn(history);
    m_search.Choose(position, move, pStop);
    return {};
}

void CExpertSeat::LimitTime(int nMs)
{
    CSearchBudget budget = m_Budget;
    if (nMs > 0)
        budget.m_nTimeMs = budget.m_nTimeMs > 0 ? std::min(budget.m_nTimeMs, nMs) : nMs;
    m_search.SetBudget(budget);
}
