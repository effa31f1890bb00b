#pragma once

#include <vector>

#include "engine/move.h"

// Each player's chance of winning, by player number ([0] unused). Estimated from the playouts: a
// won game counts 1 for its winner and 0 for the others, a playout cut off before the end shares
// out by pieces, so the three chances sum to 1.
struct CWinChances
{
    double m_dChance[4] = {0.0, 0.0, 0.0, 0.0};

    // A finished game: certain for the winner.
    static CWinChances ForWinner(int nWinner)
    {
        CWinChances chances;
        chances.m_dChance[nWinner] = 1.0;
        return chances;
    }
};

// What the Expert's last search found out, apart from the reward it chose by.
struct CSearchReport
{
    struct CTurn
    {
        CMove m_Turn;
        // Playouts through the turn over all threads; its chances are known when there are any.
        long long m_nVisits = 0;
        CWinChances m_Chances;
    };

    // The chances over all playouts of the position; known when m_nPlayouts > 0, or when
    // m_bExact says the result is certain (a finished game, or a turn that wins at once).
    CWinChances m_Root;
    bool m_bExact = false;
    long long m_nPlayouts = 0;
    bool KnowsChances() const { return m_nPlayouts > 0 || m_bExact; }
    // The root's turns in the search's order; empty when the choice needed no search.
    std::vector<CTurn> m_Turns;
};
