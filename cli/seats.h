#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/result.h"
#include "engine/seats.h"
#include "search/expert.h"
#include "search/styles.h"

// The seats' styles that a saved game holds for the style tokens of each player ([0] is unused):
// an outside engine's seat as a person's.
CSeats SeatsOf(const std::string strStyle[4]);

// Seats kept from game to game by style token: outside engines, so that each program is started
// once and not for every game.
using CKeptSeats = std::map<std::string, std::unique_ptr<CSeat>>;

// The computer seats of kelda-cli's games, made from the table of styles. Players given the same
// style share one seat, so that two Expert seats draw on one generator.
class CGameSeats
{
public:
    // The style token of each player ([0] is unused), each one that FindStyle knows. The seats
    // of outside engines come from pKept, and are made there when it has none yet.
    CGameSeats(const std::string strStyle[4], const CSeatOptions& options,
               CKeptSeats* pKept = nullptr);

    // Chooses and plays the turn of the player to move in its seat's style. nWinner receives the
    // winner, 0 while the game goes on, and *pMs the time the choice took (the clock is read only
    // for a caller that keeps the time). A seat that fails (an outside engine that forfeits)
    // leaves the game as it was. A search ends soon once *pStop is set (pStop may be null).
    CResult PlayTurn(CGame& game, CMove& move, int& nWinner, double* pMs = nullptr,
                     const std::atomic<bool>* pStop = nullptr);

    // The seed the next search of the player's seat starts from, when the seat is an Expert's.
    std::optional<std::uint64_t> GetSearchSeed(int nPlayer) const;
    // The search of the player's seat, when the seat is an Expert's (null for another).
    const CExpertSearch* GetExpertSearch(int nPlayer) const;

private:
    std::vector<std::pair<std::string, std::unique_ptr<CSeat>>> m_seats;
    CSeat* m_pSeat[4] = {nullptr, nullptr, nullptr, nullptr};
};
