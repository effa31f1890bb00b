#pragma once

#include "searchreport.h"

// The chances from each player's score, as both maps of rates to chances make them: the scores of
// the players on the board turned into shares (softmax), then dShrink of the whole moved evenly onto
// those players. A player off the board keeps 0. Indexed by player number ([0] unused).
CWinChances SharesOfScores(const double (&dScore)[4], const bool (&bOnBoard)[4], double dShrink);

// Added to a rate before its log is taken, which keeps it finite: a player whose playouts all lost
// still has a chance.
inline constexpr double RATE_FLOOR = 0.02;
