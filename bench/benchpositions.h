#pragma once

// The positions the engine's benchmarks start from.
#include <cstdlib>
#include <string>
#include <vector>

#include "document/keldadoc.h"
#include "engine/game.h"

enum { POSITION_START = 0, POSITION_MIDGAME = 1, POSITION_LATE = 2 };

// The game of a position: the start, the busy mid-game position of tests/data (Blue to move, 364
// turns), or late in a seeded game of Smart, Stupid and Random players, two turns before its end.
inline CGame GetGame(int nPosition)
{
    if (nPosition == POSITION_LATE) {
        CGame game;
        game.GetRandom().Seed(5);
        game.NewGame();
        static constexpr EStyle STYLES[] = {EStyle::Smart, EStyle::Stupid, EStyle::Random};
        std::vector<CGame> played{game};
        for (int nWinner = 0; nWinner == 0;) {
            CMove move;
            const int nPlayer = game.GetCurrentPlayer();
            nWinner = game.ComputerTurn(nPlayer, STYLES[nPlayer - PLAYER_RED], move);
            played.push_back(game);
        }
        return played[played.size() - 3];
    }
    CKeldaDoc doc;
    if (nPosition == POSITION_MIDGAME) {
        if (!doc.OnOpenDocument(std::string(KELDA_TEST_DATA) + "/midgame.kld"))
            std::abort();
    }
    return *doc.GetGame();
}

// The position of a game above.
inline CState GetPosition(int nPosition) { return GetGame(nPosition).GetState(); }
