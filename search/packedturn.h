#pragma once

#include <cstdint>

#include "engine/geometry.h"
#include "engine/move.h"

// A turn of the search tree in four bytes: its start, landing and drop cells by number, its
// mover, candidate and bunny, and how many of the generated turns it stands for (the copies of a
// slide that ends the game, whose drops never happen). Captures and the winner flag are worked
// out again when it is played.
class CPackedTurn
{
public:
    static std::uint32_t Pack(const CMove& move)
    {
        const CBoardGeometry& board = BoardGeometry();
        return static_cast<std::uint32_t>(board.GetCell(move.GetFrom())) |
               static_cast<std::uint32_t>(board.GetCell(move.GetTo())) << 6 |
               static_cast<std::uint32_t>(board.GetCell(move.GetDrop())) << 12 |
               static_cast<std::uint32_t>(move.GetPlayer()) << 18 |
               static_cast<std::uint32_t>(move.GetCandidate()) << 20 |
               static_cast<std::uint32_t>(move.GetBunny()) << 22;
    }

    static CMove Unpack(std::uint32_t n)
    {
        const CBoardGeometry& board = BoardGeometry();
        CMove move;
        move.SetFrom(board.m_Coord[n & 63]);
        move.SetTo(board.m_Coord[(n >> 6) & 63]);
        move.SetDrop(board.m_Coord[(n >> 12) & 63]);
        move.SetPlayer(static_cast<int>((n >> 18) & 3));
        move.SetCandidate(static_cast<int>((n >> 20) & 3));
        move.SetBunny(static_cast<int>((n >> 22) & 3));
        return move;
    }

    // The copies are at most the drops of one slide, fewer than the 256 the top byte holds.
    static int GetCopies(std::uint32_t n) { return static_cast<int>(n >> 24) + 1; }
    static std::uint32_t AddCopy(std::uint32_t n) { return n + (std::uint32_t{1} << 24); }
};
