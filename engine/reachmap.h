#pragma once

#include "cellcounts.h"
#include "geometry.h"

class CState;

// What the board looks like from each cell, for the computer players' exposure and control
// terms, as sets of cells: for each direction and content, the cells whose first piece along
// that line has the content (so which players could land on them), and for each player how many
// of its pieces lie next to each cell. A piece put on one cell changes only the cells on its
// lines and its neighbours, a handful of set operations, so the drops of one slide are surveyed
// without changing the map.
class CReachMap
{
public:
    static constexpr int CELLS = CBoardGeometry::CELLS;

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

    // The survey of a map's position for one next player and one player (whose tiles count as
    // "mine"), also with one more piece on some cell.
    class CTally
    {
    public:
        CTally(const CReachMap& map, int nNext, int nPlayer);
        // A tally of nothing yet, until Count.
        explicit CTally(const CReachMap& map) : m_pMap(&map), m_nNext(0), m_nPlayer(0), m_Mine() {}

        // Takes the next player and the player anew, for the map's position as it is now.
        void Count(int nNext, int nPlayer);
        int GetNext() const { return m_nNext; }
        int GetPlayer() const { return m_nPlayer; }
        CSurvey GetSurvey() const;
        // The survey of the same position with a piece (content 1 to 3) put on one cell.
        CSurvey SurveyWithPiece(int nCell, int nContent) const;

    private:
        // The survey given the empty cells, the cells each player reaches (unless it stands on
        // them) and the pieces of each player next to each cell.
        CSurvey SurveyOf(CCellSet empty, const CCellSet reached[4],
                         const CCellCounts near[4]) const;

        const CReachMap* m_pMap;
        int m_nNext;
        int m_nPlayer;
        // The player's tiles.
        CCellSet m_Mine;
    };

    explicit CReachMap(const CState& state);

    int GetCell(int nCell) const;
    // Puts a piece on the cell or empties it.
    void SetCell(int nCell, int nContent);

    // The exposure of every player, and the control of nNext's best landings over nPlayer's tiles.
    CSurvey Survey(int nNext, int nPlayer) const
    {
        return CTally(*this, nNext, nPlayer).GetSurvey();
    }

private:
    // The content whose set of cells seen along direction d holds the cell.
    int GetSeen(int nCell, int d) const;

    // The cells by content: [0] the empty ones, [1] to [3] each player's pieces.
    CCellSet m_Cells[4];
    // [d][v]: the cells whose first piece along direction d holds content v; [d][0] those with
    // no piece before the edge. Each cell, empty or not, is in one set of each direction.
    CCellSet m_Seen[6][4];
    // [p] for p 1 to 3: the number of p's pieces next to each cell.
    CCellCounts m_Near[4];
};
