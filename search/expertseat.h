#pragma once

#include <cstdint>

#include "expert.h"
#include "seat.h"

// The Expert style: before each choice its search learns from the game's turns how the other
// players play, then searches the position.
class CExpertSeat final : public CSeat
{
public:
    CExpertSeat(const CSearchBudget& budget, std::uint64_t nSeed)
        : m_Budget(budget),
          m_search(budget, nSeed)
    {
    }

    bool Searches() const override { return true; }
    CResult Choose(const CState& position, const CHistory& history, CRandom& random, CMove& move,
                   const std::atomic<bool>* pStop) override;

    // The search itself, for what it tells of its last choice.
    const CExpertSearch& GetSearch() const { return m_search; }
    // The choices that follow take at most nMs each, below any time of the seat's budget; 0 gives
    // back the budget the seat was made with.
    void LimitTime(int nMs);

private:
    CSearchBudget m_Budget;
    CExpertSearch m_search;
};
