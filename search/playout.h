#pragma once

#include "engine/state.h"
#include "opponentmodel.h"

class CSearchRandom;

// What a finished (or cut-off) game is worth to each player, by player number.
struct CReward
{
    double m_dValue[4] = {0.0, 0.0, 0.0, 0.0};

    // The winner takes 1, the others nothing.
    static CReward ForWinner(int nWinner);
    // A game cut off before its end: each player's share of the pieces on the board.
    static CReward ForCounts(const CState& state);

    void Add(const CReward& other)
    {
        for (int p = 0; p < 4; ++p)
            m_dValue[p] += other.m_dValue[p];
    }
};

// The winner of the position when its player to move has no legal turn: that player is out.
int WinnerWithoutTurn(const CState& state);

// Plays a position to the end of the game with fast policies. Every player takes a slide that wins
// at once when there is one. Otherwise a player seen to follow a style's score plays one of its
// best turns by that score; the searching player plays the best by the Smart score of a few turns
// drawn at random (each a random legal slide with the bunny piece on a random empty cell), far
// cheaper than scoring every turn; any other player plays a random turn. Nothing forbids repeated
// positions, so a game still going after MAX_TURNS turns is cut off and shared out by pieces.
class CPlayout
{
public:
    static constexpr int MAX_TURNS = 200;

    // nSelf is the searching player, whom the model does not describe.
    static CReward Run(CState state, CSearchRandom& random, const COpponentModel& model, int nSelf);
};
