#pragma once

#include "seat.h"

// The engine's own styles, Random, Stupid and Smart: they choose at once, on the generator they
// are given, exactly as CGame::ComputerTurn does for a seat of that style.
class CBuiltInSeat final : public CSeat
{
public:
    // EStyle::Random, EStyle::Stupid or EStyle::Smart.
    explicit CBuiltInSeat(EStyle eStyle) : m_eStyle(eStyle) {}

    bool Searches() const override { return false; }
    CResult Choose(const CState& position, const CHistory& history, CRandom& random, CMove& move,
                   const std::atomic<bool>* pStop) override;

private:
    EStyle m_eStyle;
};
