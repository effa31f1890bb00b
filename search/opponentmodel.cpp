#include "opponentmodel.h"

#include "engine/scorer.h"
#include "engine/state.h"

namespace {

// How the turn at index i compares with the position's other turns by one score.
struct CRank
{
    bool m_bBest = false;
    // The share of the turns that score strictly better.
    double m_dBetter = 0.0;
};

CRank RankTurn(const CState& state, std::size_t i, CTurnScorer::EScore eScore)
{
    CTurnScorer scorer(state, eScore);
    const std::vector<CMove>& turns = state.GetMoves();
    std::vector<double> dScore(turns.size());
    for (std::size_t j = 0; j < turns.size(); ++j)
        dScore[j] = scorer.Score(turns[j]);
    int nBetter = 0;
    for (double s : dScore)
        nBetter += s > dScore[i] ? 1 : 0;
    return {nBetter == 0, static_cast<double>(nBetter) / static_cast<double>(turns.size())};
}

}  // namespace

void COpponentModel::Learn(const CHistory& history)
{
    bool bSmart[4] = {true, true, true, true}, bStupid[4] = {true, true, true, true};
    int nSeen[4] = {0, 0, 0, 0};
    double dBetter[4] = {0.0, 0.0, 0.0, 0.0};
    CState state;
    state.SetUp();
    for (const CMove played : history) {
        const int p = played.GetPlayer();
        if (state.GetWinner() != PLAYER_NONE || p != state.GetCurrentPlayer())
            break;
        state.GenerateMoves(p, true);
        const std::vector<CMove>& turns = state.GetMoves();
        std::size_t i = 0;
        while (i < turns.size() && !(turns[i] == played && turns[i].GetDrop() == played.GetDrop()))
            ++i;
        if (i == turns.size())
            break;
        ++nSeen[p];
        const CRank smart = RankTurn(state, i, CTurnScorer::SMART);
        dBetter[p] += smart.m_dBetter;
        bSmart[p] = bSmart[p] && smart.m_bBest;
        bStupid[p] = bStupid[p] && RankTurn(state, i, CTurnScorer::STUPID).m_bBest;
        CMove move = turns[i];
        state.Apply(move, true, true);
    }
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        m_dBetterShare[p] = nSeen[p] > 0 ? dBetter[p] / nSeen[p] : 0.0;
        if (nSeen[p] == 0)
            m_eClass[p] = UNSEEN;
        else if (bSmart[p])
            m_eClass[p] = SMART;
        else if (bStupid[p])
            m_eClass[p] = STUPID;
        else
            m_eClass[p] = m_dBetterShare[p] >= RANDOM_SHARE ? RANDOM : UNKNOWN;
    }
}

COpponentModel::CWeights COpponentModel::GetWeights(int nPlayer, int nSelf) const
{
    CWeights weights;
    const int nThird = OtherPlayer(nPlayer, nSelf);
    const EClass eThird = nThird >= PLAYER_RED && nThird <= PLAYER_BLUE ? m_eClass[nThird] : UNKNOWN;
    for (int s = 0; s < STYLES; ++s) {
        const bool bThird = eThird == STYLE_OF[s];
        const bool bShift = eThird == SMART || eThird == STUPID || eThird == RANDOM;
        weights.m_dStyle[s] = bShift ? (bThird ? 1.0 / 6.0 + 0.5 : 1.0 / 6.0) : 1.0 / 3.0;
    }
    return weights;
}

const char* COpponentModel::GetName(EClass eClass)
{
    static const char* const pszNames[] = {"unknown", "Smart", "Stupid", "Random", "not yet moved"};
    return pszNames[eClass];
}
