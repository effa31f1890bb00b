/*
 * Decides whether the values read from a saved game may be used, without changing any of them.
 * LoadGame runs the checks in a fixed order: the length against the turn count, the settings, each
 * turn record, and last the position. The order matters, because later reads rely on values that
 * earlier checks have passed. A check returns at its first fault, so the user gets one sentence,
 * and an empty result means success.
 */
#include "gamecheck.h"

#include <cinttypes>

#include "engine/format.h"
#include "engine/geometry.h"
#include "engine/move.h"
#include "engine/state.h"
#include "savedgame.h"
#include "settings.h"

namespace {

// Offset of the turn count in a saved game: it follows the six settings values.
constexpr std::size_t TURN_COUNT_OFFSET = 24;

std::string CellText(const CCoord& c) { return FormatText("(%d, %d)", c.x, c.y); }

bool IsPlayer(int n) { return n >= PLAYER_RED && n <= PLAYER_BLUE; }

}  // namespace

// Player 0 fails in all three roles, so a record that names no bunny, for one, is refused.
CResult CheckMove(const CMove& move, int nTurn)
{
    const std::pair<const char*, int> players[] = {{"mover", move.GetPlayer()},
                                                   {"candidate", move.GetCandidate()},
                                                   {"bunny", move.GetBunny()}};
    for (const auto& [pszRole, nPlayer] : players)
        if (!IsPlayer(nPlayer))
            return FormatFailure("Turn %d names player %d as its %s; players are 1 to 3.", nTurn,
                                 nPlayer, pszRole);
    const std::pair<const char*, CCoord> cells[] = {
        {"start", move.GetFrom()}, {"landing", move.GetTo()}, {"drop", move.GetDrop()}};
    // CCoord() is (-1, -1), no cell, and passes, so a record may leave a cell unset. Whether the
    // cells form a legal move is not tested.
    for (const auto& [pszRole, cell] : cells)
        if (cell != CCoord() && !IsValidCell(cell))
            return FormatFailure("Turn %d has its %s cell at %s, which is not on the board.", nTurn,
                                 pszRole, CellText(cell).c_str());
    if (move.GetWinnerFlag() != 0 && move.GetWinnerFlag() != 1)
        return FormatFailure("Turn %d has the winner flag %d; the flag is 0 or 1.", nTurn,
                             move.GetWinnerFlag());
    // The landing cell has six neighbours.
    if (move.GetCaptures() < 0 || move.GetCaptures() > 6)
        return FormatFailure("Turn %d captures %d pieces; a turn captures 0 to 6.", nTurn,
                             move.GetCaptures());
    return {};
}

CResult CheckFileLength(std::size_t nSize, std::int32_t nMoves)
{
    // 24 bytes of settings and 4 of count make 28. With 27 the archive has yielded 0 for the
    // count, which says nothing about the file, so this test precedes any use of nMoves.
    if (nSize < TURN_COUNT_OFFSET + 4)
        return FormatFailure(
            "The file is too short to be a saved game: it has %zu bytes, and a game "
            "without turns has %" PRId64 ".",
            nSize, SavedGameSize(0));
    if (nMoves < 0)
        return FormatFailure("The file gives a negative number of turns (%d).", nMoves);
    // Worked out in 64 bits, where 44 times the largest 32-bit count still fits. Two turns need
    // 372 + 88 = 460 bytes; 459 and 461 both fail.
    const std::int64_t nExpected = SavedGameSize(nMoves);
    const auto nBytes = static_cast<std::int64_t>(nSize);
    if (nBytes != nExpected)
        return FormatFailure("The file is %s than a saved game of %d turns: it has %" PRId64
                             " bytes instead of %" PRId64 ".",
                             nBytes < nExpected ? "shorter" : "longer", nMoves, nBytes, nExpected);
    return {};
}

CResult CheckSettings(const CSettings& settings)
{
    if (settings.GetSize() != BOARD_SIZE)
        return FormatFailure("The board size is %d; Kelda plays on a board of size %d.",
                             settings.GetSize(), BOARD_SIZE);
    // LoadGame hands this width to CState::Serialize, so it must be settled before the position is
    // read.
    if (settings.GetWidth() != MAX_WIDTH)
        return FormatFailure("The grid width is %d; Kelda uses a grid of width %d.",
                             settings.GetWidth(), MAX_WIDTH);
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        const int nStyle = settings.GetStyle(p);
        if (nStyle < 0 || nStyle >= STYLE_COUNT)
            return FormatFailure("The style of %s is %d; styles are 0 to %d.", g_pszNames[p],
                                 nStyle, STYLE_COUNT - 1);
    }
    return {};
}

CResult CheckPosition(const CState& state)
{
    if (!IsPlayer(state.GetCurrentPlayer()))
        return FormatFailure("The player to move is %d; players are 1 to 3.",
                             state.GetCurrentPlayer());

    int nOnBoard[4] = {0, 0, 0, 0};
    for (int y = 0; y < MAX_WIDTH; ++y)
        for (int x = 0; x < MAX_WIDTH; ++x) {
            const int v = state.GetCell(x, y);
            // Has to come before v serves as an index into the four tallies.
            if (v < 0 || v > PLAYER_BLUE)
                return FormatFailure("Cell %s holds %d; a cell holds 0 to 3.",
                                     CellText({x, y}).c_str(), v);
            // The grid has cells outside the board; they must hold 0 and stay out of the tallies,
            // so nOnBoard[0] counts empty board cells only.
            if (!IsValidCell(x, y)) {
                if (v != 0)
                    return FormatFailure("Cell %s is off the board but holds a piece.",
                                         CellText({x, y}).c_str());
                continue;
            }
            ++nOnBoard[v];
        }

    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        if (state.GetCount(p) != nOnBoard[p])
            return FormatFailure("The count of %s pieces is %d, but the board holds %d.",
                                 g_pszNames[p], state.GetCount(p), nOnBoard[p]);
    // Eliminating a player empties its cells but leaves the empty-cell count as it was, so a
    // game that ended that way stores fewer empty cells than the board shows.
    const bool bEliminated =
        nOnBoard[PLAYER_RED] == 0 || nOnBoard[PLAYER_GREEN] == 0 || nOnBoard[PLAYER_BLUE] == 0;
    const int nEmpty = state.GetCount(PLAYER_NONE);
    // If the board shows 21 empty cells, a stored 21 passes. With one colour gone, 0 to 20 pass
    // too, but 22 or -1 never does.
    if (nEmpty != nOnBoard[0] && !(bEliminated && nEmpty >= 0 && nEmpty < nOnBoard[0]))
        return FormatFailure("The count of empty cells is %d, but the board has %d.", nEmpty,
                             nOnBoard[0]);
    return {};
}
