#pragma once

#include <vector>

#include "engine/move.h"
#include "engine/style.h"

class CState;

// The rules and the computer players exactly as the game describes them, written for clarity
// alone: plain loops over the grid, a fresh copy of the position for every turn scored. The
// engine must give the same turns in the same order, the same scores to the last bit and the
// same draws: the reference draws from the C library's rand itself.
class CReference
{
public:
    explicit CReference(const CState& state);

    std::vector<CMove> GenerateMoves(int nPlayer, bool bDrops) const;
    // The score of the style's player: Stupid's, or else Smart's.
    double Evaluate(const CMove& move, EStyle eStyle) const;
    // The computer player's choice among the turns, given the score of each: none when there
    // are no turns, any one for "Random", else one of the best by reservoir sampling.
    static bool ChooseMove(EStyle eStyle, const std::vector<CMove>& turns,
                           const std::vector<double>& scores, CMove& move);

    bool CanReach(int x, int y, int nPlayer) const;
    int CountNeighbours(int x, int y, int nPlayer, bool bForeign) const;
    int GetMaxExposed(int nPlayer) const;
    double GetControlChance(int nNext, int nPlayer) const;
    int GetWinner() const;

private:
    void Apply(CMove& move, bool bMove, bool bDrop);
    void Recount();

    int m_nPlayer;
    int m_nCell[9][9];
    int m_nCount[4];
};
