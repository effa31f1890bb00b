// A Kelda engine that searches by paranoid alpha-beta: the engine's player maximises, both others are
// taken to play together against it and minimise, in the game's real turn order (the landing
// tile's colour says who moves next). The evaluation counts pieces. Iterative deepening ends on the
// turn's time (protocol version 2's time_left, 1000 ms by default) or, with `--nodes N`, after N
// positions a turn, which repeats exactly; `stop` answers the best turn of the deepest search so far.
//
//     build/examples/alphabeta [--nodes N]
#include <algorithm>
#include <random>

#include "keldarules.h"

using namespace kelda;

namespace {

constexpr int WIN = 100000;

class CAlphaBeta
{
public:
    explicit CAlphaBeta(long long nNodes) : m_nBudget(nNodes) {}
    void Seed(uint32_t n) { m_random.seed(n); }

    Turn Choose(const Position& pos, const Clock& clock,
                const std::function<void(const std::string&)>& info)
    {
        m_pClock = &clock;
        m_nNodes = 0;
        m_bAborted = false;
        m_nRoot = pos.toMove;
        // Every turn of the root, in an order shuffled by the seed so that equal turns vary.
        std::vector<Turn> turns;
        std::vector<Slide> slides;
        std::vector<int> drops;
        pos.Slides(slides);
        for (const Slide& s : slides) {
            Position after = pos;
            if (after.PlaySlide(s)) {
                turns.push_back({s.from, s.to, EMPTY});
                continue;
            }
            Empties(after, drops);
            for (int d : drops)
                turns.push_back({s.from, s.to, d});
        }
        std::shuffle(turns.begin(), turns.end(), m_random);
        Turn best = turns[0];
        int nScore = 0;
        for (int nDepth = 1; nDepth <= 64 && !m_bAborted; ++nDepth) {
            int nAlpha = -WIN - 1;
            Turn deepest = best;
            bool bSearched = false;
            for (const Turn& t : turns) {
                Position after = pos;
                after.Play(t);
                const int n = Search(after, nDepth - 1, nAlpha, WIN + 1, 1);
                if (m_bAborted)
                    break;
                bSearched = true;
                if (n > nAlpha) {
                    nAlpha = n;
                    deepest = t;
                }
            }
            // The best turn searched first, so that a search cut short still found at least it.
            if (bSearched) {
                best = deepest;
                nScore = nAlpha;
            }
            std::rotate(turns.begin(), std::find(turns.begin(), turns.end(), best),
                        std::find(turns.begin(), turns.end(), best) + 1);
            info("playouts " + std::to_string(m_nNodes) + " time " +
                 std::to_string(clock.Elapsed()) + " best " + TurnText(best) + " depth " +
                 std::to_string(nDepth) + " score " + std::to_string(nScore));
            if (nScore >= WIN - 64 || nScore <= -WIN + 64)
                break;  // the game's end is in sight
        }
        return best;
    }

private:
    // The engine's player's pieces against the others': each piece of its own counts twice, since
    // the others' pieces are two players' and only the weaker of them needs to fall.
    int Evaluate(const Position& pos, int nPly) const
    {
        if (pos.Over())
            return pos.winner == m_nRoot ? WIN - nPly : -WIN + nPly;
        return 2 * pos.count[m_nRoot] - pos.count[(m_nRoot + 1) % 3] - pos.count[(m_nRoot + 2) % 3];
    }

    bool OutOfWork()
    {
        ++m_nNodes;
        if ((m_nBudget > 0 && m_nNodes >= m_nBudget) || ((m_nNodes & 1023) == 0 && m_pClock->Up()))
            m_bAborted = true;
        return m_bAborted;
    }

    int Search(const Position& pos, int nDepth, int nAlpha, int nBeta, int nPly)
    {
        if (OutOfWork())
            return 0;
        if (pos.Over() || nDepth == 0)
            return Evaluate(pos, nPly);
        std::vector<Slide> slides;
        pos.Slides(slides);
        if (slides.empty()) {
            Position out = pos;
            out.Eliminate();
            return Evaluate(out, nPly);
        }
        const bool bMax = pos.toMove == m_nRoot;
        int nBest = bMax ? -WIN - 1 : WIN + 1;
        std::vector<int> drops;
        for (const Slide& s : slides) {
            Position after = pos;
            if (!after.PlaySlide(s)) {
                Empties(after, drops);
                // At the horizon the drop changes no count (the bunny gains one piece wherever it
                // goes), so one drop stands for all.
                if (nDepth == 1)
                    drops.resize(1);
            }
            const bool bEnds = after.Over();
            for (std::size_t i = 0; i < (bEnds ? 1 : drops.size()); ++i) {
                Position next = after;
                if (!bEnds)
                    next.PlayDrop(s.to, drops[i]);
                const int n = Search(next, nDepth - 1, nAlpha, nBeta, nPly + 1);
                if (m_bAborted)
                    return 0;
                if (bMax ? n > nBest : n < nBest)
                    nBest = n;
                if (bMax)
                    nAlpha = std::max(nAlpha, n);
                else
                    nBeta = std::min(nBeta, n);
                if (nAlpha >= nBeta)
                    return nBest;
            }
        }
        return nBest;
    }

    long long m_nBudget;
    long long m_nNodes = 0;
    bool m_bAborted = false;
    int m_nRoot = 0;
    const Clock* m_pClock = nullptr;
    std::mt19937 m_random{0};
};

}  // namespace

int main(int argc, char** argv)
{
    return RunEngine<CAlphaBeta>(argc, argv, "alphabeta", "--nodes");
}
