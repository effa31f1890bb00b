#pragma once

#include <initializer_list>

#include "engine/state.h"

// Positions built piece by piece for the rule tests.
struct CPiece
{
    int x;
    int y;
    int nPlayer;
};

// An otherwise empty board with these pieces, counted, and the given player to move.
CState MakePosition(std::initializer_list<CPiece> pieces, int nPlayer);

// Red to move, and landing on (3,4) takes Green's only piece; Red and Blue are left with two each.
CState LastGreenPiecePosition();
