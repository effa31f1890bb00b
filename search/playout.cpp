#include "playout.h"

#include <algorithm>
#include <cstdint>

#include "engine/geometry.h"
#include "engine/scorer.h"
#include "searchrandom.h"
#include "winningslide.h"

namespace {

// Turns drawn at random per playout turn, of which the Smart score keeps the best. More draws
// play closer to the Smart style's best turns and win more against Smart players, but leave
// less for more playouts to add: 32 keeps the gain from thinking longer that 48 lost.
constexpr int SAMPLES = 32;
// What a loser still on the board gets at most: less than any win, more than being wiped out.
constexpr double LOSER_SHARE = 0.3;

// Completes a slide with a drop of the bunny piece on a random empty cell of the position after
// it, worked out from the cells before it: the slide empties its start cell and the opponents'
// cells next to its landing cell, and fills the landing cell.
void AddRandomDrop(const CState& state, CMove& move, CSearchRandom& random)
{
    const CBoardGeometry& board = BoardGeometry();
    const int nTo = board.GetCell(move.GetTo());
    const int nPlayer = move.GetPlayer();
    const CCellSet pieces =
        state.GetCells(PLAYER_RED) | state.GetCells(PLAYER_GREEN) | state.GetCells(PLAYER_BLUE);
    CCellSet empty = state.GetCells(PLAYER_NONE) | CCellSet::Of(board.GetCell(move.GetFrom()));
    empty |= board.m_NearCells[nTo] & pieces & ~state.GetCells(nPlayer);
    empty &= ~CCellSet::Of(nTo);
    move.SetDrop(board.m_Coord[empty.GetNth(random.Below(empty.Count()))]);
    move.SetBunny(OtherPlayer(nPlayer, move.GetCandidate()));
}

// The best of a few random complete turns by the Smart score: a cheap likeness of sensible play.
CMove ChooseSampledTurn(const CState& state, CSearchRandom& random)
{
    // The slides drawn, in board order of their start and landing cells, so that the scorer
    // prepares each of them once. Slides of one key are the same slide, so sorting the keys
    // (with the slide's place in the list below them: a position has far fewer than 65,536
    // slides) sorts the samples.
    const std::vector<CMove>& slides = state.GetMoves();
    const CBoardGeometry& board = BoardGeometry();
    std::uint32_t nKeys[SAMPLES];
    for (std::uint32_t& nKey : nKeys) {
        const int i = random.Below(static_cast<int>(slides.size()));
        const int nSlide = board.GetCell(slides[i].GetFrom()) * CBoardGeometry::CELLS +
                           board.GetCell(slides[i].GetTo());
        nKey = static_cast<std::uint32_t>(nSlide) << 16 | static_cast<std::uint32_t>(i);
    }
    std::sort(std::begin(nKeys), std::end(nKeys));
    CMove samples[SAMPLES];
    for (int i = 0; i < SAMPLES; ++i)
        samples[i] = slides[nKeys[i] & 0xFFFFu];
    CTurnScorer scorer(state, CTurnScorer::SMART);
    // The drops are drawn in turn, then the turns scored by their slides' bounds, highest first
    // (in turn among equal bounds), until no bound reaches the best score: the earliest turn of
    // the best score wins, as when all are scored in turn.
    double dBound[SAMPLES];
    int nOrder[SAMPLES];
    for (int i = 0; i < SAMPLES; ++i) {
        AddRandomDrop(state, samples[i], random);
        dBound[i] = scorer.GetBound(samples[i]);
        int j = i;
        for (; j > 0 && dBound[nOrder[j - 1]] < dBound[i]; --j)
            nOrder[j] = nOrder[j - 1];
        nOrder[j] = i;
    }
    int nBest = -1;
    double dBest = 0.0;
    for (int i : nOrder) {
        if (nBest >= 0 && dBound[i] < dBest)
            break;
        const double dScore = scorer.Score(samples[i]);
        if (nBest < 0 || dScore > dBest || (dScore == dBest && i < nBest)) {
            dBest = dScore;
            nBest = i;
        }
    }
    return samples[nBest];
}

// A random legal slide with the bunny piece on a random empty cell.
CMove ChooseRandomTurn(const CState& state, CSearchRandom& random)
{
    const std::vector<CMove>& slides = state.GetMoves();
    CMove move = slides[random.Below(static_cast<int>(slides.size()))];
    AddRandomDrop(state, move, random);
    return move;
}

}  // namespace

