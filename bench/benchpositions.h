#pragma once

// The positions the engine's benchmarks start from.
#include <cstdlib>
#include <string>

#include "document/keldadoc.h"
#include "engine/game.h"

enum { POSITION_START = 0, POSITION_MIDGAME = 1 };

// The starting position, or the busy mid-game position of tests/data (Blue to move, 364 turns).
inline CState GetPosition(int nPosition)
{
    CKeldaDoc doc;
    if (nPosition == POSITION_MIDGAME) {
        if (!doc.OnOpenDocument(std::string(KELDA_TEST_DATA) + "/midgame.kld"))
            std::abort();
    }
    return doc.GetGame()->GetState();
}
