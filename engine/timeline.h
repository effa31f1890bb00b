#pragma once

#include <vector>

#include "history.h"
#include "state.h"

class CGame;
class CSeats;

// The game's past: the position after any of its turns, found by replaying the history, and the
// turns taken back by Undo, which Redo plays again.
//
// A saved game holds its turns and its position. When the turns do not lead to that position
// (the loader accepts hand-made files), nothing before the stored position is known: the first
// known turn is then the last one loaded, and nothing earlier can be shown or taken back.
class CTimeline
{
public:
    // Starts over from the game as it stands: a new game, or one just loaded.
    void Reset(const CGame& game);

    // The earliest number of turns whose position is known: 0 unless the loaded turns do not
    // lead to the loaded position.
    int GetFirstTurn() const { return m_nFirstTurn; }
    // The position after the first nTurns turns, for GetFirstTurn() <= nTurns <= the number of
    // turns. After the last turn this is the turn's own result, without the elimination of a
    // player left without a turn, which the history does not record.
    CState PositionAfter(const CGame& game, int nTurns) const;

    // How many turns Undo takes back: the last one, and when one of the seats is a person's,
    // every turn back to a person's most recent one, so that the person is to move again. Never
    // more than back to the first known turn.
    int CountUndo(const CGame& game, const CSeats& seats) const;
    bool CanUndo(const CGame& game, const CSeats& seats) const
    {
        return CountUndo(game, seats) > 0;
    }
    // Takes back nTurns turns as one group and restores the position before them.
    void Undo(CGame& game, int nTurns);
    // The turns taken back stay until a turn is played.
    bool CanRedo(const CGame& game) const;
    // Plays the group last taken back again, in order; returns its number of turns.
    int Redo(CGame& game);

private:
    int m_nFirstTurn = 0;
    CState m_first;  // the position after the first known turn
    // The groups taken back, the latest last, and the number of turns the game had when the
    // last group was taken back or played again. Any other number means a turn was played since.
    std::vector<CHistory> m_undone;
    int m_nUndoneAt = 0;
};
