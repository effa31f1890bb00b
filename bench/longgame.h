#pragma once

#include <cstdlib>
#include <string>

#include "engine/game.h"
#include "engine/turntext.h"

// A game of the rules of any length, for timing what grows with the length of a game: after a
// prefix of 19 turns, seven turns that lead back to the same position, again and again (each
// player's drops put back what the captures took).
inline void PlayLongGame(CGame& game, int nTurns)
{
    static const char* const PREFIX[] = {"E3-H6 G5", "C6-G6 B1", "F3-B3 F7", "G6-H7 C6", "F7-D7 G7",
                                         "H7-H8 H9", "B3-B4 E5", "D7-B5 H5", "G3-G8 H7", "B1-C2 E8",
                                         "H5-F3 D3", "C2-E2 F4", "D3-E3 E9", "E5-E4 C3", "B5-E5 H6",
                                         "G8-G5 E1", "E5-E2 A4", "E8-I8 A3", "A4-C4 I6"};
    static const char* const CYCLE[] = {"I8-D8 G8", "E2-E9 I8", "G8-E8 E9", "I8-F8 E2",
                                        "C4-G8 C4", "A3-B3 I8", "G8-C4 A3"};
    constexpr int PREFIX_TURNS = static_cast<int>(std::size(PREFIX));
    game.NewGame();
    for (int t = 0; t < nTurns; ++t) {
        const char* pszTurn = t < PREFIX_TURNS ? PREFIX[t] : CYCLE[(t - PREFIX_TURNS) % 7];
        CMove move;
        std::string error;
        if (!ParseTurn(game.GetState(), pszTurn, move, error))
            std::abort();
        game.PlayTurn(move);
    }
}
