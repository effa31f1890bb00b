#pragma once

#include "cellset.h"

// A small count (0 to 7) for every board cell at once, as three bit planes: bit c of plane k is
// bit k of cell c's count. Adding one to a set of cells, the sum of two such counts and the cells
// of a set whose count is highest each take a few word operations.
class CCellCounts
{
public:
    // Every count 0.
    constexpr CCellCounts() : m_Planes{{}, {}, {}} {}

    // One more for each cell of the set; the counts stay below 8.
    constexpr void Add(CCellSet cells)
    {
        const CCellSet carry0 = m_Planes[0] & cells;
        m_Planes[0] = m_Planes[0] ^ cells;
        const CCellSet carry1 = m_Planes[1] & carry0;
        m_Planes[1] = m_Planes[1] ^ carry0;
        m_Planes[2] = m_Planes[2] ^ carry1;
    }
    // One less for each cell of the set; the counts there are at least 1.
    constexpr void Take(CCellSet cells)
    {
        const CCellSet borrow0 = ~m_Planes[0] & cells;
        m_Planes[0] = m_Planes[0] ^ cells;
        const CCellSet borrow1 = ~m_Planes[1] & borrow0;
        m_Planes[1] = m_Planes[1] ^ borrow0;
        m_Planes[2] = m_Planes[2] ^ borrow1;
    }
    // The counts added cell by cell; the sums stay below 8.
    constexpr CCellCounts operator+(const CCellCounts& other) const
    {
        CCellCounts sum;
        const CCellSet* a = m_Planes;
        const CCellSet* b = other.m_Planes;
        sum.m_Planes[0] = a[0] ^ b[0];
        const CCellSet carry0 = a[0] & b[0];
        sum.m_Planes[1] = a[1] ^ b[1] ^ carry0;
        const CCellSet carry1 = (a[1] & b[1]) | (carry0 & (a[1] ^ b[1]));
        sum.m_Planes[2] = a[2] ^ b[2] ^ carry1;
        return sum;
    }

    // The highest count among the cells of a set (0 for the empty set), and in the set given those
    // of its cells that have it. The planes are read from the highest: where some cell of
    // the set has the bit, the others cannot lead.
    constexpr int GetHighest(CCellSet& cells) const
    {
        int nHighest = 0;
        for (int k = 2; k >= 0; --k) {
            const CCellSet with = cells & m_Planes[k];
            if (!with.IsEmpty()) {
                cells = with;
                nHighest |= 1 << k;
            }
        }
        return nHighest;
    }

private:
    CCellSet m_Planes[3];
};
