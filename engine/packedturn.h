#pragma once

#include <cstdint>

#include "geometry.h"
#include "move.h"

// A turn in four bytes, for the game's history (which may hold well over a million turns) and
// the search tree. From the lowest bit up: mover, candidate and bunny, captures, the winner flag,
// then the start, landing and drop cells, each as x + 9 y or NO_CELL. The top bit is never set.
//
// A turn fits when its mover, candidate and bunny are 0 to 3, it captures 0 to 7 pieces, its
// winner flag is 0 or 1, and each of its cells is either no cell or one of the 9 x 9 grid. Every
// turn of play does, and so does every turn the loader accepts.
class CPackedTurn
{
public:
    static bool Fits(const CMove& move)
    {
        return FitsIn(move.GetPlayer(), PLAYER_BITS) && FitsIn(move.GetCandidate(), PLAYER_BITS) &&
               FitsIn(move.GetBunny(), PLAYER_BITS) && FitsIn(move.GetCaptures(), CAPTURE_BITS) &&
               FitsIn(move.GetWinnerFlag(), FLAG_BITS) && FitsCell(move.GetFrom()) &&
               FitsCell(move.GetTo()) && FitsCell(move.GetDrop());
    }

    static std::uint32_t Pack(const CMove& move)
    {
        return Field(move.GetPlayer(), PLAYER_SHIFT) | Field(move.GetCandidate(), CANDIDATE_SHIFT) |
               Field(move.GetBunny(), BUNNY_SHIFT) | Field(move.GetCaptures(), CAPTURE_SHIFT) |
               Field(move.GetWinnerFlag(), FLAG_SHIFT) | Field(CellOf(move.GetFrom()), FROM_SHIFT) |
               Field(CellOf(move.GetTo()), TO_SHIFT) | Field(CellOf(move.GetDrop()), DROP_SHIFT);
    }

    static CMove Unpack(std::uint32_t nPacked)
    {
        CMove move;
        move.SetPlayer(Get(nPacked, PLAYER_SHIFT, PLAYER_BITS));
        move.SetCandidate(Get(nPacked, CANDIDATE_SHIFT, PLAYER_BITS));
        move.SetBunny(Get(nPacked, BUNNY_SHIFT, PLAYER_BITS));
        move.SetCaptures(Get(nPacked, CAPTURE_SHIFT, CAPTURE_BITS));
        move.SetWinner(Get(nPacked, FLAG_SHIFT, FLAG_BITS) != 0);
        move.SetFrom(CoordOf(Get(nPacked, FROM_SHIFT, CELL_BITS)));
        move.SetTo(CoordOf(Get(nPacked, TO_SHIFT, CELL_BITS)));
        move.SetDrop(CoordOf(Get(nPacked, DROP_SHIFT, CELL_BITS)));
        return move;
    }

private:
    static constexpr int PLAYER_BITS = 2;
    static constexpr int CAPTURE_BITS = 3;
    static constexpr int FLAG_BITS = 1;
    static constexpr int CELL_BITS = 7;
    static constexpr int PLAYER_SHIFT = 0;
    static constexpr int CANDIDATE_SHIFT = PLAYER_SHIFT + PLAYER_BITS;
    static constexpr int BUNNY_SHIFT = CANDIDATE_SHIFT + PLAYER_BITS;
    static constexpr int CAPTURE_SHIFT = BUNNY_SHIFT + PLAYER_BITS;
    static constexpr int FLAG_SHIFT = CAPTURE_SHIFT + CAPTURE_BITS;
    static constexpr int FROM_SHIFT = FLAG_SHIFT + FLAG_BITS;
    static constexpr int TO_SHIFT = FROM_SHIFT + CELL_BITS;
    static constexpr int DROP_SHIFT = TO_SHIFT + CELL_BITS;
    static_assert(DROP_SHIFT + CELL_BITS < 32);
    static constexpr int NO_CELL = (1 << CELL_BITS) - 1;
    static_assert(MAX_WIDTH * MAX_WIDTH <= NO_CELL);

    static bool FitsIn(int nValue, int nBits) { return nValue >= 0 && nValue < (1 << nBits); }
    static bool FitsCell(const CCoord& c)
    {
        return c == CCoord() || (c.x >= 0 && c.x < MAX_WIDTH && c.y >= 0 && c.y < MAX_WIDTH);
    }
    static int CellOf(const CCoord& c) { return c == CCoord() ? NO_CELL : c.x + MAX_WIDTH * c.y; }
    static CCoord CoordOf(int n)
    {
        return n == NO_CELL ? CCoord() : CCoord(n % MAX_WIDTH, n / MAX_WIDTH);
    }
    static std::uint32_t Field(int nValue, int nShift)
    {
        return static_cast<std::uint32_t>(nValue) << nShift;
    }
    static int Get(std::uint32_t nPacked, int nShift, int nBits)
    {
        return static_cast<int>((nPacked >> nShift) & ((1u << nBits) - 1));
    }
};
