#include "opponentmodel.h"

#include <algorithm>
#include <cmath>

#include "engine/scorer.h"
#include "engine/state.h"
#include "winningslide.h"

namespace {

// How the turn at index i compares with the position's other turns by one score.
struct CRank
{
    bool m_bBest = false;
    // The share of the turns that score strictly better.
    double m_dBetter = 0.0;
    // How many turns share the best score.
    int m_nBest = 0;
    // The turn's place among the others, 0 when all others score lower, 1 when all score higher,
    // with equal scores counted half; -1 for a position of one turn.
    double m_dPlace = -1.0;
};

CRank RankTurn(const CState& state, std::size_t i, CTurnScorer::EScore eScore)
{
    CTurnScorer scorer(state, eScore);
    const std::vector<CMove>& turns = state.GetMoves();
    std::vector<double> dScore(turns.size());
    for (std::size_t j = 0; j < turns.size(); ++j)
        dScore[j] = scorer.Score(turns[j]);
    int nBetter = 0, nBest = 0, nEqual = 0;
    const double dBest = *std::max_element(dScore.begin(), dScore.end());
    for (double s : dScore) {
        nBetter += s > dScore[i] ? 1 : 0;
        nEqual += s == dScore[i] ? 1 : 0;
        nBest += s == dBest ? 1 : 0;
    }
    const double n = static_cast<double>(turns.size());
    const double dPlace = n > 1 ? (nBetter + 0.5 * (nEqual - 1)) / (n - 1) : -1.0;
    return {nBetter == 0, nBetter / n, nBest, dPlace};
}

// How much likelier a turn at this place is from a random player than from a thinking one, as a
// logarithm (see COpponentModel::SHARPNESS).
double RandomEvidence(double dPlace)
{
    constexpr double a = COpponentModel::SHARPNESS;
    return dPlace < 0.0 ? 0.0 : a * dPlace - std::log(a / (1.0 - std::exp(-a)));
}

// How much likelier a random player is than a thinking one to have played the turn, as a
// logarithm, from whether it took a win that was there: a random player finds one by chance, a
// thinking one all but always (THINKING_MISSES).
double WinEvidence(CState& state, const CMove& played)
{
    const int nSlides = state.GenerateMoves(state.GetCurrentPlayer(), false);
    int nFirst = -1;
    const int nWinning = CountWinningSlides(state, true, nFirst);
    if (nWinning == 0 || nWinning == nSlides)
        return 0.0;
    const double dRandomWins = static_cast<double>(nWinning) / nSlides;
    CState after(state);
    CMove slide = played;
    after.Apply(slide, true, false);
    return after.GetWinner() == played.GetPlayer()
               ? std::log(dRandomWins)
               : std::log((1.0 - dRandomWins) / COpponentModel::THINKING_MISSES);
}

}  // namespace

void COpponentModel::Learn(const CHistory& history)
{
    bool bSmart[4] = {true, true, true, true}, bStupid[4] = {true, true, true, true};
    int nSeen[4] = {0, 0, 0, 0};
    double dBetter[4] = {0.0, 0.0, 0.0, 0.0};
    double dRandomEvidence[4] = {0.0, 0.0, 0.0, 0.0};
    // The odds of the turns by Smart against by Stupid, each style picking one of its best alike.
    double dSmartOdds[4];
    std::fill(std::begin(dSmartOdds), std::end(dSmartOdds), SMART_ODDS);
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
        dRandomEvidence[p] += RandomEvidence(smart.m_dPlace);
        bSmart[p] = bSmart[p] && smart.m_bBest;
        const CRank stupid = RankTurn(state, i, CTurnScorer::STUPID);
        bStupid[p] = bStupid[p] && stupid.m_bBest;
        dSmartOdds[p] *= static_cast<double>(stupid.m_nBest) / smart.m_nBest;
        CMove move = turns[i];
        dRandomEvidence[p] += WinEvidence(state, move);
        state.Apply(move, true, true);
    }
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        m_dBetterShare[p] = nSeen[p] > 0 ? dBetter[p] / nSeen[p] : 0.0;
        m_dSmartChance[p] = dSmartOdds[p] / (1.0 + dSmartOdds[p]);
        m_dRandomChance[p] = 1.0 / (1.0 + std::exp(-dRandomEvidence[p]));
        if (nSeen[p] == 0)
            m_eClass[p] = UNSEEN;
        else if (bSmart[p] && bStupid[p])
            m_eClass[p] = SMART_OR_STUPID;
        else if (bSmart[p])
            m_eClass[p] = SMART;
        else if (bStupid[p])
            m_eClass[p] = STUPID;
        else if (m_dRandomChance[p] >= SURE)
            m_eClass[p] = RANDOM;
        else if (m_dRandomChance[p] <= 1.0 - SURE)
            m_eClass[p] = THINKING;
        else
            m_eClass[p] = RANDOM_OR_THINKING;
    }
}

COpponentModel::CWeights COpponentModel::GetWeights(int nPlayer, int nSelf) const
{
    CWeights weights;
    if (m_eClass[nPlayer] == SMART_OR_STUPID) {
        weights.m_dStyle[0] = m_dSmartChance[nPlayer];
        weights.m_dStyle[1] = 1.0 - m_dSmartChance[nPlayer];
        return weights;
    }
    if (m_eClass[nPlayer] == RANDOM_OR_THINKING) {
        weights.m_dStyle[2] = m_dRandomChance[nPlayer];
        weights.m_dStyle[3] = 1.0 - m_dRandomChance[nPlayer];
        return weights;
    }
    // The third player's style, as weights of the styles.
    CWeights third;
    const int nThird = OtherPlayer(nPlayer, nSelf);
    switch (nThird >= PLAYER_RED && nThird <= PLAYER_BLUE ? m_eClass[nThird] : UNKNOWN) {
    case SMART:
        third.m_dStyle[0] = 1.0;
        break;
    case STUPID:
        third.m_dStyle[1] = 1.0;
        break;
    case RANDOM:
        third.m_dStyle[2] = 1.0;
        break;
    case THINKING:
        third.m_dStyle[3] = 1.0;
        break;
    case SMART_OR_STUPID:
    case RANDOM_OR_THINKING:
        third = GetWeights(nThird, nSelf);
        break;
    default:
        for (int s = 0; s < STYLES; ++s)
            third.m_dStyle[s] = UNSEEN_WEIGHT[s];
    }
    for (int s = 0; s < STYLES; ++s)
        weights.m_dStyle[s] = 0.5 * UNSEEN_WEIGHT[s] + 0.5 * third.m_dStyle[s];
    return weights;
}

int COpponentModel::DrawStyle(const CWeights& weights, double dDraw)
{
    double dSum = 0.0;
    for (int s = 0; s < STYLES - 1; ++s) {
        dSum += weights.m_dStyle[s];
        if (dDraw < dSum)
            return s;
    }
    return STYLES - 1;
}

const char* COpponentModel::GetName(EClass eClass)
{
    static const char* const pszNames[CLASSES] = {
        "unknown",       "Smart",           "Stupid",   "Random",
        "not yet moved", "Smart or Stupid", "thinking", "Random or thinking"};
    return pszNames[eClass];
}
