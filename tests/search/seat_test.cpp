// The seats of the style table: each token makes the style it names, and a seat plays exactly the
// turns that the engine's own computer turn or the Expert's search plays for that style.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/archive.h"
#include "engine/game.h"
#include "search/expert.h"
#include "search/expertseat.h"
#include "search/styles.h"

namespace {

struct CStyleCase
{
    const char* pszToken;
    const char* pszName;
    EStyle eSetting;
    bool bSearches;
};

// The computer styles; the table also names the person's style, "You", which makes no seat.
constexpr CStyleCase STYLE_CASES[] = {
    {"random", "Random", EStyle::Random, false},
    {"stupid", "Stupid", EStyle::Stupid, false},
    {"smart", "Smart", EStyle::Smart, false},
    {"expert", "Expert", EStyle::Expert, true},
    {"engine:python3 bot.py", "Engine", EStyle::You, true},
};

// The stored form of a game's turns and its position.
std::vector<std::uint8_t> Bytes(const CGame& game)
{
    CArchive ar;
    for (CMove move : game.GetHistory())
        move.Serialize(ar);
    CState state(game.GetState());
    state.Serialize(ar, MAX_WIDTH);
    return ar.Buffer();
}

CSeatOptions Options(int nPlayouts, std::uint64_t nSeed)
{
    CSeatOptions options;
    options.m_Budget.m_nPlayouts = nPlayouts;
    options.m_nSeed = nSeed;
    return options;
}

}  // namespace

TEST(Styles, EveryTokenNamesItsStyle)
{
    ASSERT_EQ(Styles().size(), std::size(STYLE_CASES) + 1);
    for (const CStyleCase& c : STYLE_CASES) {
        SCOPED_TRACE(c.pszToken);
        const CStyle* pStyle = FindStyle(c.pszToken);
        ASSERT_NE(pStyle, nullptr);
        EXPECT_STREQ(pStyle->m_pszName, c.pszName);
        EXPECT_EQ(pStyle->m_eStyle, c.eSetting);
        // A setting of "You" is a person's seat, whatever style saved it.
        EXPECT_EQ(FindStyle(c.eSetting), c.eSetting == EStyle::You ? nullptr : pStyle);
        if (c.eSetting != EStyle::You) {
            EXPECT_STREQ(StyleName(c.eSetting), c.pszName);
        }
        const std::unique_ptr<CSeat> pSeat = MakeSeat(c.pszToken, Options(10, 1));
        ASSERT_NE(pSeat, nullptr);
        EXPECT_EQ(pSeat->Searches(), c.bSearches);
    }
    EXPECT_EQ(FindStyle(EStyle::You), nullptr);
    EXPECT_STREQ(StyleName(EStyle::You), "You");
}

TEST(Styles, UnknownTokensMakeNoSeat)
{
    for (const char* pszToken :
         {"",           "Smart",     "smarter",    "smart:",      "random:1",
          "expert:",    ":expert",   "you",        "expert:0",    "expert:9",
          "expert:12",  "expert:4:", "expert:4:0", "expert:4:65", "expert:4:x",
          "expert:4-2", "engine",    "engine:",    "engine:  ",   "engine:python3 'bot.py"}) {
        SCOPED_TRACE(pszToken);
        EXPECT_EQ(FindStyle(pszToken), nullptr);
        EXPECT_EQ(MakeSeat(pszToken, Options(10, 1)), nullptr);
    }
}

// "expert:L" plays level L's playouts unless a person gave the playouts or the time, and
// "expert:L:T" searches on T threads.
TEST(Styles, ExpertLevels)
{
    const struct
    {
        const char* pszToken;
        bool bGiven;
        int nPlayouts;
        int nThreads;
    } cases[] = {
        {"expert", false, 60, 1},      {"expert:1", false, 100, 1}, {"expert:4", false, 800, 1},
        {"expert:8", false, 12800, 1}, {"expert:8", true, 60, 1},   {"expert:3:8", false, 400, 8},
        {"expert:2:16", true, 60, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszToken);
        ASSERT_EQ(FindStyle(c.pszToken), FindStyle("expert"));
        CSeatOptions options = Options(60, 1);
        options.m_Budget.m_bGiven = c.bGiven;
        const std::unique_ptr<CSeat> pSeat = MakeSeat(c.pszToken, options);
        const auto* pExpert = dynamic_cast<const CExpertSeat*>(pSeat.get());
        ASSERT_NE(pExpert, nullptr);
        EXPECT_EQ(pExpert->GetSearch().GetBudget().m_nPlayouts, c.nPlayouts);
        EXPECT_EQ(pExpert->GetSearch().GetBudget().m_nThreads, c.nThreads);
    }
}

// A built-in seat draws on the game's generator in the same order as the game's own computer
// turn, so that seeded games stay what they are.
TEST(Seats, BuiltInStylesPlayAsTheGameDoes)
{
    for (EStyle eStyle : {EStyle::Random, EStyle::Stupid, EStyle::Smart}) {
        SCOPED_TRACE(StyleName(eStyle));
        std::vector<std::uint8_t> byGame, bySeat;
        {
            CGame game;
            game.GetRandom().Seed(5);
            CMove move;
            int nWinner = PLAYER_NONE;
            while (game.GetNumMoves() < 300 && nWinner == PLAYER_NONE)
                nWinner = game.ComputerTurn(game.GetCurrentPlayer(), eStyle, move);
            byGame = Bytes(game);
        }
        {
            CGame game;
            game.GetRandom().Seed(5);
            const std::unique_ptr<CSeat> pSeat =
                MakeSeat(FindStyle(eStyle)->m_pszToken, Options(10, 1));
            CMove move;
            int nWinner = PLAYER_NONE;
            while (game.GetNumMoves() < 300 && nWinner == PLAYER_NONE) {
                ASSERT_TRUE(pSeat->Choose(game.GetState(), game.GetHistory(), game.GetRandom(),
                                          move, nullptr));
                nWinner = game.PlayChosenTurn(game.GetCurrentPlayer(), move);
            }
            bySeat = Bytes(game);
        }
        EXPECT_GT(byGame.size(), 44u * 10u);
        EXPECT_EQ(byGame, bySeat);
    }
}

// The Expert's seat learns from the game's turns before each choice, as the search is meant to
// be used, and keeps its generator from one choice to the next.
TEST(Seats, ExpertSeatChoosesAsItsSearch)
{
    CGame game;
    CExpertSearch search(Options(60, 9).m_Budget, 9);
    const std::unique_ptr<CSeat> pSeat = MakeSeat("expert", Options(60, 9));
    for (int i = 0; i < 12 && game.GetState().GetWinner() == PLAYER_NONE; ++i) {
        CMove expected, chosen;
        search.Learn(game.GetHistory());
        search.Choose(game.GetState(), expected);
        ASSERT_TRUE(
            pSeat->Choose(game.GetState(), game.GetHistory(), game.GetRandom(), chosen, nullptr));
        ASSERT_TRUE(expected == chosen) << i;
        ASSERT_EQ(expected.GetDrop(), chosen.GetDrop()) << i;
        game.PlayChosenTurn(game.GetCurrentPlayer(), chosen);
    }
}
