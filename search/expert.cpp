#include "expert.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "playout.h"
#include "searchrandom.h"
#include "searchtree.h"

namespace {

using CClock = std::chrono::steady_clock;

// The first turn after which the player to move has won (or tied as the last mover), if any;
// only of the slide given, when one is.
bool FindWinningTurn(CState& state, const std::optional<CMove>& only, CMove& move)
{
    const int nPlayer = state.GetCurrentPlayer();
    const int n = state.GenerateMoves(nPlayer, false);
    for (int i = 0; i < n; ++i) {
        if (only && !(state.GetMoves()[i] == *only))
            continue;
        CState after(state);
        CMove slide = state.GetMoves()[i];
        after.Apply(slide, true, false);
        if (after.GetWinner() == nPlayer) {
            // The game ends with the slide; the turn still names a drop, as every generated one does.
            state.GenerateMoves(nPlayer, true);
            for (const CMove& turn : state.GetMoves())
                if (turn == slide) {
                    move = turn;
                    return true;
                }
        }
    }
    return false;
}

// What the threads of one search share: the tree, the playouts begun, and when to stop.
struct CShared
{
    CSearchTree& m_Tree;
    int m_nPlayouts;
    bool m_bTimed;
    // Whether the search may stop once the most visited root turn can no longer change.
    bool m_bSettles;
    CClock::time_point m_Start;
    CClock::time_point m_Deadline;
    const std::atomic<bool>* m_pStop;
    std::atomic<int>& m_nBegun;
    std::atomic<bool> m_bDone = false;
};

// Whether the search should end now: the budget is spent, the time is up, or the most visited
// root turn can no longer change in the playouts still to come.
bool IsDone(CShared& shared)
{
    if (shared.m_bDone.load(std::memory_order_relaxed) ||
        (shared.m_pStop && shared.m_pStop->load(std::memory_order_relaxed)))
        return true;
    const CSearchTree::CStatus status = shared.m_Tree.GetStatus();
    const int nDone = status.m_nPlayouts;
    if (shared.m_bSettles && shared.m_nPlayouts > 0 && status.m_nLead > shared.m_nPlayouts - nDone)
        return true;
    if (shared.m_bTimed) {
        const CClock::time_point now = CClock::now();
        if (now >= shared.m_Deadline)
            return true;
        // Playouts still to come at the rate so far. A position that looks won or lost after a
        // few playouts still gets its whole time: the rare saving line is what the threads and
        // the time are there to find.
        const double dRate =
            nDone / std::max(1e-6, std::chrono::duration<double>(now - shared.m_Start).count());
        const double dLeft = std::chrono::duration<double>(shared.m_Deadline - now).count() * dRate;
        if (shared.m_bSettles && nDone >= 100 && status.m_nLead > dLeft)
            return true;
    }
    return false;
}

// One thread's share of the search: playouts until the search is done. Every thread takes the
// next playout of the budget, so the whole budget is played whatever the threads' speeds; without
// a count of playouts a thread takes CLAIMED at a time, since the count that every playout would
// write is a cache line taken from the other threads.
void RunWalker(CShared& shared, std::uint64_t nSeed)
{
    constexpr int CLAIMED = 16;
    CSearchTree::CWalker walker(shared.m_Tree, nSeed);
    const int nLimit = shared.m_nPlayouts > 0 ? shared.m_nPlayouts : CSearchBudget::MAX_PLAYOUTS;
    const int nClaim = shared.m_nPlayouts > 0 ? 1 : CLAIMED;
    for (int nClaimed = 0; !IsDone(shared); --nClaimed) {
        if (nClaimed == 0) {
            if (shared.m_nBegun.fetch_add(nClaim) >= nLimit)
                break;
            nClaimed = nClaim;
        }
        shared.m_Tree.Iterate(walker);
    }
    shared.m_Tree.AddWins(walker);
    shared.m_bDone = true;
}

// The mean outcome of a number of playouts; nothing is known of what no playout reached.
CWinChances MeanOutcome(const CReward& sum, long long nPlayouts)
{
    CWinChances chances;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE && nPlayouts > 0; ++p)
        chances.m_dChance[p] = sum.m_dValue[p] / static_cast<double>(nPlayouts);
    return chances;
}

}  // namespace

CExpertSearch::CExpertSearch(const CSearchBudget& budget, std::uint64_t nSeed) : m_nSeed(nSeed)
{
    SetBudget(budget);
}

void CExpertSearch::SetBudget(const CSearchBudget& budget)
{
    m_Budget = budget;
    if (m_Budget.m_nPlayouts <= 0 && m_Budget.m_nTimeMs <= 0)
        m_Budget.m_nPlayouts = CSearchBudget::DEFAULT_PLAYOUTS;
    m_Budget.m_nPlayouts = std::min(m_Budget.m_nPlayouts, CSearchBudget::MAX_PLAYOUTS);
    m_Budget.m_nTimeMs = std::min(m_Budget.m_nTimeMs, CSearchBudget::MAX_TIME_MS);
    m_Budget.m_nThreads = std::max(1, m_Budget.m_nThreads);
}

