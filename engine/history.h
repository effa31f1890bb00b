#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "move.h"

// The turns of a game, oldest first, kept in four bytes each instead of a whole CMove: a game
// may hold well over a million of them. Turns go in and come out as CMove values.
//
// A turn fits when its mover, candidate and bunny are 0 to 3, it captures 0 to 7 pieces, its
// winner flag is 0 or 1, and each of its cells is either no cell or one of the 9 x 9 grid. Every
// turn of play does, and so does every turn the loader accepts; others must not be added.
class CHistory
{
public:
    // Reads the turns one by one, as values.
    class const_iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = CMove;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = CMove;

        const_iterator() = default;
        explicit const_iterator(std::vector<std::uint32_t>::const_iterator it) : m_it(it) {}

        CMove operator*() const { return Unpack(*m_it); }
        const_iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        const_iterator operator++(int)
        {
            const const_iterator before = *this;
            ++m_it;
            return before;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        std::vector<std::uint32_t>::const_iterator m_it;
    };

    static bool CanPack(const CMove& move);

    std::size_t size() const { return m_packed.size(); }
    bool empty() const { return m_packed.empty(); }
    CMove operator[](std::size_t nIndex) const { return Unpack(m_packed[nIndex]); }
    const_iterator begin() const { return const_iterator(m_packed.begin()); }
    const_iterator end() const { return const_iterator(m_packed.end()); }

    void reserve(std::size_t nMoves) { m_packed.reserve(nMoves); }
    void push_back(const CMove& move) { m_packed.push_back(Pack(move)); }
    void Set(std::size_t nIndex, const CMove& move) { m_packed[nIndex] = Pack(move); }
    // Drops the turns after the first nMoves, or adds empty turns up to nMoves.
    void resize(std::size_t nMoves) { m_packed.resize(nMoves, Pack(CMove())); }
    void clear() { m_packed.clear(); }

private:
    static std::uint32_t Pack(const CMove& move);
    static CMove Unpack(std::uint32_t nPacked);

    std::vector<std::uint32_t> m_packed;
};
