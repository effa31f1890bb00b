// The Expert's search: legal answers in any position, wins taken at once, the same turns for the
// same seed, and a stop request honoured.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <limits>
#include <random>
#include <vector>

#include "engine/state.h"
#include "search/expert.h"
#include "search/searchtree.h"
#include "tests/engine/positions.h"

namespace {

// Positions reached by random play from the start, with every player to move somewhere among
// them; the games that end on the way are skipped.
std::vector<CState> RandomPositions(int nCount, unsigned nSeed)
{
    std::mt19937 random(nSeed);
    std::vector<CState> positions;
    while (static_cast<int>(positions.size()) < nCount) {
        CState state;
        state.SetUp();
        const int nTurns = static_cast<int>(random() % 16);
        for (int i = 0; i < nTurns && state.GetWinner() == PLAYER_NONE; ++i) {
            const int n = state.GenerateMoves(state.GetCurrentPlayer(), true);
            if (n == 0)
                break;
            CMove move = state.GetMoves()[random() % n];
            state.Apply(move, true, true);
        }
        if (state.GetWinner() == PLAYER_NONE)
            positions.push_back(state);
    }
    return positions;
}

// True when some turn of the position's player wins the game at once.
bool HasWinningTurn(const CState& position)
{
    CState state(position);
    const int nPlayer = state.GetCurrentPlayer();
    state.GenerateMoves(nPlayer, false);
    for (CMove slide : state.GetMoves()) {
        CState after(position);
        after.Apply(slide, true, false);
        if (after.GetWinner() == nPlayer)
            return true;
    }
    return false;
}

// The turn is one of the generated complete turns of the position, drop included.
void ExpectLegal(const CState& position, const CMove& move)
{
    CState state(position);
    state.GenerateMoves(state.GetCurrentPlayer(), true);
    bool bFound = false;
    for (const CMove& turn : state.GetMoves())
        bFound = bFound ||
                 (turn == move && turn.GetDrop() == move.GetDrop() &&
                  turn.GetBunny() == move.GetBunny() && turn.GetCandidate() == move.GetCandidate());
    EXPECT_TRUE(bFound) << move.GetFrom().GetLabel() << "-" << move.GetTo().GetLabel() << " "
                        << move.GetDrop().GetLabel();
}

CSearchBudget Playouts(int n, int nThreads = 1)
{
    CSearchBudget budget;
    budget.m_nPlayouts = n;
    budget.m_nThreads = nThreads;
    return budget;
}

TEST(ExpertSearch, TakesAWinAtOnce)
{
    const CState state = LastGreenPiecePosition();
    CExpertSearch search(Playouts(50), 1);
    CMove move;
    ASSERT_TRUE(search.Choose(state, move));
    EXPECT_EQ(move.GetTo(), CCoord(3, 4));
    CState after(state);
    after.Apply(move, true, true);
    EXPECT_EQ(after.GetWinner(), PLAYER_RED);
    EXPECT_EQ(search.GetPlayouts(), 0);
}

// Kept to a slide already made, the search chooses among its drops alone: the last slide of the
// list, which the Smart order need not put first, also where another slide wins at once.
TEST(ExpertSearch, KeptToASlideChoosesItsDrop)
{
    std::vector<CState> positions = RandomPositions(6, 11);
    positions.push_back(LastGreenPiecePosition());
    for (CState state : positions) {
        const int n = state.GenerateMoves(state.GetCurrentPlayer(), false);
        ASSERT_GT(n, 0);
        const CMove slide = state.GetMoves()[n - 1];
        CExpertSearch search(Playouts(60), 3);
        search.KeepToSlide(slide);
        CMove move;
        ASSERT_TRUE(search.Analyse(state, move));
        EXPECT_EQ(move, slide);
        ExpectLegal(state, move);
        for (const CSearchReport::CTurn& turn : search.GetReport().m_Turns)
            EXPECT_EQ(turn.m_Turn, slide);
    }
}

// Only the root keeps to the slide made: deeper in the tree, where the other players' nodes widen
// (every player searched as the Expert here, so that they do early), each has all of its turns.
TEST(ExpertSearch, KeptToASlideWidensTheTurnsBelowInFull)
{
    for (CState state : RandomPositions(4, 23)) {
        const int n = state.GenerateMoves(state.GetCurrentPlayer(), false);
        ASSERT_GT(n, 0);
        const CMove slide = state.GetMoves()[0];
        CExpertSearch search(Playouts(3000), 5);
        COpponentModel model;
        model.SearchAllAlike();
        search.SetModel(model);
        search.KeepToSlide(slide);
        CMove move;
        ASSERT_TRUE(search.Analyse(state, move));
        EXPECT_EQ(move, slide);
        ExpectLegal(state, move);
        EXPECT_GT(search.GetPlayouts(), 1000);
    }
}

TEST(ExpertSearch, LegalTurnsInRandomPositions)
{
    int nPlayers[4] = {0, 0, 0, 0};
    for (int nThreads : {1, 3}) {
        CExpertSearch search(Playouts(40, nThreads), 7);
        for (const CState& state : RandomPositions(30, 5 + nThreads)) {
            ++nPlayers[state.GetCurrentPlayer()];
            CMove move;
            ASSERT_TRUE(search.Choose(state, move));
            EXPECT_TRUE(move.IsComplete());
            ExpectLegal(state, move);
            if (HasWinningTurn(state)) {
                CState after(state);
                after.Apply(move, true, true);
                EXPECT_EQ(after.GetWinner(), state.GetCurrentPlayer());
            }
        }
    }
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        EXPECT_GT(nPlayers[p], 0) << p;
}

TEST(ExpertSearch, NoTurnWhenThePlayerHasNoneOrTheGameIsOver)
{
    // Red's only piece is walled into its corner: Red has no legal slide and would be eliminated.
    const CState walledIn = MakePosition({{0, 0, PLAYER_RED},
                                          {1, 0, PLAYER_GREEN},
                                          {1, 1, PLAYER_GREEN},
                                          {0, 1, PLAYER_BLUE},
                                          {8, 8, PLAYER_BLUE}},
                                         PLAYER_RED);
    const CState over = MakePosition({{0, 4, PLAYER_RED}, {8, 8, PLAYER_BLUE}}, PLAYER_BLUE);
    for (const CState& state : {walledIn, over}) {
        CExpertSearch search(Playouts(20), 1);
        CMove move;
        move.SetPlayer(PLAYER_RED);
        EXPECT_FALSE(search.Choose(state, move));
        EXPECT_EQ(move.GetPlayer(), PLAYER_NONE);
    }
}

TEST(ExpertSearch, SameSeedSameTurns)
{
    const std::vector<CState> positions = RandomPositions(6, 11);
    auto choices = [&](std::uint64_t nSeed) {
        CExpertSearch search(Playouts(120), nSeed);
        std::vector<CMove> moves;
        for (const CState& state : positions) {
            CMove move;
            search.Choose(state, move);
            moves.push_back(move);
        }
        return moves;
    };
    const std::vector<CMove> first = choices(3), second = choices(3);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(first[i] == second[i]) << i;
        EXPECT_EQ(first[i].GetDrop(), second[i].GetDrop()) << i;
    }
}

