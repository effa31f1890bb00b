#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "move.h"
#include "packedturn.h"

// The turns of a game, oldest first, kept as packed turns (engine/packedturn.h) instead of whole
// CMove values: a game may hold well over a million of them. Turns go in and come out as CMove
// values; only turns that CanPack may be added.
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

        CMove operator*() const { return CPackedTurn::Unpack(*m_it); }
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

    static bool CanPack(const CMove& move) { return CPackedTurn::Fits(move); }

    std::size_t size() const { return m_packed.size(); }
    bool empty() const { return m_packed.empty(); }
    CMove operator[](std::size_t nIndex) const { return CPackedTurn::Unpack(m_packed[nIndex]); }
    const_iterator begin() const { return const_iterator(m_packed.begin()); }
    const_iterator end() const { return const_iterator(m_packed.end()); }

    void reserve(std::size_t nMoves) { m_packed.reserve(nMoves); }
    void push_back(const CMove& move) { m_packed.push_back(CPackedTurn::Pack(move)); }
    void Set(std::size_t nIndex, const CMove& move) { m_packed[nIndex] = CPackedTurn::Pack(move); }
    // Drops the turns after the first nMoves, or adds empty turns up to nMoves.
    void resize(std::size_t nMoves) { m_packed.resize(nMoves, CPackedTurn::Pack(CMove())); }
    void clear() { m_packed.clear(); }

private:
    std::vector<std::uint32_t> m_packed;
};
