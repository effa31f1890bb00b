#pragma once

#include "seat.h"

// The engine's own styles, Random, Stupid and Smart: they choose at once, on the C library's
// generator, exactly as CGame::ComputerTurn does for a seat of that style.
class CBuiltInSeat final : public CSeat
{
public:
    // STYLE_RANDOM, STYLE_STUPID or STYLE_SMART.
    explicit CBuiltInSeat(int nStyle) : m_nStyle(nStyle) {}

    bool Searches() const override { return false; }
    CResult Choose(const CState& position, const CHistory& history, CMove& move,
                   const std::atomic<bool>* pStop) override;

private:
    int m_nStyle;
};
