#pragma once

#include "history.h"
#include "move.h"
#include "random.h"
#include "state.h"

// The game being played: the current position and every turn played since it began.
class CGame
{
public:
    // Seeds the game's generator with the clock, then starts a new game.
    CGame();

    void NewGame();
    void PlayTurn(CMove& move);
    // Chooses and plays the player's turn in the style (Random, Stupid or Smart), drawing from
    // the game's generator; a player without a legal turn is eliminated and the turn stays empty.
    // Returns the winner, 0 while the game goes on.
    int ComputerTurn(int nPlayer, EStyle eStyle, CMove& move);
    // Plays a turn chosen elsewhere (the search) the same way: an empty turn eliminates the player.
    int PlayChosenTurn(int nPlayer, CMove& move);
    int HumanTurn(CMove& move);
    // Keeps only the first nMoves turns and puts the game in the position it had after them.
    void TakeBack(int nMoves, const CState& position);

    const CState& GetState() const { return m_State; }
    int GetCurrentPlayer() const { return m_State.GetCurrentPlayer(); }
    int GetNumMoves() const { return static_cast<int>(m_History.size()); }
    CMove GetMove(int nIndex) const { return m_History[nIndex]; }
    const CHistory& GetHistory() const { return m_History; }
    // What the built-in styles draw from when they choose this game's turns.
    CRandom& GetRandom() { return m_Random; }

    // Puts a saved game in place: its turns and its position. The loader (document/savedgame.h)
    // reads and checks them first, turn by turn.
    void Restore(CHistory history, const CState& position);

private:
    CState m_State;
    CHistory m_History;
    CRandom m_Random;
};
