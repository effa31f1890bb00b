#pragma once

#include "bestturns.h"
#include "engine/state.h"
#include "opponentmodel.h"

class CSearchRandom;

// How a game played out ended: its winner, or PLAYER_NONE when it was cut off, and the pieces
// each player had left.
struct COutcome
{
    int m_nWinner = PLAYER_NONE;
    int m_nCount[4] = {0, 0, 0, 0};

    static COutcome Of(const CState& state, int nWinner);
    // The outcome of a position whose game is over, or whose player to move has no legal turn
    // and so is out.
    static COutcome AtEnd(const CState& state);
};

// What an outcome is worth to each player, by player number.
struct CReward
{
    double m_dValue[4] = {0.0, 0.0, 0.0, 0.0};

    // The chances of winning: 1 for the winner and nothing for the others; a game cut off before
    // its end is shared out by pieces. The three add up to 1.
    static CReward Wins(const COutcome& outcome);
    // What the search steers by: the winner takes 1, a loser still on the board a little more
    // the closer it came to the winner's pieces, an eliminated player nothing. In a lost position
    // this tells a narrow loss from a rout, where wins alone would tell nothing apart.
    static CReward Shaped(const COutcome& outcome);

    void Add(const CReward& other)
    {
        for (int p = 0; p < 4; ++p)
            m_dValue[p] += other.m_dValue[p];
    }
};

// The winner of the position when its player to move has no legal turn: that player is out.
int WinnerWithoutTurn(const CState& state);

// Plays positions to the end of the game with fast policies. Every player takes a slide that wins
// at once when there is one. Otherwise a player seen to follow the Smart or the Stupid score plays
// one of its best turns by that score, a player taken for the Random style a random turn, and a
// player who has not moved yet one style drawn for the whole playout by its weights. The searching
// player, and anyone who follows no known style, plays the best by the Smart score of a few turns
// drawn at random (each a random legal slide with the bunny piece on a random empty cell), far
// cheaper than scoring every turn. Nothing forbids repeated positions, so a game still going
// after MAX_TURNS turns is cut off.
class CPlayout
{
public:
    static constexpr int MAX_TURNS = 200;

    // nSelf is the searching player, whom the model does not describe.
    CPlayout(const COpponentModel& model, int nSelf);

    // Plays one game out from the position. Repeated runs allocate nothing.
    COutcome Run(const CState& position, CSearchRandom& random);

private:
    CMove ChooseTurn(COpponentModel::EClass eClass, CSearchRandom& random);

    COpponentModel m_Model;
    int m_nSelf;
    CState m_State;
    CBestTurns m_Best;
};