bool CExpertSearch::Choose(const CState& position, CMove& move, const std::atomic<bool>* pStop)
{
    return Search(position, move, pStop, false);
}

bool CExpertSearch::Analyse(const CState& position, CMove& move, const std::atomic<bool>* pStop)
{
    return Search(position, move, pStop, true);
}

bool CExpertSearch::Search(const CState& position, CMove& move, const std::atomic<bool>* pStop,
                           bool bLoneTurn)
{
    move.Reset();
    m_Report = CSearchReport();
    CState state(position);
    const int nPlayer = state.GetCurrentPlayer();
    if (state.GetWinner() != PLAYER_NONE || state.GenerateMoves(nPlayer, true) == 0) {
        m_Report.m_bExact = true;
        m_Report.m_Root = CWinChances::ForWinner(COutcome::AtEnd(state).m_nWinner);
        return false;
    }
    if (state.GetMoves().size() == 1 && !bLoneTurn) {
        move = state.GetMoves()[0];
        return true;
    }
    const bool bWins = FindWinningTurn(state, m_RootSlide, move);
    if (bWins) {
        m_Report.m_bExact = true;
        m_Report.m_Root = CWinChances::ForWinner(nPlayer);
        m_Report.m_Turns.push_back({move, 0, m_Report.m_Root});
        if (!m_Judged || SameTurn(*m_Judged, move))
            return true;
    }

    CSearchTree tree(position, m_Model, m_RootSlide, m_Judged);
    if (!bWins) {
        RunThreads(tree, m_Budget.m_nPlayouts, m_Budget.m_nTimeMs, true, pStop);
        // The turn with the most playouts; the first of them in the Smart order on a tie.
        Report(tree);
        const auto best =
            std::max_element(m_Report.m_Turns.begin(), m_Report.m_Turns.end(),
                             [](const CSearchReport::CTurn& a, const CSearchReport::CTurn& b) {
                                 return a.m_nVisits < b.m_nVisits;
                             });
        move = best->m_Turn;
    }
    if (m_Judged && !SameTurn(*m_Judged, move))
        SearchJudged(tree, pStop);
    return true;
}

void CExpertSearch::RunThreads(CSearchTree& tree, int nPlayouts, int nTimeMs, bool bSettles,
                               const std::atomic<bool>* pStop)
{
    m_nBegun = 0;
    CShared shared{tree,     nPlayouts,     nTimeMs > 0,
                   bSettles, CClock::now(), CClock::now() + std::chrono::milliseconds(nTimeMs),
                   pStop,    m_nBegun};
    const int nThreads = m_Budget.m_nThreads;
    tree.SetWalkers(nThreads);
    std::vector<std::uint64_t> seeds(nThreads);
    for (std::uint64_t& nSeed : seeds)
        nSeed = CSearchRandom::SplitMix(m_nSeed);
    std::vector<std::thread> threads;
    for (int t = 1; t < nThreads; ++t)
        threads.emplace_back(RunWalker, std::ref(shared), seeds[t]);
    RunWalker(shared, seeds[0]);
    for (std::thread& thread : threads)
        thread.join();
}

void CExpertSearch::SearchJudged(CSearchTree& tree, const std::atomic<bool>* pStop)
{
    const int nJudged = tree.GetJudged();
    if (nJudged < 0)
        return;
    // A share of the budget, or of the playouts a timed search made.
    const int nBase = m_Budget.m_nPlayouts > 0 ? m_Budget.m_nPlayouts
                                               : std::max(tree.GetPlayouts(), JUDGED_MIN_BASE);
    const int nExtra = static_cast<int>(JUDGED_SHARE * nBase) - tree.GetRootVisits(nJudged);
    if (nExtra > 0 && tree.FocusOnJudged())
        RunThreads(tree, nExtra, 0, false, pStop);
    const int nVisits = tree.GetRootVisits(nJudged);
    const CSearchReport::CTurn entry{tree.GetRootTurns()[static_cast<std::size_t>(nJudged)],
                                     nVisits, MeanOutcome(tree.GetRootWins(nJudged), nVisits)};
    if (m_Report.m_bExact)
        m_Report.m_Turns.push_back(entry);
    else
        m_Report.m_Turns[static_cast<std::size_t>(nJudged)] = entry;
}

void CExpertSearch::Report(const CSearchTree& tree)
{
    const std::vector<CMove>& turns = tree.GetRootTurns();
    m_Report.m_Turns.resize(turns.size());
    for (std::size_t i = 0; i < turns.size(); ++i) {
        CSearchReport::CTurn& turn = m_Report.m_Turns[i];
        turn.m_Turn = turns[i];
        turn.m_nVisits = tree.GetRootVisits(static_cast<int>(i));
        turn.m_Chances = MeanOutcome(tree.GetRootWins(static_cast<int>(i)), turn.m_nVisits);
    }
    m_Report.m_nPlayouts = tree.GetPlayouts();
    m_Report.m_Root = MeanOutcome(tree.GetWins(), m_Report.m_nPlayouts);
}
