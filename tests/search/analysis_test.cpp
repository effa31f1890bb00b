// The Expert's analysis of games: chances that sum to 1, certain results where the game is
// decided, losses and marks, results that do not depend on the threads sharing the work, a game
// followed as it changes, and weak play found weaker than sensible play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>

#include "document/keldadoc.h"
#include "engine/game.h"
#include "search/analysis.h"
#include "search/gameanalysis.h"
#include "tests/document/datafiles.h"
#include "tests/engine/positions.h"
#include "tests/search/chances.h"

namespace {

CSearchBudget Playouts(int n)
{
    CSearchBudget budget;
    budget.m_nPlayouts = n;
    return budget;
}

// Runs the analysis to its end on nThreads threads.
void RunToEnd(CGameAnalysis& analysis, int nThreads)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < nThreads; ++t)
        threads.emplace_back([&analysis] {
            while (analysis.Work(false)) {
            }
        });
    for (std::thread& thread : threads)
        thread.join();
}

std::vector<CTurnAnalysis> Analyse(const CGame& game, int nPlayouts, int nThreads,
                                   std::uint64_t nSeed = 3)
{
    CGameAnalysis analysis(Playouts(nPlayouts), nSeed);
    analysis.Follow(game);
    RunToEnd(analysis, nThreads);
    EXPECT_TRUE(analysis.IsComplete());
    return analysis.GetAnalysedTurns();
}

CGame LoadGame(const char* pszName)
{
    CKeldaDoc doc;
    EXPECT_EQ(LoadFromBytes(doc, ReadDataFile(pszName)), "") << pszName;
    return *doc.GetGame();
}

void ExpectSameTurns(const std::vector<CTurnAnalysis>& a, const std::vector<CTurnAnalysis>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SameTurn(a[i].m_Best, b[i].m_Best));
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
            EXPECT_EQ(a[i].m_Before.m_dChance[p], b[i].m_Before.m_dChance[p]);
            EXPECT_EQ(a[i].m_After.m_dChance[p], b[i].m_After.m_dChance[p]);
        }
        EXPECT_EQ(a[i].m_dLoss, b[i].m_dLoss);
        EXPECT_EQ(a[i].m_eMark, b[i].m_eMark);
    }
}

TEST(Analysis, MarksByLoss)
{
    const struct
    {
        double dLoss;
        EMark eMark;
        const char* pszName;
    } cases[] = {
        {0.0, EMark::None, ""},
        {0.0999, EMark::None, ""},
        {0.10, EMark::Mistake, "mistake"},
        {0.2499, EMark::Mistake, "mistake"},
        {0.25, EMark::Blunder, "blunder"},
        {1.0, EMark::Blunder, "blunder"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarkForLoss(c.dLoss), c.eMark) << c.dLoss;
        EXPECT_STREQ(GetMarkName(MarkForLoss(c.dLoss)), c.pszName) << c.dLoss;
    }
}

// The loss from one search's figures: nothing for the best turn or for a turn at least as good as
// the position, the mover's fall in chance otherwise; the fewer the playouts behind the two rates,
// the more of the fall is put down to their noise. On the raw scale with endless playouts it is
// the fall in the rate itself.
TEST(Analysis, LossFromTheFiguresOfOneSearch)
{
    const CState position = LastGreenPiecePosition();
    const int nMover = position.GetCurrentPlayer();
    const CChanceFeatures features = CChanceFeatures::Of(position, 12);
    auto rates = [&](double dPosition, double dJudged, long long nPlayouts, long long nVisits,
                     bool bBest) {
        CJudgedRates result;
        result.m_Position = Chances(0.25, 0.25, 0.25);
        result.m_Judged = result.m_Position;
        result.m_Position.m_dChance[nMover] = dPosition;
        result.m_Judged.m_dChance[nMover] = dJudged;
        result.m_nPlayouts = nPlayouts;
        result.m_nJudgedVisits = nVisits;
        result.m_bBest = bBest;
        return result;
    };
    const CChanceModel fitted = CChanceModel::Fitted();
    const CChanceModel raw = CChanceModel::None();
    EXPECT_EQ(LossOf(rates(0.6, 0.1, 800, 200, true), fitted, position, features), 0.0);
    EXPECT_EQ(LossOf(rates(0.4, 0.45, 800, 200, false), fitted, position, features), 0.0);
    EXPECT_EQ(RawLossOf(rates(0.6, 0.1, 800, 200, true), nMover), 0.0);
    EXPECT_DOUBLE_EQ(RawLossOf(rates(0.6, 0.1, 800, 200, false), nMover), 0.5);
    const double dMany = LossOf(rates(0.7, 0.1, 800, 200, false), fitted, position, features);
    const double dFew = LossOf(rates(0.7, 0.1, 800, 20, false), fitted, position, features);
    EXPECT_GT(dMany, MISTAKE_LOSS);
    EXPECT_GT(dFew, 0.0);
    EXPECT_LT(dFew, dMany);
    // Within noise: 0.05 apart over 100 playouts each is less than a standard error each way.
    EXPECT_EQ(LossOf(rates(0.55, 0.5, 100, 100, false), fitted, position, features), 0.0);
    EXPECT_NEAR(
        LossOf(rates(0.6, 0.2, 1'000'000'000, 1'000'000'000, false), raw, position, features), 0.4,
        1e-3);
}

