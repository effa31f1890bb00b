/*
 * Holds the shared player names and small helpers for cells and players.
 */
#include "coord.h"

#include <cmath>

const char* const g_pszNames[5] = {"Empty", "Red", "Green", "Blue", "Illegal"};

const double g_dSqrt3 = std::sqrt(3.0);

std::string CCoord::GetLabel() const
{
    return {static_cast<char>('A' + y), static_cast<char>('1' + x)};
}

// Both arguments must be 0 to 3: (1, 2) gives 3, (2, 2) gives 1.
int OtherPlayer(int a, int b)
{
    bool bUsed[4] = {false, false, false, false};
    bUsed[a] = true;
    bUsed[b] = true;
    if (!bUsed[1])
        return 1;
    if (!bUsed[2])
        return 2;
    return 3;
}
