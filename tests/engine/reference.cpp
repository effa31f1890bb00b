/*
 * Works out the rules with plain loops over a nine by nine array, looking at the board afresh on
 * each call. The constructor copies cells, counts and player to move from a CState, and everything
 * else follows from those. GenerateMoves and Evaluate try turns on copies through Apply, and
 * Evaluate scores the outcome with GetMaxExposed and GetControlChance. ChooseMove then picks from
 * a list and scores supplied by its caller. Loop order, the grouping of the arithmetic and the
 * number of rand calls are all part of the result, because the tests compare them exactly.
 */
#include "reference.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>

#include "engine/state.h"

// The counts are taken over as they are, so the state's own must be up to date.
CReference::CReference(const CState& state) : m_nPlayer(state.GetCurrentPlayer())
{
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            m_nCell[y][x] = state.GetCell(x, y);
    for (int p = 0; p < 4; ++p)
        m_nCount[p] = state.GetCount(p);
}

// Searches outwards from the cell for a piece that could slide to it, since the path is the same
// both ways. The first piece met on a line decides it: an own piece reaches, a foreign one blocks.
// The cell itself is not looked at, so callers check that it is empty.
bool CReference::CanReach(int x, int y, int nPlayer) const
{
    const int w = MAX_WIDTH;
    for (const CCoord& d : g_Directions)
        for (int k = 1; k < w; ++k) {
            const int cx = x + k * d.x, cy = y + k * d.y;
            if (!IsValidCell(cx, cy) || (m_nCell[cy][cx] != 0 && m_nCell[cy][cx] != nPlayer))
                break;
            if (m_nCell[cy][cx] == nPlayer)
                return true;
        }
    return false;
}

int CReference::CountNeighbours(int x, int y, int nPlayer, bool bForeign) const
{
    int n = 0;
    for (const CCoord& d : g_Directions) {
        const int cx = x + d.x, cy = y + d.y;
        if (IsValidCell(cx, cy) && m_nCell[cy][cx] != 0 && (m_nCell[cy][cx] != nPlayer) == bForeign)
            ++n;
    }
    return n;
}

// The first pass finds the largest capture any landing offers, and only slides making that many
// captures are listed. It must finish before the second pass, as a better landing may turn up in
// the last row.
std::vector<CMove> CReference::GenerateMoves(int nPlayer, bool bDrops) const
{
    const int w = MAX_WIDTH;
    int grid[9][9] = {};
    int nMax = 0;
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x)
            if (IsValidCell(x, y) && m_nCell[y][x] == 0 && TileOwner(x, y) != nPlayer &&
                CanReach(x, y, nPlayer)) {
                grid[y][x] = CountNeighbours(x, y, nPlayer, true);
                nMax = std::max(nMax, grid[y][x]);
            }
    std::vector<CMove> slides;
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) {
            if (!IsValidCell(x, y) || m_nCell[y][x] != nPlayer)
                continue;
            for (const CCoord& d : g_Directions)
                for (int k = 1; k < w; ++k) {
                    const int tx = x + k * d.x, ty = y + k * d.y;
                    if (!IsValidCell(tx, ty) || m_nCell[ty][tx] != 0)
                        break;
                    // An own tile may be passed over but not landed on, so the walk goes on
                    // without a break. When nMax is 0, cells the first pass left out also hold 0,
                    // which is why the tile is tested again here.
                    if (TileOwner(tx, ty) != nPlayer && grid[ty][tx] == nMax) {
                        CMove move;
                        move.SetPlayer(nPlayer);
                        move.SetFrom(x, y);
                        move.SetTo(tx, ty);
                        move.SetCaptures(nMax);
                        move.SetCandidate(TileOwner(tx, ty));
                        slides.push_back(move);
                    }
                }
        }
    if (!bDrops)
        return slides;
    std::vector<CMove> turns;
    for (CMove move : slides) {
        CReference after(*this);
        // Drops are sought on the board after the slide, so the cell left behind and the captured
        // cells are open while the landing cell is not. Apply also marks a winning slide, and each
        // turn made from it carries the mark.
        after.Apply(move, true, false);
        move.SetBunny(OtherPlayer(move.GetPlayer(), move.GetCandidate()));
        for (int y = 0; y < w; ++y)
            for (int x = 0; x < w; ++x)
                if (IsValidCell(x, y) && after.m_nCell[y][x] == 0) {
                    move.SetDrop(x, y);
                    turns.push_back(move);
                }
    }
    return turns;
}

// Entry 0 counts the empty cells, entries 1 to 3 the players' pieces.
void CReference::Recount()
{
    std::fill(m_nCount, m_nCount + 4, 0);
    const int w = MAX_WIDTH;
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x)
            if (IsValidCell(x, y))
                ++m_nCount[m_nCell[y][x]];
}

// There is no winner until a player has no pieces; then the larger of the other two wins. Counts
// of 2, 0 and 2 with player 1 to move give 1, as a level count goes to the player to move.
int CReference::GetWinner() const
{
    const int r = m_nCount[1], g = m_nCount[2], b = m_nCount[3];
    if (r == 0)
        return g > b ? 2 : g < b ? 3 : m_nPlayer;
    if (g == 0)
        return r > b ? 1 : r < b ? 3 : m_nPlayer;
    if (b == 0)
        return r > g ? 1 : r < g ? 2 : m_nPlayer;
    return 0;
}

