#pragma once

#include "engine/state.h"
#include "searchreport.h"

// Turns the playouts' rates of winning into chances that come true as often as they say.
//
// The playouts of a search play every player alike and far weaker than the players of a real
// game, and a few hundred of them through one turn often all end the same way: their raw rates
// are too sure of themselves. The map raises each player's rate to a power, scales them to sum
// to 1 again and moves a share of the whole evenly onto the players still on the board. Rates
// that are already certain (all playouts won, a turn that wins at once, a best turn that ends the
// game) are only moved by a share of their own: the player to move may not take that turn. It
// keeps the order of the players; an eliminated player's chance stays 0, and only a finished game
// says 1.
//
// The parameters are fitted by `scripts/calibration.py --fit` on self-play games that the
// figures in doc/analysis.md are not measured on.
struct CChanceCalibration
{
    double m_dExponent = 1.0;
    double m_dShrink = 0.0;
    double m_dCertainShrink = 0.0;

    // The analysis's map, fitted on mixed and all-Expert games.
    static CChanceCalibration Fitted();
    // The rates as the playouts found them.
    static CChanceCalibration None() { return {}; }

    // The chances of the position (those of a search of it, or of the position after its best
    // turn): bOver when the game is over there.
    CWinChances Apply(const CWinChances& raw, const CState& position, bool bOver) const;
};