// The Expert's report: chances that sum to 1 at the root and for each turn searched, visits that
// add up to the playouts, and a certain result where the player to move wins at once.
TEST(Analysis, TheSearchReportsChances)
{
    CState start;
    start.SetUp();
    CExpertSearch search(Playouts(300), 5);
    CMove move;
    ASSERT_TRUE(search.Choose(start, move));
    const CSearchReport& report = search.GetReport();
    EXPECT_EQ(report.m_nPlayouts, search.GetPlayouts());
    EXPECT_FALSE(report.m_bExact);
    EXPECT_NEAR(Sum(report.m_Root), 1.0, 1e-9);
    long long nVisits = 0;
    for (const CSearchReport::CTurn& turn : report.m_Turns) {
        nVisits += turn.m_nVisits;
        if (turn.m_nVisits > 0) {
            EXPECT_NEAR(Sum(turn.m_Chances), 1.0, 1e-9);
        }
    }
    EXPECT_EQ(nVisits, report.m_nPlayouts);

    CExpertSearch winner(Playouts(300), 5);
    ASSERT_TRUE(winner.Choose(LastGreenPiecePosition(), move));
    EXPECT_TRUE(winner.GetReport().m_bExact);
    EXPECT_EQ(winner.GetReport().m_Root.m_dChance[LastGreenPiecePosition().GetCurrentPlayer()],
              1.0);
}

// A turn judged within the search of its position: the choice and the other turns' figures are
// those of the search without it, the turn gets its share of the playouts, wherever it lies in
// the order, and its chances are those of the playouts through it.
TEST(Analysis, TheTurnPlayedIsJudgedInTheSameSearch)
{
    const CGame game = LoadGame("midgame.kld");
    CState position = game.GetState();
    position.GenerateMoves(position.GetCurrentPlayer(), true);
    const std::vector<CMove> turns = position.GetMoves();
    for (const CMove& judged : {turns.front(), turns.back(), turns[turns.size() / 2]}) {
        CExpertSearch plain(Playouts(400), 7), judging(Playouts(400), 7);
        judging.GiveVisitsTo(judged);
        CMove plainBest, judgingBest;
        ASSERT_TRUE(plain.Analyse(position, plainBest));
        ASSERT_TRUE(judging.Analyse(position, judgingBest));
        EXPECT_TRUE(SameTurn(plainBest, judgingBest));
        EXPECT_EQ(plain.GetReport().m_nPlayouts, judging.GetReport().m_nPlayouts);
        int nFound = 0;
        for (const CSearchReport::CTurn& turn : judging.GetReport().m_Turns) {
            if (!SameTurn(turn.m_Turn, judged))
                continue;
            ++nFound;
            EXPECT_GE(turn.m_nVisits, static_cast<int>(CExpertSearch::JUDGED_SHARE * 400));
            EXPECT_NEAR(Sum(turn.m_Chances), 1.0, 1e-9);
        }
        EXPECT_EQ(nFound, 1);
        CPositionJudgement judgement;
        ASSERT_TRUE(JudgePosition(position, AllAlike(), Playouts(400), 7, nullptr, judgement,
                                  std::nullopt, judged));
        const double dLoss = LossOf(judgement.GetRates(), CChanceModel::Fitted(), position,
                                    CChanceFeatures::Of(position, game.GetNumMoves()));
        EXPECT_GE(dLoss, 0.0);
        if (SameTurn(judged, judgement.m_Best)) {
            EXPECT_EQ(dLoss, 0.0);
        }
    }
}

