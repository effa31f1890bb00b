#pragma once

#include <vector>

#include "coord.h"
#include "geometry.h"
#include "move.h"
#include "style.h"

class CArchive;
class CRandom;

// One position: the player to move, the cells, the piece counts, and the legal turns last
// generated for it. Copies never carry the list of turns.
class CState
{
public:
    CState();
    CState(const CState& other);
    CState& operator=(const CState& other);

    // The starting position: nine pieces per player in three corners, Red to move.
    void SetUp();
    void Recount();
    // The same player to move, cells and counts; the lists of turns are not compared.
    bool IsSamePosition(const CState& other) const;

    int GetCell(int x, int y) const { return m_nCell[y][x]; }
    int GetCell(const CCoord& c) const { return m_nCell[c.y][c.x]; }
    void SetCell(const CCoord& c, int nContent);
    // The board cells holding a content, 0 to 3.
    CCellSet GetCells(int nContent) const { return m_Cells[nContent]; }
    int GetCount(int nPlayer) const { return m_nCount[nPlayer]; }
    int GetCurrentPlayer() const { return m_nPlayer; }
    // 0 while all three players have pieces, else the survivor with more pieces (on equal
    // counts the player to move).
    int GetWinner() const { return GetWinner(m_nCount, m_nPlayer); }
    static int GetWinner(const int nCount[4], int nPlayer);
    // Removes the player's pieces; the empty-cell count is left as it was.
    void Eliminate(int nPlayer);

    // Move generation and play. The helpers take cells of the board.
    int GenerateMoves(int nPlayer, bool bDrops);
    bool IsLegalMove(const CMove& move) const;
    bool HasMoveFrom(const CCoord& from) const;
    void Apply(CMove& move, bool bMove, bool bDrop);
    bool CanReach(int x, int y, int nPlayer) const;
    int CountNeighbours(int x, int y, int nPlayer, bool bForeign) const;
    const std::vector<CMove>& GetMoves() const { return m_Moves; }

    // Computer players. The player's turn in the given style (Random, Stupid or Smart; any other
    // plays as Smart), drawing from the generator; false, and an empty turn, when it has none.
    bool ChooseMove(int nPlayer, EStyle eStyle, CRandom& random, CMove& move);
    // A complete turn's score as the computer player of the style sees it (Stupid, or else Smart).
    double Evaluate(const CMove& move, EStyle eStyle) const;
    int GetMaxExposed(int nPlayer) const;
    double GetControlChance(int nNext, int nPlayer) const;

    // Player to move, the nWidth x nWidth cells (the grid width of the saved game's settings
    // block; at most MAX_WIDTH), the four counts.
    void Serialize(CArchive& ar, int nWidth);

private:
    // The same operations on numbered board cells (see engine/geometry.h).
    int GetContent(int nCell) const
    {
        const CCoord& c = BoardGeometry().m_Coord[nCell];
        return m_nCell[c.y][c.x];
    }
    void SetContent(int nCell, int nContent);
    // Sorts the board cells into m_Cells by their content.
    void SortCells();
    bool CanReachCell(int nCell, int nPlayer) const;
    int CountNeighboursOf(int nCell, int nPlayer, bool bForeign) const;
    // The number of the cell's neighbours in a set of cells.
    static int CountCellsNear(int nCell, CCellSet cells);
    // The winner and bunny of a slide's turns, and the cells empty after it (its drop cells).
    CCellSet CompleteSlide(CMove& slide) const;
    // Appends the complete turns of one slide, one for each cell empty after it.
    void AddDrops(CMove slide);
    // Every slide of a position has the same number of drop cells: the empty cells, less the
    // landing cell, with the start cell and the captured ones.
    int CountDrops(int nCaptures) const { return m_Cells[PLAYER_NONE].Count() + nCaptures; }
    // The Random player's turn, found without listing the turns.
    bool ChooseRandomTurn(int nPlayer, CRandom& random, CMove& move) const;

    int m_nPlayer;
    int m_nCell[MAX_WIDTH][MAX_WIDTH];
    // The same board cells by content: [0] the empty cells, [1] to [3] the pieces of each player.
    // A cell holding anything else (only ever read from a file that is then refused) is in none
    // of them.
    CCellSet m_Cells[4];
    int m_nCount[4];
    std::vector<CMove> m_Moves;
};
