#include "playout.h"

#include <algorithm>

#include "engine/geometry.h"
#include "engine/scorer.h"
#include "searchrandom.h"

namespace {

// Turns drawn at random per playout turn, of which the Smart score keeps the best.
constexpr int SAMPLES = 16;

// The index of the first slide that wins at once, or -1. A slide can end the game only when it
// captures at least as many pieces as the weaker opponent has.
int FindWinningSlide(const CState& state)
{
    const int nPlayer = state.GetCurrentPlayer();
    const std::vector<CMove>& slides = state.GetMoves();
    int nWeakest = CBoardGeometry::CELLS;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        if (p != nPlayer)
            nWeakest = std::min(nWeakest, state.GetCount(p));
    if (slides.empty() || slides[0].GetCaptures() < nWeakest)
        return -1;
    for (std::size_t i = 0; i < slides.size(); ++i) {
        CState after(state);
        CMove slide = slides[i];
        after.Apply(slide, true, false);
        if (after.GetWinner() == nPlayer)
            return static_cast<int>(i);
    }
    return -1;
}

// Completes a slide with a drop of the bunny piece on a random empty cell of the position after it.
void AddRandomDrop(const CState& after, CMove& move, CSearchRandom& random)
{
    const CBoardGeometry& board = BoardGeometry();
    int k = random.Below(after.GetCount(PLAYER_NONE));
    for (int c = 0; c < CBoardGeometry::CELLS; ++c)
        if (after.GetCell(board.m_Coord[c]) == PLAYER_NONE && k-- == 0) {
            move.SetDrop(board.m_Coord[c]);
            break;
        }
    move.SetBunny(OtherPlayer(move.GetPlayer(), move.GetCandidate()));
}

// Slides in board order, so that the scorer prepares each of them once.
bool SlideOrder(const CMove& a, const CMove& b)
{
    const CBoardGeometry& board = BoardGeometry();
    const int nA = board.GetCell(a.GetFrom()) * CBoardGeometry::CELLS + board.GetCell(a.GetTo());
    const int nB = board.GetCell(b.GetFrom()) * CBoardGeometry::CELLS + board.GetCell(b.GetTo());
    return nA < nB;
}

// The best of a few random complete turns by the Smart score: a cheap likeness of sensible play.
CMove ChooseSampledTurn(const CState& state, CSearchRandom& random)
{
    const std::vector<CMove>& slides = state.GetMoves();
    CMove samples[SAMPLES];
    for (CMove& sample : samples)
        sample = slides[random.Below(static_cast<int>(slides.size()))];
    std::sort(std::begin(samples), std::end(samples), SlideOrder);
    CTurnScorer scorer(state, CTurnScorer::SMART);
    CState after;
    CMove best;
    double dBest = 0.0;
    for (int i = 0; i < SAMPLES; ++i) {
        CMove& move = samples[i];
        if (i == 0 || !(move == samples[i - 1])) {
            after = state;
            CMove slide = move;
            after.Apply(slide, true, false);
        }
        AddRandomDrop(after, move, random);
        const double dScore = scorer.Score(move);
        if (i == 0 || dScore > dBest) {
            dBest = dScore;
            best = move;
        }
    }
    return best;
}

// A random legal slide with the bunny piece on a random empty cell.
CMove ChooseRandomTurn(const CState& state, CSearchRandom& random)
{
    const std::vector<CMove>& slides = state.GetMoves();
    CMove move = slides[random.Below(static_cast<int>(slides.size()))];
    CState after(state);
    CMove slide = move;
    after.Apply(slide, true, false);
    AddRandomDrop(after, move, random);
    return move;
}

// One of the best turns by the style's score, each of equal ones alike.
CMove ChooseExpectedTurn(CState& state, int nModel, CSearchRandom& random)
{
    state.GenerateMoves(state.GetCurrentPlayer(), true);
    const std::vector<CMove>& turns = state.GetMoves();
    CTurnScorer scorer(state, nModel == COpponentModel::STUPID ? CTurnScorer::STUPID : CTurnScorer::SMART);
    double dBest = 0.0;
    std::size_t nBest = 0;
    int nTies = 0;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const double s = scorer.Score(turns[i]);
        if (i == 0 || s > dBest) {
            dBest = s;
            nBest = i;
            nTies = 1;
        } else if (s == dBest && random.Below(++nTies) == 0) {
            nBest = i;
        }
    }
    return turns[nBest];
}

}  // namespace

CReward CReward::ForWinner(int nWinner)
{
    CReward reward;
    reward.m_dValue[nWinner] = 1.0;
    return reward;
}

CReward CReward::ForCounts(const CState& state)
{
    CReward reward;
    const int nPieces = state.GetCount(PLAYER_RED) + state.GetCount(PLAYER_GREEN)
        + state.GetCount(PLAYER_BLUE);
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        reward.m_dValue[p] = nPieces > 0 ? static_cast<double>(state.GetCount(p)) / nPieces : 0.0;
    return reward;
}

int WinnerWithoutTurn(const CState& state)
{
    CState out(state);
    out.Eliminate(out.GetCurrentPlayer());
    return out.GetWinner();
}

CReward CPlayout::Run(CState state, CSearchRandom& random, const COpponentModel& model, int nSelf)
{
    for (int nTurn = 0; nTurn < MAX_TURNS; ++nTurn) {
        if (const int nWinner = state.GetWinner(); nWinner != PLAYER_NONE)
            return CReward::ForWinner(nWinner);
        if (state.GenerateMoves(state.GetCurrentPlayer(), false) == 0)
            return CReward::ForWinner(WinnerWithoutTurn(state));
        const int nPlayer = state.GetCurrentPlayer();
        const int nWin = FindWinningSlide(state);
        const bool bAsSelf = model.IsSearchedAsSelf(nPlayer, nSelf);
        const int nModel = bAsSelf ? COpponentModel::UNKNOWN : model.Get(nPlayer);
        CMove move;
        if (nWin >= 0)
            move = state.GetMoves()[nWin];
        else if (nModel != COpponentModel::UNKNOWN)
            move = ChooseExpectedTurn(state, nModel, random);
        else if (bAsSelf)
            move = ChooseSampledTurn(state, random);
        else
            move = ChooseRandomTurn(state, random);
        // A winning slide ends the game before its drop.
        state.Apply(move, true, true);
    }
    return CReward::ForCounts(state);
}
