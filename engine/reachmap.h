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

    // Empty cells counted by what they add to a survey, for one next player and one player (whose
    // tiles count as "mine"). Each count is kept per level (the pieces a landing would capture)
    // in one byte of a word, so that the highest level present is the word's highest set bit.
    struct CCounts
    {
        // [p] for p 1 to 3: the cells an opponent of p could land on, by p's pieces next to them.
        // [0]: the next player's landing cells by their captures. [4]: those on the player's tiles.
        std::uint64_t m_nLevels[5];

        void Add(const CCounts& other);
        void Take(const CCounts& other);
    };

    // The counts of a position for one next player and one player, with what each empty cell
    // adds to them. Pieces of one content dropped on empty cells (nDropped, 0 for none) are
    // surveyed faster.
    class CTally
    {
    public:
        CTally(const CReachMap& map, int nNext, int nPlayer, int nDropped = PLAYER_NONE);
        // A tally of nothing yet, until Count.
        explicit CTally(const CReachMap& map)
            : m_pMap(&map),
              m_nNext(0),
              m_nPlayer(0),
              m_nDropped(0),
              m_Mine(),
              m_Total{}
        {
        }

        // Counts the map's position anew, as the constructor does.
        void Count(int nNext, int nPlayer, int nDropped = PLAYER_NONE);
        int GetNext() const { return m_nNext; }
        int GetPlayer() const { return m_nPlayer; }
        CSurvey GetSurvey() const { return SurveyOf(m_Total); }
        // The survey of the same position with a piece (content 1 to 3) put on one cell.
        CSurvey SurveyWithPiece(int nCell, int nContent) const;

    private:
        // What one empty cell adds, given its landers and its neighbours (packed as in m_nNear).
        CCounts CountCell(int nCell, unsigned nLanders, std::uint32_t nNear) const;
        CSurvey SurveyOf(const CCounts& counts) const;

        const CReachMap* m_pMap;
        int m_nNext;
        int m_nPlayer;
        int m_nDropped;
        // The player's tiles.
        CCellSet m_Mine;
        CCounts m_Total;
        CCounts m_Cell[CELLS];
        // What changes in a cell's count when it has one more neighbour of the dropped content
        // in place of an empty one, and sees the same landers (words taken modulo 2^64).
        CCounts m_Nearer[CELLS];
    };

    explicit CReachMap(const CState& state);

    int GetCell(int nCell) const { return m_nContent[nCell]; }
    // Puts a piece on the cell or empties it.
    void SetCell(int nCell, int nContent);

    // The exposure of every player, and the control of nNext's best landings over nPlayer's tiles.
    CSurvey Survey(int nNext, int nPlayer) const
    {
        return CTally(*this, nNext, nPlayer).GetSurvey();
    }

private:
    // The landers of an empty cell one of whose lines starts with nContent instead of nBefore.
    unsigned GetLandersWith(int nCell, int nBefore, int nContent) const;
    // Sets the landers and the contents seen once from the counts of the lines.
    void UpdateLanders(int nCell);

    std::int8_t m_nContent[CELLS];
    // The content of the first piece along each direction, 0 when there is none before the edge.
    std::int8_t m_nFirst[CELLS][6];
    // Bit p is set when player p could land on the cell: it is empty, foreign to p, and some line
    // from it starts with a piece of p. Always 0 for a cell holding a piece.
    std::uint8_t m_nLanders[CELLS];
    // Bit v is set when exactly one of the cell's lines starts with content v.
    std::uint8_t m_nSeenOnce[CELLS];
    // The number of the cell's lines that start with each content v, in the four bits from 4 v
    // (content 0: the lines with no piece before the edge).
    std::uint16_t m_nSeen[CELLS];
    // The number of neighbours holding each content v, in byte v (byte 0: the empty neighbours).
    std::uint32_t m_nNear[CELLS];
};
