// The computer players: "Random" picks any legal turn, "Stupid" scores material and exposure
// one ply ahead, "Smart" adds the chance of keeping the initiative.
#include <cfloat>

#include "random.h"
#include "reachmap.h"
#include "scorer.h"
#include "state.h"

bool CState::ChooseMove(int nPlayer, EStyle eStyle, CRandom& random, CMove& move)
{
    if (eStyle == EStyle::Random)
        return ChooseRandomTurn(nPlayer, random, move);
    move.Reset();
    const int n = GenerateMoves(nPlayer, true);
    if (n < 1)
        return false;
    // Keep one of the best-scoring turns, each of k tied turns with chance 1/k.
    CTurnScorer scorer(*this, CTurnScorer::ScoreOf(eStyle));
    double dBest = -DBL_MAX;
    int nTies = 0;
    for (int i = 0; i < n; ++i) {
        // A turn below the best so far neither leads nor ties, so it takes no draw either.
        if (scorer.GetBound(m_Moves[i]) < dBest)
            continue;
        const double s = scorer.Score(m_Moves[i]);
        if (s > dBest) {
            dBest = s;
            move = m_Moves[i];
            nTies = 1;
        } else if (s == dBest) {
            ++nTies;
            if (random.Next() % nTies == 0)
                move = m_Moves[i];
        }
    }
    return true;
}

double CState::Evaluate(const CMove& move, EStyle eStyle) const
{
    return CTurnScorer(*this, CTurnScorer::ScoreOf(eStyle)).Score(move);
}

int CState::GetMaxExposed(int nPlayer) const
{
    return CReachMap(*this).Survey(nPlayer, nPlayer).m_nExposed[nPlayer];
}

double CState::GetControlChance(int nNext, int nPlayer) const
{
    return CReachMap(*this).Survey(nNext, nPlayer).GetControlChance();
}
