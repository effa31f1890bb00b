#include "opponentmodel.h"

#include <cfloat>

#include "engine/scorer.h"
#include "engine/state.h"

namespace {

// Whether the turn at index i is one of the best of the position's turns by the score.
bool IsBest(const CState& state, std::size_t i, CTurnScorer::EScore eScore)
{
    CTurnScorer scorer(state, eScore);
    double dBest = -DBL_MAX, dTurn = 0.0;
    const std::vector<CMove>& turns = state.GetMoves();
    for (std::size_t j = 0; j < turns.size(); ++j) {
        const double s = scorer.Score(turns[j]);
        dBest = s > dBest ? s : dBest;
        if (j == i)
            dTurn = s;
    }
    return dTurn == dBest;
}

}  // namespace

void COpponentModel::Learn(const CHistory& history)
{
    bool bSmart[4] = {true, true, true, true}, bStupid[4] = {true, true, true, true};
    int nSeen[4] = {0, 0, 0, 0};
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
        bSmart[p] = bSmart[p] && IsBest(state, i, CTurnScorer::SMART);
        bStupid[p] = bStupid[p] && IsBest(state, i, CTurnScorer::STUPID);
        CMove move = turns[i];
        state.Apply(move, true, true);
    }
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        m_bMoved[p] = nSeen[p] > 0;
        m_nModel[p] = !m_bMoved[p] ? UNKNOWN : bSmart[p] ? SMART : bStupid[p] ? STUPID : UNKNOWN;
    }
}
