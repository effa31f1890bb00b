#pragma once

#include <cstdint>

#include "expert.h"
#include "seat.h"

// The Expert style: before each choice its search learns from the game's turns how the other
// players play, then searches the position.
class CExpertSeat final : public CSeat
{
public:
    CExpertSeat(const CSearchBudget& budget, std::uint64_t nSeed) : m_search(budget, nSeed) {}

    bool Searches() const override { return true; }
    CResult Choose(const CState& position, const CHistory& history, CRandom& random, CMove& move,
                   const std::atomic<bool>* pStop) override;

    // The search itself, for what it tells of its last choice.
    const CExpertSearch& GetSearch() const { return m_search; }
    // The budget of the choices that follow.
    void SetBudget(const CSearchBudget& budget) { m_search.SetBudget(budget); }

private:
    CExpertSearch m_search;
};
