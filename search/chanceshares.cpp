/*
 * Goes over the players twice: first to count those on the board and find their top score, then to
 * weigh each against it.
 */
#include "chanceshares.h"

#include <algorithm>
#include <cmath>

#include "engine/state.h"

CWinChances SharesOfScores(const double (&dScore)[4], const bool (&bOnBoard)[4], double dShrink)
{
    int nOnBoard = 0;
    double dTop = -1e300;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        if (bOnBoard[p]) {
            ++nOnBoard;
            dTop = std::max(dTop, dScore[p]);
        }
    double dWeight[4] = {0.0, 0.0, 0.0, 0.0};
    double dTotal = 0.0;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        if (bOnBoard[p]) {
            // Taking off the top score keeps each exponential at 1 or below, so large scores
            // cannot overflow, and the total at 1 or more: scores of 1001 and 1000 weigh 1 and
            // about 0.37.
            dWeight[p] = std::exp(dScore[p] - dTop);
            dTotal += dWeight[p];
        }
    CWinChances chances;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        if (bOnBoard[p])
            chances.m_dChance[p] = (1.0 - dShrink) * dWeight[p] / dTotal + dShrink / nOnBoard;
    return chances;
}