void CReference::Apply(CMove& move, bool bMove, bool bDrop)
{
    if (bMove) {
        const CCoord from = move.GetFrom(), to = move.GetTo();
        m_nCell[from.y][from.x] = 0;
        m_nCell[to.y][to.x] = move.GetPlayer();
        int nCaptures = 0;
        for (const CCoord& d : g_Directions) {
            const int nx = to.x + d.x, ny = to.y + d.y;
            if (IsValidCell(nx, ny) && m_nCell[ny][nx] != 0 &&
                m_nCell[ny][nx] != move.GetPlayer()) {
                m_nCell[ny][nx] = 0;
                ++nCaptures;
            }
        }
        move.SetCaptures(nCaptures);
        Recount();
        // m_nPlayer is still the mover here, so a level count goes to the mover. A win returns
        // before the drop is placed and before the turn passes on.
        if (GetWinner() != 0) {
            move.SetWinner(true);
            return;
        }
    }
    if (bDrop) {
        m_nCell[move.GetDrop().y][move.GetDrop().x] = move.GetBunny();
        Recount();
    }
    m_nPlayer = move.GetCandidate();
}

int CReference::GetMaxExposed(int nPlayer) const
{
    // These are the two opponents: 2 and 3 for player 1, 3 and 1 for player 2, 1 and 2 for player
    // 3.
    const int a = nPlayer % 3 + 1, o = (nPlayer + 1) % 3 + 1;
    const int w = MAX_WIDTH;
    int nMax = 0;
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x)
            if (IsValidCell(x, y) && m_nCell[y][x] == 0 &&
                ((TileOwner(x, y) != a && CanReach(x, y, a)) ||
                 (TileOwner(x, y) != o && CanReach(x, y, o))))
                nMax = std::max(nMax, CountNeighbours(x, y, nPlayer, false));
    return nMax;
}

// Gives the share of nNext's best landings that lie on nPlayer's tiles, which are the ones that
// would make nPlayer the next candidate.
double CReference::GetControlChance(int nNext, int nPlayer) const
{
    const int w = MAX_WIDTH;
    int nBest = 0, nCount = 0, nMine = 0;
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) {
            if (!IsValidCell(x, y) || m_nCell[y][x] != 0 || TileOwner(x, y) == nNext ||
                !CanReach(x, y, nNext))
                continue;
            const int n = CountNeighbours(x, y, nNext, true);
            // A better capture starts both counts again, and the test below then counts this same
            // cell if its tile fits. Captures of 1, 2 and 2 with only the last on nPlayer's tile
            // end at one in two, 0.5.
            if (n > nBest) {
                nBest = n;
                nCount = 1;
                nMine = 0;
            } else if (n == nBest) {
                ++nCount;
            }
            if (n == nBest && TileOwner(x, y) == nPlayer)
                ++nMine;
        }
    return nCount == 0 ? 0.0 : static_cast<double>(nMine) / nCount;
}

double CReference::Evaluate(const CMove& move, EStyle eStyle) const
{
    CMove turn = move;
    CReference after(*this);
    after.Apply(turn, true, true);
    const int me = turn.GetPlayer(), cand = turn.GetCandidate(), bun = turn.GetBunny();
    if (after.GetWinner() == me)
        return 1000.0;
    const int nMe = after.m_nCount[me], nCand = after.m_nCount[cand], nBun = after.m_nCount[bun];
    const int d1 = nMe - nCand, d2 = nMe - nBun;
    // Multiplying by the absolute value squares a difference but keeps its sign: a lead of 2 gives
    // 4, a deficit of 1 gives -1. The mover has at least the piece that slid, so the average is
    // not zero.
    const double dMaterial = (d1 * std::abs(d1) + d2 * std::abs(d2)) / ((nMe + nCand + nBun) / 3.0);
    const double dDanger =
        (2 * after.GetMaxExposed(me) - after.GetMaxExposed(cand) - after.GetMaxExposed(bun)) /
        ((nMe + nCand + nBun) / 3.0);
    if (eStyle == EStyle::Stupid)
        return 4.0 * dMaterial - 0.5 * dDanger;
    const double k = after.GetControlChance(cand, me);
    // The brackets fix the order of the additions; regrouping them could change the last bit,
    // which the tests compare.
    return (2.0 * k * k + 4.0 * dMaterial) - 0.5 * dDanger;
}

// The scores must run parallel to the turns, except for Random, which does not read them. An empty
// list leaves the move reset.
bool CReference::ChooseMove(EStyle eStyle, const std::vector<CMove>& turns,
                            const std::vector<double>& scores, CMove& move)
{
    move.Reset();
    const int n = static_cast<int>(turns.size());
    if (n < 1)
        return false;
    if (eStyle == EStyle::Random) {
        move = turns[std::rand() % n];
        return true;
    }
    double dBest = -DBL_MAX;
    int nTies = 0;
    for (int i = 0; i < n; ++i) {
        if (scores[i] > dBest) {
            dBest = scores[i];
            move = turns[i];
            nTies = 1;
        } else if (scores[i] == dBest) {
            ++nTies;
            // The n-th tied turn replaces the current choice one time in n, so three ties end with
            // about a third each. A new best score uses no draw, which keeps the use of rand in
            // step with the engine.
            if (std::rand() % nTies == 0)
                move = turns[i];
        }
    }
    return true;
}
