#pragma once

#include "engine/state.h"
#include "search/searchreport.h"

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
