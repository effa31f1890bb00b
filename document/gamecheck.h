#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CMove;
class CSettings;
class CState;

// Checks of a saved game before it replaces the one in play. Each returns an empty text when
// all is well, else a sentence that says what is wrong.

// The length of the file against its own turn count, the value that follows the settings (not
// looked at when the file is too short to hold it).
std::string CheckFileLength(std::size_t nSize, std::int32_t nMoves);
std::string CheckSettings(const CSettings& settings);
// One turn record, the nTurn-th of the file, counting from 1. A record it passes fits CHistory.
std::string CheckMove(const CMove& move, int nTurn);
// The player to move, the cells and the counts.
std::string CheckPosition(const CState& state);

// Bytes of a saved game with H turns: 372 + 44 * H on the 9 x 9 grid.
constexpr std::int64_t SavedGameSize(std::int64_t nMoves)
{
    return 372 + 44 * nMoves;
}
