// A Kelda engine that searches by Monte Carlo tree search with max-n backups: each node keeps the
// three players' rewards, and the player to move there picks the child best for itself (UCB1 on
// its own reward). A node opens its turns one by one as it is visited (progressive widening), in a
// greedy order of this engine's own; below the tree, light playouts play random legal turns to the
// end. The search ends on the turn's time (protocol version 2's time_left, 1000 ms by default) or,
// with `--playouts N`, after N playouts a turn, which repeats exactly for a given set_seed; `stop`
// answers the most visited turn so far.
//
//     build/examples/mcts [--playouts N]
#include <algorithm>
#include <cmath>
#include <random>

#include "keldarules.h"

using namespace kelda;

namespace {

constexpr double EXPLORATION = 0.7;
constexpr int PLAYOUT_TURNS = 400;  // a playout that goes on longer is scored a draw

struct Node
{
    Turn turn;  // the turn that led here
    int nVisits = 0;
    std::array<double, 3> reward{};  // the sum of each player's rewards through here
    bool bOpened = false;            // its turns are listed
    std::vector<Turn> turns;         // every turn from here, in the greedy order
    std::vector<int> children;       // the first children.size() of them, as nodes
};

// How the greedy order rates a slide: a piece that lands next to few empty cells is harder to capture
// (a capturer has to land next to it).
int SlideScore(const Position& after, int landing)
{
    int n = 0;
    for (int nb : Board().next[landing])
        n -= nb != EMPTY && after.owner[nb] == EMPTY;
    return n;
}

// How it rates a drop: a bunny piece next to the mover's pieces takes a cell from which they could
// be captured.
int DropScore(const Position& after, int cell, int mover)
{
    int n = 0;
    for (int nb : Board().next[cell])
        n += nb != EMPTY && after.owner[nb] == mover;
    return n;
}

// Every turn of a position, best first by the greedy order: the i-th best slide with its j-th best
// drop comes at rank i + j, so the first turns opened try several slides and several drops.
std::vector<Turn> OrderedTurns(const Position& pos)
{
    std::vector<Slide> slides;
    pos.Slides(slides);
    std::vector<std::pair<int, Slide>> rated;
    for (const Slide& s : slides) {
        Position after = pos;
        after.PlaySlide(s);
        rated.push_back({SlideScore(after, s.to), s});
    }
    std::stable_sort(rated.begin(), rated.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::pair<std::size_t, Turn>> ranked;  // (rank, turn)
    std::vector<int> drops;
    for (std::size_t i = 0; i < rated.size(); ++i) {
        const Slide s = rated[i].second;
        Position after = pos;
        if (after.PlaySlide(s)) {
            ranked.push_back({i, {s.from, s.to, EMPTY}});
            continue;
        }
        Empties(after, drops);
        std::stable_sort(drops.begin(), drops.end(), [&](int a, int b) {
            return DropScore(after, a, pos.toMove) > DropScore(after, b, pos.toMove);
        });
        for (std::size_t j = 0; j < drops.size(); ++j)
            ranked.push_back({i + j, {s.from, s.to, drops[j]}});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Turn> turns;
    for (const auto& r : ranked)
        turns.push_back(r.second);
    return turns;
}

class CMcts
{
public:
    explicit CMcts(long long nPlayouts) : m_nBudget(nPlayouts) {}
    void Seed(uint32_t n) { m_random.seed(n); }

    Turn Choose(const Position& pos, const Clock& clock,
                const std::function<void(const std::string&)>& info)
    {
        m_nodes.assign(1, Node());
        m_nodes[0].turns = OrderedTurns(pos);
        m_nodes[0].bOpened = true;
        long long nPlayouts = 0;
        long nInfo = 250;
        while (!(m_nBudget > 0 && nPlayouts >= m_nBudget) &&
               !((nPlayouts & 15) == 0 && clock.Up())) {
            Iterate(pos);
            ++nPlayouts;
            if (m_nBudget == 0 && clock.Elapsed() >= nInfo) {
                nInfo += 250;
                info(Report(nPlayouts, clock));
            }
        }
        info(Report(nPlayouts, clock));
        return m_nodes[0].children.empty() ? m_nodes[0].turns[0] : m_nodes[Best()].turn;
    }

private:
    // The most visited child of the root (the first opened when none has been visited yet).
    int Best() const
    {
        const Node& root = m_nodes[0];
        if (root.children.empty())
            return 0;
        int best = root.children[0];
        for (int c : root.children)
            if (m_nodes[c].nVisits > m_nodes[best].nVisits)
                best = c;
        return best;
    }

    std::string Report(long long nPlayouts, const Clock& clock) const
    {
        std::string text =
            "playouts " + std::to_string(nPlayouts) + " time " + std::to_string(clock.Elapsed());
        const Node& best = m_nodes[Best()];
        if (best.nVisits > 0) {
            text += " chances";
            for (double r : best.reward)
                text.append(" ").append(std::to_string(r / best.nVisits).substr(0, 4));
            text += " best " + TurnText(best.turn);
        }
        return text;
    }

    // One descent: down the tree by UCB1, opening a new child where the widening allows, a playout
    // from there, and its rewards added along the path.
    void Iterate(Position pos)
    {
        std::vector<int> path{0};
        for (;;) {
            Node& node = m_nodes[path.back()];
            if (pos.Over())
                break;
            if (!node.bOpened) {
                if (node.nVisits > 0) {
                    node.turns = OrderedTurns(pos);
                    node.bOpened = true;
                } else {
                    break;  // a new leaf: its first visit is a playout
                }
            }
            if (node.turns.empty()) {
                pos.Eliminate();
                break;
            }
            const int mover = pos.toMove;
            // Widening: 1 + sqrt(visits) children open.
            const std::size_t nOpen = 1 + std::size_t(std::sqrt(double(node.nVisits)));
            int next = -1;
            if (node.children.size() < std::min(nOpen, node.turns.size())) {
                Node child;
                child.turn = node.turns[node.children.size()];
                next = int(m_nodes.size());
                node.children.push_back(next);
                m_nodes.push_back(child);  // `node` is not used past here
            } else {
                double dBest = -1;
                const double dLog = std::log(double(node.nVisits));
                for (int c : node.children) {
                    const Node& child = m_nodes[c];
                    const double d = child.nVisits == 0
                                         ? 1e9
                                         : child.reward[mover] / child.nVisits +
                                               EXPLORATION * std::sqrt(dLog / child.nVisits);
                    if (d > dBest) {
                        dBest = d;
                        next = c;
                    }
                }
            }
            pos.Play(m_nodes[next].turn);
            path.push_back(next);
        }
        const std::array<double, 3> reward = Playout(pos);
        for (int n : path) {
            ++m_nodes[n].nVisits;
            for (int p = 0; p < 3; ++p)
                m_nodes[n].reward[p] += reward[p];
        }
    }

    // Random legal turns to the end: 1 for the winner, 0 for the others.
    std::array<double, 3> Playout(Position pos)
    {
        for (int n = 0; n < PLAYOUT_TURNS && !pos.Over(); ++n) {
            pos.Slides(m_slides);
            if (m_slides.empty()) {
                pos.Eliminate();
                break;
            }
            const Slide s = m_slides[m_random() % m_slides.size()];
            if (pos.PlaySlide(s))
                break;
            Empties(pos, m_drops);
            pos.PlayDrop(s.to, m_drops[m_random() % m_drops.size()]);
        }
        std::array<double, 3> reward{1.0 / 3, 1.0 / 3, 1.0 / 3};
        if (pos.Over()) {
            reward = {0, 0, 0};
            reward[pos.winner] = 1;
        }
        return reward;
    }

    long long m_nBudget;
    std::vector<Node> m_nodes;
    std::vector<Slide> m_slides;
    std::vector<int> m_drops;
    std::mt19937 m_random{0};
};

}  // namespace

int main(int argc, char** argv) { return RunEngine<CMcts>(argc, argv, "mcts", "--playouts"); }
