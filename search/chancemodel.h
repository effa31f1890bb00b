#pragma once

#include <array>

#include "engine/state.h"
#include "searchreport.h"

// Turns the playouts' rates of winning into chances that come true as often as they say.
//
// The playouts of a search play every player alike and far weaker than the players of a real
// game, and a few hundred of them through one turn often all end the same way: their raw rates
// are too sure of themselves, and they miss what the position itself says. The map is a small
// value model fitted on self-play games: each player still on the board scores the weighted sum
// of its features (CChanceFeatures: its rate, its pieces, its slides and captures, whether it moves
// now or next, how far the game has gone, and how the players have played lately), the scores are turned into shares (softmax), and a share
// of the whole is then moved evenly onto the players on the board. An eliminated player's chance
// stays 0, and only a finished game says 0 or 1.
//
// The weights are fitted by `scripts/calibration.py --fit`, which writes them to
// search/chanceweights.cpp, on self-play games that the figures in doc/analysis.md are not
// measured on. (The Expert's own chances have a map of their own: CChanceCalibration.)

// How the players have played lately, as the analysis judged their turns: each player's mean loss
// of its own rate (RawLossOf: its rate in the position less that through the turn played)
// over its turns among the last TURNS, and everyone's, each mixed with PRIOR_TURNS turns of
// PRIOR_LOSS so that a few turns say little. Players who have played well keep the chances close
// to what the search expects of the Expert; a player who has thrown turns away will likely go on.
class CPlayHistory
{
public:
    static constexpr int TURNS = 30;
    static constexpr double PRIOR_TURNS = 2.0;
    static constexpr double PRIOR_LOSS = 0.10;

    void Add(int nPlayer, double dLoss);
    double GetMeanLoss(int nPlayer) const;
    double GetMeanLoss() const;

private:
    double m_dLoss[4] = {0.0, 0.0, 0.0, 0.0};
    int m_nTurns[4] = {0, 0, 0, 0};
};

// What the value model knows of one player in a position, by player number ([0] unused).
struct CChanceFeatures
{
    // The features that do not depend on the rates, in this order: the player's share of the
    // pieces, whether it is to move, whether it moves next, its share of the slides the players
    // have, the largest capture a slide of its has (in thirds), its mean loss lately and
    // everyone's (CPlayHistory), and how far the game has gone (the turns played, up to
    // GAME_LENGTH, as a share of it).
    static constexpr int POSITION_FEATURES = 8;
    // Then the full vector: the rate's log (or, for a certain rate, the rate itself in a feature
    // of its own), the position's features, and the rate's log and the piece share again, each
    // times how far the game has gone and times everyone's mean loss.
    static constexpr int FEATURES = POSITION_FEATURES + 6;
    static constexpr int GAME_LENGTH = 60;

    bool m_bOnBoard[4] = {false, false, false, false};
    std::array<double, POSITION_FEATURES> m_dPosition[4] = {};

    // Of the position after nTurns turns, with how its players have played up to it.
    static CChanceFeatures Of(const CState& position, int nTurns, const CPlayHistory& history = {});
    // The full vector of player p with its rate; bCertain when one player's rate is certain (every
    // playout won, a turn that wins at once, a best turn that ends the game).
    std::array<double, FEATURES> WithRate(int p, double dRate, bool bCertain) const;
};

struct CChanceModel
{
    std::array<double, CChanceFeatures::FEATURES> m_dWeight = {};
    double m_dShrink = 0.0;
    // The rates as they are, untouched.
    bool m_bIdentity = true;

    // The analysis's map, fitted on mixed and all-Expert games (search/chanceweights.cpp).
    static CChanceModel Fitted();
    static CChanceModel None() { return {}; }

    // The chances of a position with these features (those of a search of it, or of the position
    // after its best turn).
    CWinChances Apply(const CWinChances& raw, const CChanceFeatures& features) const;
};