// A recorded game of ten turns that Red wins: every position's chances sum to 1, the last turn
// leaves Red certain of the win, each turn's loss (from the search of the position it was played
// in) lies between 0 and 1, and a turn that was the Expert's best loses nothing. The chances
// before a turn are the position's; before the winning turn they are not yet certain (the player
// may not take it), after it they are.
TEST(Analysis, ARecordedGame)
{
    const CGame game = LoadGame("default.kld");
    ASSERT_EQ(game.GetNumMoves(), 10);
    CGameAnalysis analysis(Playouts(200), 3);
    analysis.Follow(game);
    RunToEnd(analysis, 4);
    const std::vector<CTurnAnalysis> turns = analysis.GetAnalysedTurns();
    ASSERT_EQ(turns.size(), 10u);
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const CTurnAnalysis& turn = turns[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(turn.m_nTurn, static_cast<int>(i) + 1);
        EXPECT_TRUE(SameTurn(turn.m_Played, game.GetMove(static_cast<int>(i))));
        EXPECT_NEAR(Sum(turn.m_Before), 1.0, 1e-9);
        EXPECT_NEAR(Sum(turn.m_After), 1.0, 1e-9);
        EXPECT_GE(turn.m_dLoss, 0.0);
        EXPECT_LE(turn.m_dLoss, 1.0);
        EXPECT_EQ(turn.m_eMark, MarkForLoss(turn.m_dLoss));
        if (SameTurn(turn.m_Played, turn.m_Best)) {
            EXPECT_EQ(turn.m_dLoss, 0.0);
        }
        CPositionJudgement position;
        ASSERT_TRUE(analysis.GetPosition(static_cast<int>(i), position));
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
            EXPECT_EQ(position.m_Chances.m_dChance[p], turn.m_Before.m_dChance[p]);
    }
    EXPECT_EQ(turns.back().m_After.m_dChance[PLAYER_RED], 1.0);
    // Red's last turn wins at once, and so does the Expert's best there.
    EXPECT_GT(turns.back().m_Before.m_dChance[PLAYER_RED], 0.5);
    EXPECT_LT(turns.back().m_Before.m_dChance[PLAYER_RED], 1.0);
    EXPECT_EQ(turns.back().m_dLoss, 0.0);
}

// Two more games: one that ends with Blue left without a turn, one whose last slide ends it for
// another player than the mover (all its drops alike). The chances sum to 1 at every position,
// the end is the winner's for certain, and one thread gives what five give.
TEST(Analysis, ResultsDoNotDependOnTheThreads)
{
    for (const char* pszName : {"eliminated.kld", "stupid.kld"}) {
        SCOPED_TRACE(pszName);
        const CGame game = LoadGame(pszName);
        const std::vector<CTurnAnalysis> one = Analyse(game, 100, 1);
        ASSERT_EQ(one.size(), static_cast<std::size_t>(game.GetNumMoves()));
        for (const CTurnAnalysis& turn : one) {
            EXPECT_NEAR(Sum(turn.m_Before), 1.0, 1e-9) << turn.m_nTurn;
            EXPECT_NEAR(Sum(turn.m_After), 1.0, 1e-9) << turn.m_nTurn;
        }
        ExpectSameTurns(one, Analyse(game, 100, 5));
        EXPECT_EQ(one.back().m_After.m_dChance[game.GetState().GetWinner()], 1.0);
    }
}

// Following a game turn by turn, with another turn tried on the way, ends where analysing the
// whole game at once does; what is known of the turns that stay is kept.
TEST(Analysis, FollowsAGameAsItChanges)
{
    const CGame whole = LoadGame("smart.kld");
    CGame game;
    auto playFirst = [&](int nTurns) {
        game.NewGame();
        for (int k = 0; k < nTurns; ++k) {
            CMove move = whole.GetMove(k);
            game.PlayTurn(move);
        }
    };
    CGameAnalysis analysis(Playouts(100), 3);
    for (int i = 0; i <= whole.GetNumMoves(); ++i) {
        if (i == 5) {
            // Another fifth turn than the game's: the first four turns stay analysed.
            playFirst(4);
            CState state = game.GetState();
            state.GenerateMoves(state.GetCurrentPlayer(), true);
            CMove move = state.GetMoves().back();
            ASSERT_FALSE(SameTurn(move, whole.GetMove(4)));
            game.PlayTurn(move);
            analysis.Follow(game);
            EXPECT_EQ(analysis.CountAnalysedTurns(), 4);
            RunToEnd(analysis, 2);
            EXPECT_EQ(analysis.CountAnalysedTurns(), 5);
        }
        playFirst(i);
        analysis.Follow(game);
        RunToEnd(analysis, 2);
    }
    EXPECT_EQ(analysis.GetTurns(), whole.GetNumMoves());
    ExpectSameTurns(analysis.GetAnalysedTurns(), Analyse(whole, 100, 3));
}

