#pragma once

#include <cstdint>

#include "geometry.h"

class CState;

// What the board looks like from each cell, for the computer players' exposure and control
// terms: for every cell, the first piece along each of its six lines (so which players could
// land on it) and how many neighbours hold each content. A piece put on one cell changes only
// the cells on its lines, so the drops of one slide are surveyed cheaply.
class CReachMap
{
public:
    static constexpr int CELLS = CBoardGeometry::CELLS;
    static constexpr int MAX_NEIGHBOURS = 6;

    // The exposure and control figures of one position.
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

    // The empty cells of a position counted by what each adds to its survey, for one next player
    // and one player (whose tiles count as "mine").
    class CTally
    {
    public:
        CTally(int nNext, int nPlayer);

        int GetNext() const { return m_nNext; }
        // Adds (nSign 1) or takes away (nSign -1) what one empty cell contributes.
        void Count(unsigned nLanders, const std::int8_t nNear[4], int nTile, int nSign);
        CSurvey GetSurvey() const;

    private:
        int m_nNext;
        int m_nPlayer;
        // Per player p: the cells an opponent of p could land on, by the number of p's pieces
        // next to them.
        int m_nThreats[4][MAX_NEIGHBOURS + 1];
        // The next player's landing cells by their captures: all of them, and those on the
        // player's tiles.
        int m_nLandings[MAX_NEIGHBOURS + 1];
        int m_nMine[MAX_NEIGHBOURS + 1];
    };

    explicit CReachMap(const CState& state);

    int GetCell(int nCell) const { return m_nContent[nCell]; }
    // Puts a piece on the cell or empties it.
    void SetCell(int nCell, int nContent);

    CTally Tally(int nNext, int nPlayer) const;
    // The exposure of every player, and the control of nNext's best landings over nPlayer's tiles.
    CSurvey Survey(int nNext, int nPlayer) const { return Tally(nNext, nPlayer).GetSurvey(); }
    // The same for this position with a piece put on one cell, from the position's own tally.
    CSurvey SurveyWithPiece(const CTally& tally, int nCell, int nContent) const;

private:
    // Bit p is set when p could land on an empty cell of this tile whose lines start with these
    // pieces.
    static unsigned GetLanders(const std::int8_t nFirst[6], int nTile);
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
