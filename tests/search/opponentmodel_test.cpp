// What the Expert learns of the other players from the turns of a game: the class each gets from
// a short history, and the weights of the mixture it searches a player with whom it cannot name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/scorer.h"
#include "engine/state.h"
#include "search/opponentmodel.h"
#include "search/winningslide.h"

namespace {

// How a player of a test history picks its turns.
enum EPlay { SMART, STUPID, RANDOM, SECOND };

// One turn in the way of play: the best by a score (the first of equal ones), a random turn, or
// the best of those the Smart score puts below its best, as a careful person might play.
CMove PickTurn(CState& state, EPlay ePlay, std::mt19937& random)
{
    const int n = state.GenerateMoves(state.GetCurrentPlayer(), true);
    const std::vector<CMove>& turns = state.GetMoves();
    if (ePlay == RANDOM)
        return turns[random() % n];
    CTurnScorer scorer(state, ePlay == STUPID ? CTurnScorer::STUPID : CTurnScorer::SMART);
    std::vector<double> dScore;
    for (const CMove& turn : turns)
        dScore.push_back(scorer.Score(turn));
    const double dBest = *std::max_element(dScore.begin(), dScore.end());
    int nPick = -1;
    for (int i = 0; i < n; ++i) {
        const bool bWanted = ePlay == SECOND ? dScore[i] < dBest : dScore[i] == dBest;
        if (bWanted && (nPick < 0 || (ePlay == SECOND && dScore[i] > dScore[nPick])))
            nPick = i;
    }
    return turns[nPick < 0 ? 0 : nPick];
}

// The first nTurns turns of a game whose players play as given (by player number).
CHistory PlayedTurns(const EPlay ePlay[4], int nTurns, unsigned nSeed)
{
    std::mt19937 random(nSeed);
    CHistory history;
    CState state;
    state.SetUp();
    for (int i = 0; i < nTurns && state.GetWinner() == PLAYER_NONE; ++i) {
        CMove move = PickTurn(state, ePlay[state.GetCurrentPlayer()], random);
        state.Apply(move, true, true);
        history.push_back(move);
    }
    return history;
}

using C = COpponentModel;

TEST(OpponentModel, ClassesFromShortHistories)
{
    const struct
    {
        EPlay ePlay[4];
        int nTurns;
        C::EClass eClass[4];
    } cases[] = {
        // Nobody has moved yet, then only Red.
        {{SMART, SMART, SMART, SMART}, 0, {C::UNSEEN, C::UNSEEN, C::UNSEEN, C::UNSEEN}},
        // One turn far down the Smart order is not yet proof of a random player.
        {{SMART, RANDOM, SMART, SMART},
         1,
         {C::UNSEEN, C::RANDOM_OR_THINKING, C::UNSEEN, C::UNSEEN}},
        // Enough turns tell every style apart.
        {{SMART, SMART, STUPID, RANDOM}, 12, {C::UNSEEN, C::SMART, C::STUPID, C::RANDOM}},
        {{SMART, RANDOM, SMART, STUPID}, 24, {C::UNSEEN, C::RANDOM, C::SMART, C::STUPID}},
        // Near the Smart best without being it: a thinking adversary, not chance.
        {{SMART, SECOND, SMART, SMART}, 24, {C::UNSEEN, C::THINKING, C::SMART, C::SMART}},
    };
    for (const auto& c : cases)
        for (unsigned nSeed : {1u, 2u}) {
            COpponentModel model;
            model.Learn(PlayedTurns(c.ePlay, c.nTurns, nSeed));
            for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
                EXPECT_EQ(model.Get(p), c.eClass[p])
                    << c.nTurns << " turns, seed " << nSeed << ", player " << p << " share "
                    << model.GetBetterShare(p);
        }
}

// An opening turn that the Smart and the Stupid score both rank best leaves the player between the
// two, weighed towards Smart; the player is a mixture of those two only.
TEST(OpponentModel, TurnsBestByBothScoresLeaveSmartOrStupid)
{
    const EPlay ePlay[4] = {SMART, SMART, SMART, SMART};
    bool bFound = false;
    for (unsigned nSeed = 1; nSeed <= 20 && !bFound; ++nSeed) {
        COpponentModel model;
        model.Learn(PlayedTurns(ePlay, 1, nSeed));
        if (model.Get(PLAYER_RED) != C::SMART_OR_STUPID)
            continue;
        bFound = true;
        EXPECT_TRUE(model.IsMixture(PLAYER_RED));
        const C::CWeights weights = model.GetWeights(PLAYER_RED, PLAYER_GREEN);
        EXPECT_GT(weights.m_dStyle[0], weights.m_dStyle[1]);
        EXPECT_DOUBLE_EQ(weights.m_dStyle[0] + weights.m_dStyle[1], 1.0);
        EXPECT_EQ(weights.m_dStyle[2], 0.0);
    }
    EXPECT_TRUE(bFound);
}

// One random turn leaves a player between Random and thinking, Random weighing more; the mixture
// holds those two alone.
TEST(OpponentModel, OneFarTurnWeighsRandomAboveThinking)
{
    const EPlay ePlay[4] = {SMART, RANDOM, SMART, SMART};
    COpponentModel model;
    model.Learn(PlayedTurns(ePlay, 1, 1));
    ASSERT_EQ(model.Get(PLAYER_RED), C::RANDOM_OR_THINKING);
    EXPECT_TRUE(model.IsMixture(PLAYER_RED));
    const C::CWeights weights = model.GetWeights(PLAYER_RED, PLAYER_GREEN);
    EXPECT_GT(weights.m_dStyle[2], weights.m_dStyle[3]);
    EXPECT_DOUBLE_EQ(weights.m_dStyle[2] + weights.m_dStyle[3], 1.0);
    EXPECT_EQ(weights.m_dStyle[0] + weights.m_dStyle[1], 0.0);
}

// Whether the slide of the turn leaves its player the winner.
bool WinsAtOnce(const CState& state, const CMove& turn)
{
    CState after(state);
    CMove slide = turn;
    after.Apply(slide, true, false);
    return after.GetWinner() == turn.GetPlayer();
}

// A player who passes over a slide that wins at once is likelier Random than one who takes it, by
// more than the ranks of any two turns can tell (SHARPNESS, in log-odds), where a quarter of the
// slides win at most; the first positions of random games with such a choice, the same turns
// before it.
TEST(OpponentModel, PassingOverAWinWeighsTowardsRandom)
{
    auto logOdds = [](double d) { return std::log(d / (1.0 - d)); };
    std::mt19937 random(5);
    int nFound = 0;
    for (int nGame = 0; nGame < 400 && nFound < 5; ++nGame) {
        CState state;
        state.SetUp();
        CHistory history;
        while (state.GetWinner() == PLAYER_NONE) {
            const int p = state.GetCurrentPlayer();
            const int nSlides = state.GenerateMoves(p, false);
            int nFirst = -1;
            const int nWinning = CountWinningSlides(state, true, nFirst);
            const int n = state.GenerateMoves(p, true);
            if (n == 0)
                break;
            const std::vector<CMove> turns = state.GetMoves();
            const auto taken = std::find_if(turns.begin(), turns.end(),
                                            [&](const CMove& t) { return WinsAtOnce(state, t); });
            const auto passed = std::find_if(turns.begin(), turns.end(),
                                             [&](const CMove& t) { return !WinsAtOnce(state, t); });
            if (nWinning > 0 && 4 * nWinning <= nSlides && passed != turns.end()) {
                CHistory took = history, missed = history;
                took.push_back(*taken);
                missed.push_back(*passed);
                COpponentModel modelTook, modelMissed;
                modelTook.Learn(took);
                modelMissed.Learn(missed);
                EXPECT_GT(logOdds(modelMissed.GetRandomChance(p)) -
                              logOdds(modelTook.GetRandomChance(p)),
                          C::SHARPNESS)
                    << nGame;
                ++nFound;
                break;
            }
            CMove move = turns[random() % n];
            history.push_back(move);
            state.Apply(move, true, true);
        }
    }
    EXPECT_EQ(nFound, 5);
}

// Turns that do not replay from the start (a loaded game's, say) teach nothing from there on.
TEST(OpponentModel, LearningStopsAtATurnThatDoesNotFit)
{
    const EPlay ePlay[4] = {SMART, RANDOM, RANDOM, RANDOM};
    const CHistory played = PlayedTurns(ePlay, 6, 1);
    CHistory turns;
    for (std::size_t i = 1; i < played.size(); ++i)
        turns.push_back(played[i]);
    COpponentModel model;
    model.Learn(turns);
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        EXPECT_FALSE(model.HasMoved(p)) << p;
}

// A player who has not moved is a mixture of the four styles, thinking the least; the third
// player's known style takes half of the weight onto itself.
TEST(OpponentModel, MixtureWeights)
{
    const struct
    {
        C::EClass eThird;
        double dWeights[C::STYLES];
    } cases[] = {
        {C::UNSEEN, {0.3, 0.3, 0.3, 0.1}},     {C::UNKNOWN, {0.3, 0.3, 0.3, 0.1}},
        {C::SMART, {0.65, 0.15, 0.15, 0.05}},  {C::STUPID, {0.15, 0.65, 0.15, 0.05}},
        {C::RANDOM, {0.15, 0.15, 0.65, 0.05}}, {C::THINKING, {0.15, 0.15, 0.15, 0.55}},
    };
    for (const auto& c : cases) {
        // Blue has not moved; Red is the third player as seen by Green.
        COpponentModel model;
        model.Set(PLAYER_RED, c.eThird);
        const C::CWeights weights = model.GetWeights(PLAYER_BLUE, PLAYER_GREEN);
        for (int s = 0; s < C::STYLES; ++s)
            EXPECT_NEAR(weights.m_dStyle[s], c.dWeights[s], 1e-12) << c.eThird << " " << s;
    }
}

}  // namespace