// A long game cut back and played on another way, past several of the positions the analysis
// keeps to play the others from: the turns before the change stay analysed, the count of analysed
// turns agrees with the turns at every step, and the end is the analysis of the new game at once.
TEST(Analysis, FollowsALongGameCutBack)
{
    const CGame whole = LoadGame("long.kld");
    ASSERT_GT(whole.GetNumMoves(), 3 * CGameAnalysis::POSITION_EVERY);
    CGameAnalysis analysis(Playouts(20), 3);
    analysis.Follow(whole);
    RunToEnd(analysis, 3);
    EXPECT_EQ(analysis.CountAnalysedTurns(), whole.GetNumMoves());
    for (const int nCut : {2 * CGameAnalysis::POSITION_EVERY + 5, CGameAnalysis::POSITION_EVERY}) {
        SCOPED_TRACE(nCut);
        CGame game;
        for (int k = 0; k < nCut; ++k) {
            CMove move = whole.GetMove(k);
            game.PlayTurn(move);
        }
        CState state = game.GetState();
        state.GenerateMoves(state.GetCurrentPlayer(), true);
        CMove other = state.GetMoves().back();
        ASSERT_FALSE(SameTurn(other, whole.GetMove(nCut)));
        game.PlayTurn(other);
        analysis.Follow(game);
        EXPECT_EQ(analysis.CountAnalysedTurns(), nCut);
        EXPECT_EQ(analysis.GetAnalysedTurns().size(), static_cast<std::size_t>(nCut));
        RunToEnd(analysis, 2);
        EXPECT_EQ(analysis.CountAnalysedTurns(), nCut + 1);
        ExpectSameTurns(analysis.GetAnalysedTurns(), Analyse(game, 20, 1));
    }
}

// A hand-made file whose turns do not lead to its position: only that position can be judged.
TEST(Analysis, OnlyKnownPositionsAreJudged)
{
    CKeldaDoc doc;
    std::vector<std::uint8_t> data = ReadDataFile("default.kld");
    CState start;
    start.SetUp();
    const std::vector<std::uint8_t> position = PositionBytes(start);
    std::copy(position.begin(), position.end(),
              data.end() - static_cast<std::ptrdiff_t>(position.size()));
    ASSERT_EQ(LoadFromBytes(doc, data), "");
    CGameAnalysis analysis(Playouts(50), 1);
    analysis.Follow(*doc.GetGame());
    RunToEnd(analysis, 2);
    EXPECT_EQ(analysis.GetFirstTurn(), 10);
    EXPECT_TRUE(analysis.GetAnalysedTurns().empty());
    CPositionJudgement judgement;
    ASSERT_TRUE(analysis.GetPosition(10, judgement));
    EXPECT_NEAR(Sum(judgement.m_Chances), 1.0, 1e-9);
    EXPECT_FALSE(analysis.GetPosition(9, judgement));
}

// Close ends a search that would otherwise run for a very long time.
TEST(Analysis, CloseStopsTheSearches)
{
    CGame game;
    CGameAnalysis analysis(Playouts(1 << 30), 1);
    analysis.Follow(game);
    std::thread worker([&analysis] {
        while (analysis.Work(true)) {
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    analysis.Close();
    worker.join();
    EXPECT_EQ(analysis.CountAnalysedTurns(), 0);
}

// Over a few seeded games with the Random style in each seat in turn and Smart in the others,
// the Random turns lose more on average than the Smart ones.
TEST(Analysis, RandomPlayLosesMoreThanSmartPlay)
{
    double dLoss[2] = {0.0, 0.0};
    int nTurns[2] = {0, 0};
    for (int nGame = 0; nGame < 6; ++nGame) {
        const int nRandom = nGame % 3 + 1;
        CGame game;
        game.GetRandom().Seed(static_cast<unsigned>(nGame + 1));
        for (int n = 0; n < 200 && game.GetState().GetWinner() == PLAYER_NONE; ++n) {
            const int p = game.GetCurrentPlayer();
            CMove move;
            game.ComputerTurn(p, p == nRandom ? EStyle::Random : EStyle::Smart, move);
        }
        for (const CTurnAnalysis& turn : Analyse(game, 200, 8, nGame)) {
            const int k = turn.m_Played.GetPlayer() == nRandom ? 0 : 1;
            dLoss[k] += turn.m_dLoss;
            ++nTurns[k];
        }
    }
    ASSERT_GT(nTurns[0], 0);
    ASSERT_GT(nTurns[1], 0);
    EXPECT_GT(dLoss[0] / nTurns[0], dLoss[1] / nTurns[1]) << nTurns[0] << " " << nTurns[1];
}

}  // namespace
