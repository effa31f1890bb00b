// The computer players: "Random" picks any legal turn, "Stupid" scores material and exposure
// one ply ahead, "Smart" adds the chance of keeping the initiative.
#include <algorithm>
#include <cfloat>
#include <cstdlib>

#include "document/settings.h"
#include "state.h"

bool CState::ChooseMove(int nPlayer, CMove& move)
{
    move.Reset();
    const int n = GenerateMoves(nPlayer, true);
    if (n < 1)
        return false;
    if (g_Settings.GetStyle(nPlayer) == STYLE_RANDOM) {
        move = m_Moves[std::rand() % n];
        return true;
    }
    double dBest = -DBL_MAX;
    int nTies = 0;
    for (int i = 0; i < n; ++i) {
        const double s = Evaluate(m_Moves[i]);
        if (s > dBest) {
            dBest = s;
            move = m_Moves[i];
            nTies = 1;
        } else if (s == dBest) {
            ++nTies;
            if (std::rand() % nTies == 0)
                move = m_Moves[i];
        }
    }
    return true;
}

double CState::Evaluate(const CMove& move) const
{
    CMove turn = move;
    CState after(*this);
    after.Apply(turn, true, true);
    const int me = turn.GetPlayer();
    const int cand = turn.GetCandidate();
    const int bun = turn.GetBunny();
    if (after.GetWinner() == me)
        return 1000.0;

    const int nMe = after.GetCount(me), nCand = after.GetCount(cand), nBun = after.GetCount(bun);
    const double dThird = (nMe + nCand + nBun) / 3.0;
    const int d1 = nMe - nCand, d2 = nMe - nBun;
    const double dMaterial = (d1 * std::abs(d1) + d2 * std::abs(d2)) / dThird;
    const double dDanger =
        (2 * after.GetMaxExposed(me) - after.GetMaxExposed(cand) - after.GetMaxExposed(bun)) / dThird;
    if (g_Settings.GetStyle(me) == STYLE_STUPID)
        return 4.0 * dMaterial - 0.5 * dDanger;
    const double k = after.GetControlChance(cand, me);
    return (2.0 * k * k + 4.0 * dMaterial) - 0.5 * dDanger;
}

int CState::GetMaxExposed(int nPlayer) const
{
    const int a = nPlayer % 3 + 1;
    const int o = (nPlayer + 1) % 3 + 1;
    int nMax = 0;
    const int w = g_Settings.GetWidth();
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) {
            if (!IsValidCell(x, y) || m_nCell[y][x] != 0)
                continue;
            const bool bThreat = (TileOwner(x, y) != a && CanReach(x, y, a))
                || (TileOwner(x, y) != o && CanReach(x, y, o));
            if (bThreat)
                nMax = std::max(nMax, CountNeighbours(x, y, nPlayer, false));
        }
    return nMax;
}

double CState::GetControlChance(int nNext, int nPlayer) const
{
    int nBest = 0, nCount = 0, nMine = 0;
    const int w = g_Settings.GetWidth();
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) {
            if (!IsValidCell(x, y) || m_nCell[y][x] != 0 || TileOwner(x, y) == nNext
                || !CanReach(x, y, nNext))
                continue;
            const int n = CountNeighbours(x, y, nNext, true);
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
