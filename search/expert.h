#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/history.h"
#include "engine/move.h"
#include "engine/state.h"
#include "opponentmodel.h"

// How long the Expert thinks about one turn: a number of playouts, a time, or both (whichever
// ends first; 0 is no limit, and without either limit it plays DEFAULT_PLAYOUTS).
struct CSearchBudget
{
    static constexpr int DEFAULT_PLAYOUTS = 800;
    // The Expert's levels: level L plays 100 * 2^(L - 1) playouts, the default is level 4.
    static constexpr int LEVELS = 8;

    static int PlayoutsOfLevel(int nLevel) { return 100 << (nLevel - 1); }

    int m_nPlayouts = DEFAULT_PLAYOUTS;
    int m_nTimeMs = 0;
    int m_nThreads = 1;
    // Set when a person gave the playouts or the time: an Expert level then leaves them alone.
    bool m_bGiven = false;
};

// What the last choice found: each player's chance of winning at the root, and per root turn
// opened by the search its playouts and the same chances. The chances count a win as 1 for the
// winner and 0 for the others, a cut-off playout shared by pieces, so the three add up to 1
// (indexed by player number, 0 unused).
struct CSearchReport
{
    struct CTurn
    {
        CMove m_Move;
        int m_nVisits = 0;
        double m_dWinChance[4] = {0.0, 0.0, 0.0, 0.0};
    };

    double m_dWinChance[4] = {0.0, 0.0, 0.0, 0.0};
    // In the order of the Smart score, best first.
    std::vector<CTurn> m_Turns;
};

// The Expert style: a Monte Carlo tree search per turn, on one tree that all threads grow
// together. Its random draws come from its own generator, seeded at construction; with one thread
// and a playout budget the same seed gives the same turns.
class CExpertSearch
{
public:
    CExpertSearch(const CSearchBudget& budget, std::uint64_t nSeed);

    // The turn of the position's player to move: false, and an empty turn, when there is none.
    // A turn that wins at once is taken without searching. A stop request (pStop set true, from
    // any thread) ends the search within a playout or two and returns the best turn so far.
    bool Choose(const CState& state, CMove& move, const std::atomic<bool>* pStop = nullptr);

    // Learns from the turns of the game so far how the other players play (see COpponentModel);
    // the choices that follow use it. A new search knows nothing of them.
    void Learn(const CHistory& history) { m_Model.Learn(history); }
    const COpponentModel& GetModel() const { return m_Model; }

    const CSearchBudget& GetBudget() const { return m_Budget; }
    // Playouts of the last choice, over all threads.
    long long GetPlayouts() const { return m_nPlayouts; }
    const CSearchReport& GetReport() const { return m_Report; }

private:
    CSearchBudget m_Budget;
    COpponentModel m_Model;
    std::uint64_t m_nSeed;
    long long m_nPlayouts = 0;
    CSearchReport m_Report;
};
