/*
 * Writes a game and reads it back in one fixed order: settings, turn count, turns, position.
 * Loading fills only the caller's outputs and stops at the first check that fails.
 */
#include "savedgame.h"

#include "engine/archive.h"
#include "engine/game.h"
#include "engine/history.h"
#include "engine/state.h"
#include "gamecheck.h"
#include "settings.h"

void StoreGame(CArchive& ar, const CSettings& settings, const CGame& game)
{
    // Serialize works both ways and so is not const; copies keep the caller's objects untouched.
    CSettings block(settings);
    block.Serialize(ar);
    ar.Write(game.GetNumMoves());
    for (CMove move : game.GetHistory())
        move.Serialize(ar);
    CState state(game.GetState());
    state.Serialize(ar, settings.GetWidth());
}

CResult LoadGame(CArchive& ar, CSettings& settings, CHistory& history, CState& position)
{
    // Taken before the first read, since each read lowers it.
    const std::size_t nSize = ar.Remaining();
    settings.Serialize(ar);
    const std::int32_t nMoves = ar.Read();
    if (CResult result = CheckFileLength(nSize, nMoves); !result)
        return result;
    if (CResult result = CheckSettings(settings); !result)
        return result;
    history.clear();
    // The length check has already tied nMoves to the file's real size, so a false count cannot
    // reserve huge memory.
    history.reserve(static_cast<std::size_t>(nMoves));
    for (int i = 0; i < nMoves; ++i) {
        CMove move;
        move.Serialize(ar);
        if (ar.ReadPastEnd())
            break;
        if (CResult result = CheckMove(move, i + 1); !result)
            return result;
        history.push_back(move);
    }
    position.Serialize(ar, settings.GetWidth());
    if (ar.ReadPastEnd())
        return CResult::Failure("The file ends before the saved game does.");
    return CheckPosition(position);
}
