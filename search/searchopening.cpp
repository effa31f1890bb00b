// The turns a node of the search tree holds once opened, worked out by one thread without the
// tree's lock. The rules list a slide that ends the game once for every cell its drop could take,
// but the drop never happens: here such a slide is one turn, which stands for its copies where a
// style picks among turns at random (its count of copies beside it).
#include <algorithm>
#include <bitset>

#include "engine/geometry.h"
#include "engine/packedturn.h"
#include "searchtree.h"
#include "winningslide.h"

namespace {

// A turn of a slide that ends the game, following another of the same slide in the list.
bool IsCopy(const std::vector<CMove>& turns, int i)
{
    return turns[i].IsWinner() && i > 0 && turns[i - 1] == turns[i];
}

// Keeps the turn, as one turn of its own.
void KeepTurn(std::vector<std::uint32_t>& turns, std::vector<std::uint8_t>& copies,
              const CMove& turn)
{
    turns.push_back(CPackedTurn::Pack(turn));
    copies.push_back(1);
}

// Keeps the turn, or counts one more copy of the kept turn of its slide when the slide ends the
// game.
void AddTurn(std::vector<std::uint32_t>& turns, std::vector<std::uint8_t>& copies,
             const CMove& turn)
{
    if (turn.IsWinner())
        for (std::size_t i = 0; i < turns.size(); ++i)
            if (CPackedTurn::Unpack(turns[i]) == turn) {
                ++copies[i];
                return;
            }
    KeepTurn(turns, copies, turn);
}

int SlideKey(const CMove& turn)
{
    const CBoardGeometry& board = BoardGeometry();
    return board.GetCell(turn.GetFrom()) * CBoardGeometry::CELLS + board.GetCell(turn.GetTo());
}

}  // namespace

int CSearchTree::FindTurns(EKind eKind, bool bAll, CWalker& walker, bool bRoot) const
{
    CState& state = walker.m_State;
    std::vector<std::uint32_t>& turns = walker.m_Turns;
    std::vector<std::uint8_t>& copies = walker.m_Copies;
    turns.clear();
    copies.clear();
    const int nPlayer = state.GetCurrentPlayer();
    const int nSlides = state.GenerateMoves(nPlayer, false);
    if (nSlides == 0 || eKind == MIXTURE)
        return nSlides;
    if (eKind == EXPECTED_SMART || eKind == EXPECTED_STUPID || (eKind == MAXN && !bAll)) {
        // A style's best turns, all alike and every one of them (with the copies of a slide as
        // one turn, 4 to 9 on average in positions of random play, at most a few hundred); or the
        // first turn of the Smart order alone, which is all that a node visited a few times opens.
        walker.m_Best.Find(state,
                           eKind == EXPECTED_STUPID ? CTurnScorer::STUPID : CTurnScorer::SMART);
        const std::vector<CMove>& best = walker.m_Best.GetTurns();
        if (eKind == MAXN)
            KeepTurn(turns, copies, best[0]);
        else
            for (const CMove& turn : best)
                AddTurn(turns, copies, turn);
        return static_cast<int>(turns.size());
    }
    const int nWin = eKind == CHANCE ? FindWinningSlide(state) : -1;
    if (nWin >= 0) {
        // A slide that wins at once is taken, as in the playouts: a searching engine taken for
        // Random by its turns never misses one.
        const CMove win = state.GetMoves()[nWin];
        state.GenerateMoves(nPlayer, true);
        for (const CMove& turn : state.GetMoves())
            if (turn == win) {
                KeepTurn(turns, copies, turn);
                break;
            }
        return static_cast<int>(turns.size());
    }
    const int n = state.GenerateMoves(nPlayer, true);
    const std::vector<CMove>& moves = state.GetMoves();
    std::vector<int>& order = walker.m_Order;
    if (eKind == CHANCE) {
        // A random subset of the generated turns, in the order drawn.
        order.resize(n);
        for (int i = 0; i < n; ++i)
            order[i] = i;
        const int nDraw = std::min(n, CHANCE_TURNS);
        for (int i = 0; i < nDraw; ++i) {
            std::swap(order[i], order[i + walker.m_Random.Below(n - i)]);
            AddTurn(turns, copies, moves[order[i]]);
        }
        return static_cast<int>(turns.size());
    }
    // The Smart order, best first; equal scores keep the generated order. The root of a search
    // for a slide already made has that slide's turns alone.
    order.clear();
    std::vector<double>& dScore = walker.m_Scores;
    dScore.resize(n);
    CTurnScorer scorer(state, CTurnScorer::SMART);
    for (int i = 0; i < n; ++i)
        if (!IsCopy(moves, i) && (!bRoot || !m_RootSlide || moves[i] == *m_RootSlide)) {
            dScore[i] = scorer.Score(moves[i]);
            order.push_back(i);
        }
    // The best turn of each slide, whose turns follow one another in the list.
    std::vector<int>& leaders = walker.m_Leaders;
    leaders.clear();
    for (int i : order)
        if (leaders.empty() || !(moves[leaders.back()] == moves[i]))
            leaders.push_back(i);
        else if (dScore[i] > dScore[leaders.back()])
            leaders.back() = i;
    auto better = [&](int a, int b) {
        return dScore[a] > dScore[b] || (dScore[a] == dScore[b] && a < b);
    };
    // The first MAX_TURNS of the order, then the best turn of every slide not among them, so
    // that widening can reach each slide.
    const int nTop = std::min(static_cast<int>(order.size()), MAX_TURNS);
    std::partial_sort(order.begin(), order.begin() + nTop, order.end(), better);
    order.resize(nTop);
    std::bitset<CBoardGeometry::CELLS * CBoardGeometry::CELLS> bKept;
    for (int i : order)
        bKept.set(SlideKey(moves[i]));
    for (int i : leaders)
        if (!bKept.test(SlideKey(moves[i])))
            order.push_back(i);
    std::sort(order.begin() + nTop, order.end(), better);
    for (int i : order)
        KeepTurn(turns, copies, moves[i]);
    return static_cast<int>(turns.size());
}
