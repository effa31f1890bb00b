#pragma once

#include "engine/game.h"
#include "engine/state.h"

// The first nTurns turns of the game played one by one on the starting position: the simple
// replay that the program's look back is checked against.
inline CState ReplayTurns(const CGame& game, int nTurns)
{
    CState state;
    state.SetUp();
    for (int i = 0; i < nTurns; ++i) {
        CMove move = game.GetMove(i);
        state.Apply(move, true, true);
    }
    return state;
}
