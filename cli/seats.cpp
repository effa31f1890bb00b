#include "seats.h"

#include <chrono>

#include "engine/settings.h"

int CComputerSeats::PlayTurn(CGame& game, CMove& move, double& dMs)
{
    const int nPlayer = game.GetCurrentPlayer();
    const auto start = std::chrono::steady_clock::now();
    int nWinner = PLAYER_NONE;
    if (g_Settings.GetStyle(nPlayer) == STYLE_EXPERT) {
        m_Expert.Learn(game.GetHistory());
        m_Expert.Choose(game.GetState(), move);
        dMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        nWinner = game.PlayChosenTurn(nPlayer, move);
    } else {
        nWinner = game.ComputerTurn(nPlayer, move);
        dMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return nWinner;
}
