// The turns a node of the search tree holds once opened, worked out by one thread without the
// tree's lock.
#include <algorithm>

#include "engine/packedturn.h"
#include "searchtree.h"

int CSearchTree::FindTurns(EKind eKind, bool bAll, CWalker& walker) const
{
    CState& state = walker.m_State;
    std::vector<std::uint32_t>& turns = walker.m_Turns;
    turns.clear();
    const int nPlayer = state.GetCurrentPlayer();
    const int nSlides = state.GenerateMoves(nPlayer, false);
    if (nSlides == 0 || eKind == MIXTURE)
        return nSlides;
    if (eKind == EXPECTED_SMART || eKind == EXPECTED_STUPID || (eKind == MAXN && !bAll)) {
        // A style's best turns, all alike; or the first turn of the Smart order alone, which is
        // all that a node visited a few times opens.
        walker.m_Best.Find(state,
                           eKind == EXPECTED_STUPID ? CTurnScorer::STUPID : CTurnScorer::SMART);
        const std::vector<CMove>& best = walker.m_Best.GetTurns();
        const int nKeep = eKind == MAXN ? 1 : std::min(static_cast<int>(best.size()), MAX_TURNS);
        for (int i = 0; i < nKeep; ++i)
            turns.push_back(CPackedTurn::Pack(best[i]));
        return nKeep;
    }
    const int nAll = state.GenerateMoves(nPlayer, true);
    const std::vector<CMove>& moves = state.GetMoves();
    std::vector<int>& order = walker.m_Order;
    order.clear();
    // The root of a search for a slide already made has that slide's turns alone.
    for (int i = 0; i < nAll; ++i)
        if (!bAll || !m_RootSlide || moves[i] == *m_RootSlide)
            order.push_back(i);
    const int n = static_cast<int>(order.size());
    int nKeep = 0;
    if (eKind == CHANCE) {
        // A random subset, in the order drawn.
        nKeep = std::min(n, CHANCE_TURNS);
        for (int i = 0; i < nKeep; ++i)
            std::swap(order[i], order[i + walker.m_Random.Below(n - i)]);
    } else {
        // The Smart order, best first; equal scores keep the generated order.
        std::vector<double>& dScore = walker.m_Scores;
        dScore.resize(nAll);
        CTurnScorer scorer(state, CTurnScorer::SMART);
        for (const int i : order)
            dScore[i] = scorer.Score(moves[i]);
        nKeep = std::min(n, MAX_TURNS);
        std::partial_sort(order.begin(), order.begin() + nKeep, order.end(), [&](int a, int b) {
            return dScore[a] > dScore[b] || (dScore[a] == dScore[b] && a < b);
        });
    }
    for (int i = 0; i < nKeep; ++i)
        turns.push_back(CPackedTurn::Pack(moves[order[i]]));
    return nKeep;
}
