#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/result.h"

class CMove;
class CSettings;
class CState;

// Checks of a saved game before it replaces the one in play. Each fails with a sentence that says
// what is wrong.

// The length of the file against its own turn count, the value that follows the settings (not
// looked at when the file is too short to hold it).
CResult CheckFileLength(std::size_t nSize, std::int32_t nMoves);
CResult CheckSettings(const CSettings& settings);
// One turn record, the nTurn-th of the file, counting from 1. A record it passes fits CHistory.
CResult CheckMove(const CMove& move, int nTurn);
// The player to move, the cells and the counts.
CResult CheckPosition(const CState& state);
