#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "engine/history.h"
#include "engine/move.h"
#include "engine/state.h"
#include "opponentmodel.h"
#include "searchreport.h"

// How long the Expert thinks about one turn: a number of playouts, a time, or both (whichever
// ends first; 0 is no limit, and without either limit it plays DEFAULT_PLAYOUTS).
struct CSearchBudget
{
    static constexpr int DEFAULT_PLAYOUTS = 800;
    // The Expert's levels: level L plays 100 * 2^(L - 1) playouts; the default is level 4's.
    static constexpr int LEVELS = 8;

    static int PlayoutsOfLevel(int nLevel) { return 100 << (nLevel - 1); }
    // The most a search takes: a billion playouts (hours on one thread), and a day's thinking.
    // A search given more stops there; a search on time alone stops at MAX_PLAYOUTS too, which
    // keeps its counts of visits within their range.
    static constexpr int MAX_PLAYOUTS = 1'000'000'000;
    static constexpr int MAX_TIME_MS = 24 * 60 * 60 * 1000;

    int m_nPlayouts = DEFAULT_PLAYOUTS;
    int m_nTimeMs = 0;
    int m_nThreads = 1;
    // Set when a person gave the playouts or the time: an Expert level then leaves them alone.
    bool m_bGiven = false;
};

class CSearchTree;

// The Expert style: a Monte Carlo tree search per turn, on one tree that all threads grow
// together. Its random draws come from its own generator, seeded at construction; with one thread
// and a playout budget the same seed gives the same turns.
class CExpertSearch
{
public:
    // The playouts through a turn judged, as a share of the budget (of the playouts made, at
    // least JUDGED_MIN_BASE, for a search on time).
    static constexpr double JUDGED_SHARE = 0.25;
    static constexpr int JUDGED_MIN_BASE = 800;

    CExpertSearch(const CSearchBudget& budget, std::uint64_t nSeed);

    // The turn of the position's player to move: false, and an empty turn, when there is none.
    // A turn that wins at once is taken without searching. A stop request (pStop set true, from
    // any thread) ends the search within a playout or two and returns the best turn so far.
    bool Choose(const CState& state, CMove& move, const std::atomic<bool>* pStop = nullptr);
    // Chooses as Choose does, but searches a position with a single turn too, so that the report
    // always holds the chances.
    bool Analyse(const CState& state, CMove& move, const std::atomic<bool>* pStop = nullptr);

    // Learns from the turns of the game so far how the other players play (see COpponentModel);
    // the choices that follow use it. A new search knows nothing of them.
    void Learn(const CHistory& history) { m_Model.Learn(history); }
    // Or takes what is known of the players as it is given.
    void SetModel(const COpponentModel& model) { m_Model = model; }
    // Chooses among the turns of this slide alone, for a slide already made: its drop. The slide
    // must be legal in the positions searched.
    void KeepToSlide(const CMove& slide) { m_RootSlide = slide; }
    // Judges this turn beside the best one in the same search: once the search has chosen, a
    // second phase plays out through this turn alone until it has JUDGED_SHARE of the budget's
    // playouts, and the report holds its chances too (for the analysis of a turn played; the
    // choice and the other turns' figures are those of the search without it). The turn must be
    // legal in the positions searched.
    void GiveVisitsTo(const CMove& turn) { m_Judged = turn; }
    const COpponentModel& GetModel() const { return m_Model; }

    const CSearchBudget& GetBudget() const { return m_Budget; }
    // The budget of the choices that follow.
    void SetBudget(const CSearchBudget& budget);
    // Playouts of the last choice, over all threads.
    long long GetPlayouts() const { return m_Report.m_nPlayouts; }
    // Playouts begun by the search under way (or the last one), read from any thread while it
    // runs, for a progress line.
    int GetPlayoutsBegun() const { return m_nBegun.load(std::memory_order_relaxed); }
    // What the last choice found out: the chances of each player at the root and after each root
    // turn, counted from wins (not from the shaped reward the search chooses by).
    const CSearchReport& GetReport() const { return m_Report; }
    // The seed the next search starts from (each search steps it): a search made with this seed
    // chooses that turn as this one would.
    std::uint64_t GetSeed() const { return m_nSeed; }

private:
    bool Search(const CState& state, CMove& move, const std::atomic<bool>* pStop, bool bLoneTurn);
    // Walks the tree on the budget's threads until the playouts or the time are spent (or, with
    // bSettles, the choice can no longer change).
    void RunThreads(CSearchTree& tree, int nPlayouts, int nTimeMs, bool bSettles,
                    const std::atomic<bool>* pStop);
    void SearchJudged(CSearchTree& tree, const std::atomic<bool>* pStop);
    void Report(const CSearchTree& tree);

    CSearchBudget m_Budget;
    COpponentModel m_Model;
    std::optional<CMove> m_RootSlide;
    std::optional<CMove> m_Judged;
    std::uint64_t m_nSeed;
    CSearchReport m_Report;
    std::atomic<int> m_nBegun{0};
};
