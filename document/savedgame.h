#pragma once

#include <cstdint>

#include "engine/result.h"

class CArchive;
class CGame;
class CHistory;
class CSettings;
class CState;

// The layout of a saved game (".kld"), both ways. Every value is a 32-bit little-endian integer:
//   the settings: size, grid width, set-up value, then the styles of Red, Green and Blue;
//   the number of turns H;
//   H turn records of eleven values each, oldest first (see CMove::Serialize);
//   the position: the player to move, the width x width cells row by row, the four counts.

// Bytes of a saved game with H turns: 372 + 44 * H on the 9 x 9 grid.
constexpr std::int64_t SavedGameSize(std::int64_t nMoves) { return 372 + 44 * nMoves; }

void StoreGame(CArchive& ar, const CSettings& settings, const CGame& game);

// Reads a whole saved game into the three outputs and checks it (document/gamecheck.h), each turn
// before it is kept, so that only turns that fit the history get there. Nothing else is touched:
// the game in play stays as it is until the caller puts the loaded one in its place. A failure
// says what is wrong; the outputs are then of no use.
CResult LoadGame(CArchive& ar, CSettings& settings, CHistory& history, CState& position);
