#pragma once

#include <string>

// Player numbers: 0 no player (an empty cell), 1 Red, 2 Green, 3 Blue.
enum { PLAYER_NONE = 0, PLAYER_RED = 1, PLAYER_GREEN = 2, PLAYER_BLUE = 3 };

// "Empty", "Red", "Green", "Blue", "Illegal": the names of the player numbers 0 to 3, and of a
// value that is none of them.
extern const char* const g_pszNames[5];

// A cell of the grid: x is the column, y the row. (-1, -1) means no cell.
struct CCoord
{
    int x;
    int y;

    constexpr CCoord(int nX = -1, int nY = -1) : x(nX), y(nY) {}

    void Set(int nX, int nY)
    {
        x = nX;
        y = nY;
    }
    void Clear()
    {
        x = -1;
        y = -1;
    }
    bool IsSet() const { return x != -1 && y != -1; }
    bool operator==(const CCoord&) const = default;

    // Row letter then column digit: (0, 0) is "A1", (2, 6) is "G3".
    std::string GetLabel() const;
};

// The six directions, always visited in this order; d and d + 3 are opposite.
inline constexpr CCoord g_Directions[6] = {{-1, -1}, {0, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 0}};

extern const double g_dSqrt3;

// The colour of the tile at (x, y): 1 Red, 2 Green or 3 Blue. Neighbours never share a colour.
constexpr int TileOwner(int x, int y) { return ((x + y + 1) % 3 + 3) % 3 + 1; }
constexpr int TileOwner(const CCoord& c) { return TileOwner(c.x, c.y); }

// The lowest player number among 1 to 3 that is neither a nor b.
int OtherPlayer(int a, int b);
