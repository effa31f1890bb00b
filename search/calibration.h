#pragma once

#include <array>

#include "engine/state.h"
#include "searchreport.h"

// Turns the playouts' rates of winning into chances that come true as often as they say.
//
// The playouts of a search play every player alike and far weaker than the players of a real
// game, and a few hundred of them through one turn often all end the same way: their raw rates
// are too sure of themselves, and they miss what the position itself says. The map is a small
// model fitted on self-play games: each player still on the board scores
//     rate weight * log(rate + 0.02) + piece weight * its share of the pieces
//     + the mover's weight if it is to move,
// where a rate already certain (every playout won, a turn that wins at once, a best turn that
// ends the game) counts as certain weight * rate instead, since the player may not take that turn;
// the scores are turned into shares (softmax), and a share of the whole is then moved evenly onto
// the players on the board. An eliminated player's chance stays 0, and only a finished game
// says 0 or 1.
//
// The Expert's own chances use this map with a table and biases of their own (search/ownchance.*,
// fitted by scripts/ownchance.py); the analysis has a value model of its own (chancemodel.h).
struct CChanceCalibration
{
    double m_dRateWeight = 1.0;
    double m_dCertainWeight = 0.0;
    double m_dPieceWeight = 0.0;
    double m_dMoverWeight = 0.0;
    double m_dShrink = 0.0;
    // The rates as they are, untouched.
    bool m_bIdentity = true;

    static CChanceCalibration None() { return {}; }

    // The chances of the position (those of a search of it, or of the position after its best
    // turn): bOver when the game is over there. Each player's bias, by player number, is added
    // to its score (the Expert's own map gives one by what it takes each player for).
    CWinChances Apply(const CWinChances& raw, const CState& position, bool bOver,
                      const std::array<double, 4>& bias = {}) const;
};
