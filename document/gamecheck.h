#pragma once

#include <cstdint>
#include <span>
#include <string>

class CGame;
class CSettings;

// Checks of a saved game before it replaces the one in play. Each returns an empty text when
// all is well, else a sentence that says what is wrong.

// The length of the file against its own turn count, read from the raw bytes.
std::string CheckFileLength(std::span<const std::uint8_t> data);
std::string CheckSettings(const CSettings& settings);
// The turn records, the player to move, the cells and the counts.
std::string CheckGame(const CGame& game);

// Bytes of a saved game with H turns: 372 + 44 * H on the 9 x 9 grid.
constexpr std::int64_t SavedGameSize(std::int64_t nMoves)
{
    return 372 + 44 * nMoves;
}
