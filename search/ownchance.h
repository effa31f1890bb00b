#pragma once

#include "calibration.h"
#include "engine/state.h"
#include "expert.h"
#include "opponentmodel.h"
#include "searchreport.h"

// The Expert's own chances of winning, as it shows them (`moves --explain`, the engine's info
// lines, Ask the Expert): the rates of its search, which plays the other players as it takes them
// to play, mapped through the analysis's shape of calibration (CChanceCalibration) with a table
// of its own, and a bias for each other player by what the Expert has seen of it. The raw rates
// are far too low against weak players, whose mistakes the search does not count on.
//
// The table (ownchancetable.cpp) is written by `scripts/ownchance.py --fit` from match games of
// the Expert against every kind of player, the figures of doc/expert.md measured on others.
struct COwnChanceMap
{
    // One bias for each COpponentModel::EClass.
    static constexpr int CLASSES = COpponentModel::CLASSES;

    // Its weight for the player to move is the weight of the searching Expert itself.
    CChanceCalibration m_Calibration = CChanceCalibration::None();
    // Each other player's bias: by its class, and the weight of the share of better turns its
    // turns left (COpponentModel::GetBetterShare), which tells a weak player from a strong one
    // within a class.
    double m_dClassBias[CLASSES] = {};
    double m_dBetterWeight = 0.0;

    static COwnChanceMap Fitted();

    // The chances of the Expert to move in the position, from the rates of its search with the
    // model; bExact when the search proved them (a finished game, a turn that wins at once),
    // which alone gives 0 or 1 to a player on the board.
    CWinChances Apply(const CWinChances& raw, const CState& position, bool bExact,
                      const COpponentModel& model) const;
};

// The chances the Expert shows after its last search, of the position it searched: the rates
// given (the root's, or those through one of its turns; bExact when proved) through the fitted
// map with the search's model, or as they are when the search played no playouts and proved
// nothing (a lone turn taken without searching).
CWinChances OwnChances(const CExpertSearch& search, const CState& position, const CWinChances& raw,
                       bool bExact);
// Those of the root.
CWinChances OwnChances(const CExpertSearch& search, const CState& position);

// The chance rounded to nDecimals decimals for showing, but kept off 0 and 1 unless it is exactly
// that: only a proved chance shows as certain.
double ShownChance(double dChance, int nDecimals);