COutcome COutcome::Of(const CState& state, int nWinner)
{
    COutcome outcome;
    outcome.m_nWinner = nWinner;
    for (int p = 0; p < 4; ++p)
        outcome.m_nCount[p] = state.GetCount(p);
    return outcome;
}

COutcome COutcome::AtEnd(const CState& state)
{
    if (const int nWinner = state.GetWinner(); nWinner != PLAYER_NONE)
        return Of(state, nWinner);
    CState out(state);
    out.Eliminate(out.GetCurrentPlayer());
    return Of(out, out.GetWinner());
}

CReward CReward::Wins(const COutcome& outcome)
{
    CReward reward;
    if (outcome.m_nWinner != PLAYER_NONE) {
        reward.m_dValue[outcome.m_nWinner] = 1.0;
        return reward;
    }
    const int* nCount = outcome.m_nCount;
    const int nPieces = nCount[PLAYER_RED] + nCount[PLAYER_GREEN] + nCount[PLAYER_BLUE];
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        reward.m_dValue[p] = nPieces > 0 ? static_cast<double>(nCount[p]) / nPieces : 0.0;
    return reward;
}

CReward CReward::Shaped(const COutcome& outcome)
{
    if (outcome.m_nWinner == PLAYER_NONE)
        return Wins(outcome);
    CReward reward;
    const int* nCount = outcome.m_nCount;
    const int nWinner = outcome.m_nWinner;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        if (p == nWinner)
            reward.m_dValue[p] = 1.0;
        else if (nCount[p] > 0)
            reward.m_dValue[p] =
                LOSER_SHARE * std::min(1.0, static_cast<double>(nCount[p]) / nCount[nWinner]);
    return reward;
}

int WinnerWithoutTurn(const CState& state) { return COutcome::AtEnd(state).m_nWinner; }

CPlayout::CPlayout(const COpponentModel& model, int nSelf) : m_Model(model), m_nSelf(nSelf) {}

CMove CPlayout::ChooseTurn(COpponentModel::EClass eClass, CSearchRandom& random)
{
    switch (eClass) {
    case COpponentModel::SMART:
    case COpponentModel::STUPID: {
        m_Best.Find(m_State,
                    eClass == COpponentModel::SMART ? CTurnScorer::SMART : CTurnScorer::STUPID);
        const std::vector<CMove>& best = m_Best.GetTurns();
        return best[random.Below(static_cast<int>(best.size()))];
    }
    case COpponentModel::RANDOM:
        return ChooseRandomTurn(m_State, random);
    default:
        return ChooseSampledTurn(m_State, random);
    }
}

COutcome CPlayout::Run(const CState& position, CSearchRandom& random)
{
    // The style of each player for this playout; those who have not moved draw one.
    COpponentModel::EClass eStyle[4] = {};
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        const bool bAsSelf = m_Model.IsSearchedAsSelf(p, m_nSelf);
        eStyle[p] = bAsSelf ? COpponentModel::UNKNOWN : m_Model.Get(p);
        if (!bAsSelf && m_Model.IsMixture(p))
            eStyle[p] = COpponentModel::STYLE_OF[COpponentModel::DrawStyle(
                m_Model.GetWeights(p, m_nSelf), random.NextDouble())];
    }
    m_State = position;
    for (int nTurn = 0; nTurn < MAX_TURNS; ++nTurn) {
        const int nPlayer = m_State.GetCurrentPlayer();
        if (m_State.GetWinner() != PLAYER_NONE || m_State.GenerateMoves(nPlayer, false) == 0)
            return COutcome::AtEnd(m_State);
        const int nWin = FindWinningSlide(m_State);
        CMove move = nWin >= 0 ? m_State.GetMoves()[nWin] : ChooseTurn(eStyle[nPlayer], random);
        // A winning slide ends the game before its drop.
        m_State.Apply(move, true, true);
    }
    return COutcome::Of(m_State, PLAYER_NONE);
}
