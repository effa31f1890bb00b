#pragma once

#include <bit>
#include <cstdint>

// A set of board cells by their numbers (0 to 60, see engine/geometry.h), one bit each in a word:
// cell c is bit c. The complement is taken over the whole word, so it also holds the three bits
// that are no cell; intersecting with cells of the board drops them again.
//
// Like the word it holds, a set declared without a value holds anything, so that arrays of sets
// cost nothing until they are filled: CCellSet() or {} is the empty set.
class CCellSet
{
public:
    CCellSet() = default;
    static constexpr CCellSet Of(int nCell) { return CCellSet(std::uint64_t{1} << nCell); }
    // The cells 0 to nCells - 1.
    static constexpr CCellSet FirstCells(int nCells)
    {
        return CCellSet((std::uint64_t{1} << nCells) - 1);
    }

    constexpr bool IsEmpty() const { return m_nBits == 0; }
    constexpr bool Contains(int nCell) const { return (m_nBits >> nCell & 1u) != 0; }
    // The number of cells, counted without needing a popcount instruction, which the baseline
    // processor lacks.
    constexpr int Count() const
    {
        std::uint64_t n = m_nBits;
        n -= n >> 1 & 0x5555555555555555u;
        n = (n & 0x3333333333333333u) + (n >> 2 & 0x3333333333333333u);
        n = (n + (n >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        return static_cast<int>((n * 0x0101010101010101u) >> 56);
    }
    // The lowest and the highest cell number of a set that is not empty.
    constexpr int First() const { return std::countr_zero(m_nBits); }
    constexpr int Last() const { return 63 - std::countl_zero(m_nBits); }
    // The cell of the set with k lower ones in it, for k below Count(): the counts of the cells
    // in each byte, summed from the lowest byte, tell the byte that holds it.
    constexpr int GetNth(int k) const
    {
        constexpr std::uint64_t ONES = 0x0101010101010101u, HIGH = 0x8080808080808080u;
        std::uint64_t n = m_nBits;
        n -= n >> 1 & 0x5555555555555555u;
        n = (n & 0x3333333333333333u) + (n >> 2 & 0x3333333333333333u);
        n = (n + (n >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        // Byte i: the cells in bytes 0 to i; its top bit is set where that exceeds k.
        const std::uint64_t nSums = n * ONES;
        const std::uint64_t nPast =
            ((nSums | HIGH) - static_cast<std::uint64_t>(k + 1) * ONES) & HIGH;
        const int nShift = std::countr_zero(nPast) - 7;
        int nLeft = k - static_cast<int>((nSums << 8) >> nShift & 0xFF);
        std::uint64_t nByte = m_nBits >> nShift & 0xFF;
        for (; nLeft > 0; --nLeft)
            nByte &= nByte - 1;
        return nShift + std::countr_zero(nByte);
    }
    // Every cell numbered up to the lowest of the set, that one included; every cell of the
    // word for the empty set.
    constexpr CCellSet UpToFirst() const { return CCellSet(((m_nBits & (0 - m_nBits)) << 1) - 1); }
    // Every cell numbered from the highest of the set up, that one included; every cell of the
    // word for the empty set.
    constexpr CCellSet FromLast() const
    {
        return CCellSet(0 - (std::bit_floor(m_nBits) | static_cast<std::uint64_t>(m_nBits == 0)));
    }

    constexpr CCellSet operator|(CCellSet other) const { return CCellSet(m_nBits | other.m_nBits); }
    constexpr CCellSet operator&(CCellSet other) const { return CCellSet(m_nBits & other.m_nBits); }
    // The cells in exactly one of the two sets.
    constexpr CCellSet operator^(CCellSet other) const { return CCellSet(m_nBits ^ other.m_nBits); }
    constexpr CCellSet operator~() const { return CCellSet(~m_nBits); }
    constexpr CCellSet& operator|=(CCellSet other)
    {
        m_nBits |= other.m_nBits;
        return *this;
    }
    constexpr CCellSet& operator&=(CCellSet other)
    {
        m_nBits &= other.m_nBits;
        return *this;
    }
    constexpr bool operator==(const CCellSet&) const = default;

    // The cell numbers, lowest first: for (int c : cells).
    class const_iterator
    {
    public:
        constexpr explicit const_iterator(std::uint64_t nBits) : m_nBits(nBits) {}
        constexpr int operator*() const { return std::countr_zero(m_nBits); }
        constexpr const_iterator& operator++()
        {
            m_nBits &= m_nBits - 1;
            return *this;
        }
        constexpr bool operator==(const const_iterator&) const = default;

    private:
        std::uint64_t m_nBits;
    };
    constexpr const_iterator begin() const { return const_iterator(m_nBits); }
    constexpr const_iterator end() const { return const_iterator(0); }

private:
    constexpr explicit CCellSet(std::uint64_t nBits) : m_nBits(nBits) {}

    std::uint64_t m_nBits;
};