// The report of a choice: the chances of the three players add up to 1 at the root and for every
// root turn, and the root turns' playouts add up to the search's; also when threads keep their
// counts at busy nodes back (a budget far past BUSY_VISITS) and must add them all in the end.
TEST(ExpertSearch, ReportAddsUp)
{
    const struct
    {
        int nThreads, nPlayouts, nPositions;
    } cases[] = {{1, 300, 8}, {4, 300, 8}, {4, 8 * CSearchTree::BUSY_VISITS, 3}};
    for (const auto& c : cases) {
        CExpertSearch search(Playouts(c.nPlayouts, c.nThreads), 5);
        for (const CState& state : RandomPositions(c.nPositions, 21)) {
            CMove move;
            ASSERT_TRUE(search.Choose(state, move));
            const CSearchReport& report = search.GetReport();
            auto sum = [](const CWinChances& c) {
                return c.m_dChance[1] + c.m_dChance[2] + c.m_dChance[3];
            };
            if (report.m_bExact)
                continue;
            EXPECT_NEAR(sum(report.m_Root), 1.0, 1e-9);
            long long nVisits = 0;
            bool bChosen = false;
            for (const CSearchReport::CTurn& turn : report.m_Turns) {
                if (turn.m_nVisits > 0) {
                    EXPECT_NEAR(sum(turn.m_Chances), 1.0, 1e-9);
                }
                nVisits += turn.m_nVisits;
                bChosen =
                    bChosen || (turn.m_Turn == move && turn.m_Turn.GetDrop() == move.GetDrop());
            }
            EXPECT_TRUE(bChosen);
            EXPECT_EQ(nVisits, search.GetPlayouts());
            EXPECT_LE(search.GetPlayouts(), c.nPlayouts);
        }
    }
}

// A search without a playout limit and a minute to think ends soon after it is asked to, with a
// legal turn. How soon is measured by the benchmarks.
TEST(ExpertSearch, StopsWhenAsked)
{
    CSearchBudget budget;
    budget.m_nPlayouts = 0;
    budget.m_nTimeMs = 60000;
    budget.m_nThreads = 2;
    CState state;
    state.SetUp();
    CExpertSearch search(budget, 1);
    std::atomic<bool> bStop = false;
    CMove move;
    auto result =
        std::async(std::launch::async, [&] { return search.Choose(state, move, &bStop); });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    bStop = true;
    ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(result.get());
    ExpectLegal(state, move);
}

// The largest budgets work: a playout count far past what the tree holds sizes it only for what
// it can hold, and a long time does not cut a search of a playout count short. Each budget
// gives the turn and the playouts of the plain count, or else, stopped, a legal turn.
TEST(ExpertSearch, LargestBudgetsWork)
{
    const CState state = RandomPositions(1, 5).front();
    CExpertSearch plain(Playouts(2000), 9);
    CMove expected;
    ASSERT_TRUE(plain.Choose(state, expected));
    const struct
    {
        int m_nPlayouts;
        int m_nTimeMs;
        bool m_bStopped;
    } cases[] = {
        {2000, std::numeric_limits<int>::max(), false},
        {2000, CSearchBudget::MAX_TIME_MS, false},
        {std::numeric_limits<int>::max(), 0, true},
        {CSearchBudget::MAX_PLAYOUTS, CSearchBudget::MAX_TIME_MS, true},
        {0, std::numeric_limits<int>::max(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_nPlayouts << " playouts, " << c.m_nTimeMs << " ms");
        CSearchBudget budget = Playouts(c.m_nPlayouts);
        budget.m_nTimeMs = c.m_nTimeMs;
        CExpertSearch search(budget, 9);
        std::atomic<bool> bStop = false;
        CMove move;
        auto result =
            std::async(std::launch::async, [&] { return search.Choose(state, move, &bStop); });
        if (c.m_bStopped) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            bStop = true;
        }
        ASSERT_EQ(result.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        EXPECT_TRUE(result.get());
        ExpectLegal(state, move);
        if (!c.m_bStopped) {
            EXPECT_EQ(search.GetPlayouts(), plain.GetPlayouts());
            EXPECT_TRUE(move == expected && move.GetDrop() == expected.GetDrop());
        }
    }
}

}  // namespace
