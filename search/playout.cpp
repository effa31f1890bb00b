#include "playout.h"

#include "engine/geometry.h"
#include "searchrandom.h"

CReward CReward::ForWinner(int nWinner)
{
    CReward reward;
    reward.m_dValue[nWinner] = 1.0;
    return reward;
}

CReward CReward::ForCounts(const CState& state)
{
    CReward reward;
    const int nPieces = state.GetCount(PLAYER_RED) + state.GetCount(PLAYER_GREEN)
        + state.GetCount(PLAYER_BLUE);
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        reward.m_dValue[p] = nPieces > 0 ? static_cast<double>(state.GetCount(p)) / nPieces : 0.0;
    return reward;
}

int WinnerWithoutTurn(const CState& state)
{
    CState out(state);
    out.Eliminate(out.GetCurrentPlayer());
    return out.GetWinner();
}

CReward CPlayout::Run(CState state, CSearchRandom& random)
{
    const CBoardGeometry& board = BoardGeometry();
    for (int nTurn = 0; nTurn < MAX_TURNS; ++nTurn) {
        if (const int nWinner = state.GetWinner(); nWinner != PLAYER_NONE)
            return CReward::ForWinner(nWinner);
        const int nPlayer = state.GetCurrentPlayer();
        const int nSlides = state.GenerateMoves(nPlayer, false);
        if (nSlides == 0)
            return CReward::ForWinner(WinnerWithoutTurn(state));
        CMove move = state.GetMoves()[random.Below(nSlides)];
        state.Apply(move, true, false);
        if (move.IsWinner())
            continue;
        // The k-th empty cell of the board takes the bunny piece.
        int k = random.Below(state.GetCount(PLAYER_NONE));
        for (int c = 0; c < CBoardGeometry::CELLS; ++c)
            if (state.GetCell(board.m_Coord[c]) == PLAYER_NONE && k-- == 0) {
                move.SetDrop(board.m_Coord[c]);
                break;
            }
        move.SetBunny(OtherPlayer(nPlayer, move.GetCandidate()));
        state.Apply(move, false, true);
    }
    return CReward::ForCounts(state);
}
