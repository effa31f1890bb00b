#pragma once

#include <cstdint>

// The search's own pseudo-random generator (xoshiro256**, seeded through splitmix64): fast,
// reproducible for a seed, and apart from the game's generator (engine/random.h), which the other
// styles draw on.
class CSearchRandom
{
public:
    explicit CSearchRandom(std::uint64_t nSeed)
    {
        for (std::uint64_t& n : m_nState)
            n = SplitMix(nSeed);
    }

    std::uint64_t Next()
    {
        const std::uint64_t nResult = RotateLeft(m_nState[1] * 5, 7) * 9;
        const std::uint64_t t = m_nState[1] << 17;
        m_nState[2] ^= m_nState[0];
        m_nState[3] ^= m_nState[1];
        m_nState[1] ^= m_nState[2];
        m_nState[0] ^= m_nState[3];
        m_nState[2] ^= t;
        m_nState[3] = RotateLeft(m_nState[3], 45);
        return nResult;
    }

    // A number from 0 to n - 1, for n > 0.
    int Below(int n)
    {
        return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
    }

    // A number even over [0, 1).
    double NextDouble() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

    // Steps the seed and returns a well-mixed value of it; also makes seeds of seeds.
    static std::uint64_t SplitMix(std::uint64_t& nSeed)
    {
        std::uint64_t z = (nSeed += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    static std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t m_nState[4];
};
