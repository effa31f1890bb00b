/*
 * Builds test positions by clearing a set-up board, placing the listed pieces, recounting and then
 * passing the move to the wanted player.
 */
#include "positions.h"

CState MakePosition(std::initializer_list<CPiece> pieces, int nPlayer)
{
    CState state;
    state.SetUp();
    for (int y = 0; y < MAX_WIDTH; ++y)
        for (int x = 0; x < MAX_WIDTH; ++x)
            state.SetCell({x, y}, 0);
    for (const CPiece& piece : pieces)
        state.SetCell({piece.x, piece.y}, piece.nPlayer);
    // SetCell leaves the counts alone, so they still describe the starting position until this
    // call.
    state.Recount();
    // Playing neither part of a turn only hands the move to its candidate.
    CMove handOver;
    handOver.SetCandidate(nPlayer);
    state.Apply(handOver, false, false);
    return state;
}

CState LastGreenPiecePosition()
{
    return MakePosition({{0, 4, PLAYER_RED},
                         {1, 4, PLAYER_RED},
                         {4, 4, PLAYER_GREEN},
                         {8, 8, PLAYER_BLUE},
                         {4, 8, PLAYER_BLUE}},
                        PLAYER_RED);
}
