#pragma once

#include <cstdint>

// A pseudo-random generator that yields the same numbers as the C library's rand() after
// srand(seed) (glibc's additive feedback generator), so that seeded games keep their turns. Each
// game owns one, and whoever draws is given it: no state is shared between games or threads.
class CRandom
{
public:
    // The largest number Next() yields (RAND_MAX).
    static constexpr int MAX = 0x7FFFFFFF;

    explicit CRandom(unsigned nSeed = 1) { Seed(nSeed); }

    // Starts the sequence of the seed again, as srand(nSeed) does.
    void Seed(unsigned nSeed);
    // The next number, 0 to MAX, as rand() gives it.
    int Next()
    {
        // r[i] = r[i - 31] + r[i - 3] on a ring of the last 31 values, where r[i - 3] is found
        // SEPARATION places after r[i - 31]; the result drops the lowest bit, the least random.
        std::uint32_t& r = m_nRing[(m_nPos + SEPARATION) % LAG];
        r += m_nRing[m_nPos];
        m_nPos = (m_nPos + 1) % LAG;
        return static_cast<int>(r >> 1);
    }

    bool operator==(const CRandom&) const = default;

private:
    static constexpr int LAG = 31;
    static constexpr int SEPARATION = 3;

    std::uint32_t m_nRing[LAG];
    int m_nPos;
};
