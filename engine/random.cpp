#include "random.h"

void CRandom::Seed(unsigned nSeed)
{
    // The first 31 values follow from the seed by r = 16807 r mod (2^31 - 1), worked out without
    // overflow (Schrage's method); a seed of 0 counts as 1.
    std::int32_t r = nSeed == 0 ? 1 : static_cast<std::int32_t>(nSeed);
    m_nRing[0] = static_cast<std::uint32_t>(r);
    for (int i = 1; i < LAG; ++i) {
        const std::int32_t nHigh = r / 127773, nLow = r % 127773;
        r = 16807 * nLow - 2836 * nHigh;
        if (r < 0)
            r += 2147483647;
        m_nRing[i] = static_cast<std::uint32_t>(r);
    }
    // The first 310 results are thrown away, as the library does: they still show the seed.
    m_nPos = 0;
    for (int i = 0; i < 10 * LAG; ++i)
        Next();
}
