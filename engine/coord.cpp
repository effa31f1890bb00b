/*
 * Names and labels cells, tests them against the current board and finds the remaining player.
 */
#include "coord.h"

#include <cmath>

#include "engine/settings.h"

const char* const g_pszNames[10] = {"Empty", "Red",    "Green",  "Blue",  "Illegal",
                                    "You",   "Random", "Stupid", "Smart", "Expert"};

const double g_dSqrt3 = std::sqrt(3.0);

std::string CCoord::GetLabel() const
{
    return {static_cast<char>('A' + y), static_cast<char>('1' + x)};
}

bool IsValidCell(int x, int y)
{
    const int n = g_Settings.GetSize();
    const int w = g_Settings.GetWidth();
    return x >= 0 && x < w && y >= 0 && y < w && x - y < n && y - x < n;
}

int OtherPlayer(int a, int b)
{
    // Equal arguments work too: (1, 1) gives 2, and (1, 2) gives 3. Both must be 0 to 3, as they
    // index the array.
    bool bUsed[4] = {false, false, false, false};
    bUsed[a] = true;
    bUsed[b] = true;
    if (!bUsed[1])
        return 1;
    if (!bUsed[2])
        return 2;
    return 3;
}
