#include "expert.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "playout.h"
#include "searchrandom.h"
#include "searchtree.h"

namespace {

using CClock = std::chrono::steady_clock;

// The first turn after which the player to move has won (or tied as the last mover), if any.
bool FindWinningTurn(CState& state, CMove& move)
{
    const int nPlayer = state.GetCurrentPlayer();
    const int n = state.GenerateMoves(nPlayer, false);
    for (int i = 0; i < n; ++i) {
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

// One thread's search: playouts until its share of the budget is spent, the time is up, or the
// most visited root turn can no longer change.
void RunTree(CSearchTree& tree, int nPlayouts, CClock::time_point deadline, bool bTimed,
             const std::atomic<bool>* pStop)
{
    const CClock::time_point start = CClock::now();
    for (;;) {
        if (pStop && pStop->load(std::memory_order_relaxed))
            return;
        const int nDone = tree.GetPlayouts();
        if (nPlayouts > 0 && (nDone >= nPlayouts || tree.IsSettled(nPlayouts - nDone)))
            return;
        if (bTimed) {
            const CClock::time_point now = CClock::now();
            if (now >= deadline)
                return;
            // Playouts still to come at the rate so far; a clear outcome needs no more time.
            const double dRate = nDone / std::max(1e-6, std::chrono::duration<double>(now - start).count());
            const double dLeft = std::chrono::duration<double>(deadline - now).count() * dRate;
            if (nDone >= 100 && (tree.IsSettled(static_cast<int>(dLeft)) || tree.IsOutcomeClear()))
                return;
        }
        tree.Iterate();
    }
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

CExpertSearch::CExpertSearch(const CSearchBudget& budget, std::uint64_t nSeed)
    : m_Budget(budget), m_nSeed(nSeed)
{
    if (m_Budget.m_nPlayouts <= 0 && m_Budget.m_nTimeMs <= 0)
        m_Budget.m_nPlayouts = CSearchBudget::DEFAULT_PLAYOUTS;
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
        const int nWinner = state.GetWinner() != PLAYER_NONE ? state.GetWinner() : WinnerWithoutTurn(state);
        m_Report.m_bExact = true;
        m_Report.m_Root = CWinChances::ForWinner(nWinner);
        return false;
    }
    if (state.GetMoves().size() == 1 && !bLoneTurn) {
        move = state.GetMoves()[0];
        return true;
    }
    if (FindWinningTurn(state, move)) {
        m_Report.m_bExact = true;
        m_Report.m_Root = CWinChances::ForWinner(nPlayer);
        m_Report.m_Turns.push_back({move, 0, m_Report.m_Root});
        return true;
    }

    const int nThreads = m_Budget.m_nThreads;
    const bool bTimed = m_Budget.m_nTimeMs > 0;
    const CClock::time_point deadline = CClock::now() + std::chrono::milliseconds(m_Budget.m_nTimeMs);
    std::vector<std::unique_ptr<CSearchTree>> trees;
    for (int t = 0; t < nThreads; ++t)
        trees.push_back(std::make_unique<CSearchTree>(position, CSearchRandom::SplitMix(m_nSeed), m_Model));
    // The playouts are shared out between the threads.
    auto share = [&](int t) {
        const int n = m_Budget.m_nPlayouts;
        return n <= 0 ? 0 : std::max(1, n / nThreads + (t < n % nThreads ? 1 : 0));
    };
    if (nThreads == 1) {
        RunTree(*trees[0], share(0), deadline, bTimed, pStop);
    } else {
        std::vector<std::thread> threads;
        for (int t = 0; t < nThreads; ++t)
            threads.emplace_back(RunTree, std::ref(*trees[t]), share(t), deadline, bTimed, pStop);
        for (std::thread& thread : threads)
            thread.join();
    }

    // The turn with the most playouts over all trees; the first of them on a tie.
    Report(trees);
    const auto best = std::max_element(m_Report.m_Turns.begin(), m_Report.m_Turns.end(),
                                       [](const CSearchReport::CTurn& a, const CSearchReport::CTurn& b) {
                                           return a.m_nVisits < b.m_nVisits;
                                       });
    move = best->m_Turn;
    return true;
}

void CExpertSearch::Report(const std::vector<std::unique_ptr<CSearchTree>>& trees)
{
    const std::vector<CMove>& turns = trees[0]->GetRootTurns();
    std::vector<CReward> outcomes(turns.size());
    CReward root;
    m_Report.m_Turns.resize(turns.size());
    for (const auto& pTree : trees) {
        const std::vector<int> visits = pTree->GetRootVisits();
        for (std::size_t i = 0; i < turns.size(); ++i) {
            m_Report.m_Turns[i].m_nVisits += visits[i];
            outcomes[i].Add(pTree->GetTurnOutcomes()[i]);
        }
        root.Add(pTree->GetRootOutcome());
        m_Report.m_nPlayouts += pTree->GetPlayouts();
    }
    for (std::size_t i = 0; i < turns.size(); ++i) {
        m_Report.m_Turns[i].m_Turn = turns[i];
        m_Report.m_Turns[i].m_Chances = MeanOutcome(outcomes[i], m_Report.m_Turns[i].m_nVisits);
    }
    m_Report.m_Root = MeanOutcome(root, m_Report.m_nPlayouts);
}
