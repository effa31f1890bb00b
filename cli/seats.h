#pragma once

#include <cstdint>

#include "engine/game.h"
#include "search/expert.h"

// The computer players of kelda-cli's games: the engine's styles choose inside the game, an
// Expert seat asks the search, which keeps one seeded generator for all Expert seats.
class CComputerSeats
{
public:
    CComputerSeats(const CSearchBudget& budget, std::uint64_t nSeed) : m_Expert(budget, nSeed) {}

    // Chooses and plays the turn of the player to move in the seat's style (from g_Settings), as
    // CGame::ComputerTurn does; returns the winner, 0 while the game goes on. dMs receives the time
    // the choice took.
    int PlayTurn(CGame& game, CMove& move, double& dMs);

private:
    CExpertSearch m_Expert;
};
