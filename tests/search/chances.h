#pragma once

#include <vector>

#include "engine/state.h"
#include "search/searchreport.h"
#include "tests/engine/positions.h"

// Red's, Green's and Blue's chances (or rates) of winning, as the tests write them.
inline CWinChances Chances(double dRed, double dGreen, double dBlue)
{
    CWinChances chances;
    chances.m_dChance[PLAYER_RED] = dRed;
    chances.m_dChance[PLAYER_GREEN] = dGreen;
    chances.m_dChance[PLAYER_BLUE] = dBlue;
    return chances;
}

inline double Sum(const CWinChances& chances)
{
    return chances.m_dChance[PLAYER_RED] + chances.m_dChance[PLAYER_GREEN] +
           chances.m_dChance[PLAYER_BLUE];
}

// A search's rates in a position, as the maps of rates to chances are given them.
struct CRatesCase
{
    CWinChances m_Raw;
    CState m_Position;
};

// Rates ordinary and certain, in a position of all three players and in one where Green is out
// (only Red and Blue on the board).
inline std::vector<CRatesCase> RatesCases()
{
    const CState allThree = LastGreenPiecePosition();
    const CState twoLeft =
        MakePosition({{0, 4, PLAYER_RED}, {8, 8, PLAYER_BLUE}, {4, 8, PLAYER_BLUE}}, PLAYER_RED);
    return {{Chances(0.6, 0.3, 0.1), allThree}, {Chances(1.0, 0.0, 0.0), allThree},
            {Chances(0.0, 0.0, 1.0), allThree}, {Chances(0.98, 0.02, 0.0), allThree},
            {Chances(0.0, 0.5, 0.5), allThree}, {Chances(0.7, 0.0, 0.3), twoLeft},
            {Chances(0.0, 0.0, 1.0), twoLeft}};
}
