#pragma once

#include <cstdint>

#include "geometry.h"

class CState;

// What the board looks like from each cell, for the computer players' exposure and control
// terms: for every cell, the first piece along each of its six lines (so which players could
// land on it) and how many neighbours hold each content. Changing one cell updates only the
// cells on its lines and its neighbours, so the drops of one slide are scored cheaply.
class CReachMap
{
public:
    static constexpr int CELLS = CBoardGeometry::CELLS;

    // One pass over the empty cells of the position.
    struct CSurvey
    {
        // Per player: the most of its pieces that one landing by an opponent could capture.
        int m_nExposed[4];
        // The next player's landing cells that capture the most, and those on the player's tiles.
        int m_nBest;
        int m_nCount;
        int m_nMine;

        double GetControlChance() const
        {
            return m_nCount == 0 ? 0.0 : static_cast<double>(m_nMine) / m_nCount;
        }
    };

    explicit CReachMap(const CState& state);

    int GetCell(int nCell) const { return m_nContent[nCell]; }
    // Puts a piece on the cell or empties it.
    void SetCell(int nCell, int nContent);

    // The exposure of every player, and the control of nNext's best landings over nPlayer's tiles.
    CSurvey Survey(int nNext, int nPlayer) const;

private:
    void UpdateLanders(int nCell);

    std::int8_t m_nContent[CELLS];
    // The content of the first piece along each direction, 0 when there is none before the edge.
    std::int8_t m_nFirst[CELLS][6];
    // Bit p is set when player p could land on the cell: it is empty, foreign to p, and some line
    // from it starts with a piece of p. Always 0 for a cell holding a piece.
    std::uint8_t m_nLanders[CELLS];
    // The number of neighbours holding each content (index 0: the empty neighbours).
    std::int8_t m_nNear[CELLS][4];
};
