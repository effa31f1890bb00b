// Outside engines: programs started without a shell that play a seat over the engine protocol, and
// what becomes of one that fails.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/game.h"
#include "search/outsideengine.h"
#include "tests/document/datafiles.h"

namespace {

const std::string EXAMPLE = std::string("python3 '") + KELDA_EXAMPLES + "/randomengine.py'";

std::string Broken(const std::string& mode)
{
    return std::string("python3 '") + KELDA_TEST_DATA + "/engines/brokenengine.py' " + mode;
}

TEST(SplitCommandLine, WordsQuotesAndErrors)
{
    const struct
    {
        const char* m_pszLine;
        std::vector<std::string> m_Words;
    } cases[] = {
        {"python3 bot.py", {"python3", "bot.py"}},
        {"  python3\t bot.py  --level 3 ", {"python3", "bot.py", "--level", "3"}},
        {"python3 '/home/me/My Bots/bot.py'", {"python3", "/home/me/My Bots/bot.py"}},
        {"a\"b c\"d ''", {"ab cd", ""}},
        {R"(say "a \"quoted\" \\ word" 'it\s')", {"say", R"(a "quoted" \ word)", R"(it\s)"}},
        {"bot; rm -rf ~ $HOME `x` | y > z",
         {"bot;", "rm", "-rf", "~", "$HOME", "`x`", "|", "y", ">", "z"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words;
        std::string error;
        EXPECT_TRUE(SplitCommandLine(c.m_pszLine, words, error)) << c.m_pszLine;
        EXPECT_EQ(words, c.m_Words) << c.m_pszLine;
    }
    for (const char* pszLine : {"", "   ", "python3 'bot.py", "say \"a"}) {
        std::vector<std::string> words{"kept"};
        std::string error;
        EXPECT_FALSE(SplitCommandLine(pszLine, words, error)) << pszLine;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(words, std::vector<std::string>{"kept"});
    }
}

// Plays a game with the engine in Red's seat and Smart in the others, Smart in Red's seat too for
// the first nSmartTurns turns; fails as the engine's turn fails.
CResult PlayAgainstSmart(COutsideEngine& engine, int& nEngineTurns, int nSmartTurns = 0)
{
    CGame game;
    game.GetRandom().Seed(1);
    nEngineTurns = 0;
    while (game.GetState().GetWinner() == PLAYER_NONE) {
        const int nPlayer = game.GetCurrentPlayer();
        CMove move;
        if (nPlayer != PLAYER_RED || game.GetNumMoves() < nSmartTurns) {
            game.ComputerTurn(nPlayer, EStyle::Smart, move);
            continue;
        }
        if (CResult result =
                engine.Choose(game.GetState(), game.GetHistory(), game.GetRandom(), move, nullptr);
            !result)
            return result;
        ++nEngineTurns;
        game.PlayChosenTurn(nPlayer, move);
    }
    return {};
}

class OutsideEngineTest : public ::testing::Test
{
protected:
    CTempDir m_dir;
};

TEST_F(OutsideEngineTest, TheExampleEnginePlaysWholeGames)
{
    COutsideEngine engine(EXAMPLE, 10000, "");
    std::string name;
    const CResult identified = engine.Identify(name);
    ASSERT_TRUE(identified) << identified.GetError();
    EXPECT_EQ(name, "randomengine");
    // The second game it joins after six turns, and is told them first.
    for (int nSmartTurns : {0, 6}) {
        int nTurns = 0;
        const CResult result = PlayAgainstSmart(engine, nTurns, nSmartTurns);
        EXPECT_TRUE(result) << result.GetError();
        EXPECT_GT(nTurns, 0);
    }
}

TEST_F(OutsideEngineTest, AFailingEngineSaysWhatHappened)
{
    // Python may take a while to start on a busy machine; the limit is short where nothing answers.
    const struct
    {
        std::string m_strCommand;
        int m_nTimeoutMs;
        const char* m_pszMessage;
    } cases[] = {
        {"no-such-program-kelda", 300,
         "Cannot start no-such-program-kelda: No such file or directory."},
        {"python3 'unclosed", 300, "The command line has a quote that is not closed."},
        {Broken("exit-at-once"), 5000,
         "The engine exited with status 3 when asked protocol_version."},
        {Broken("exit"), 5000, "The engine exited with status 3 when asked gen_turn."},
        {Broken("crash"), 5000,
         "The engine was killed by signal 11 (Segmentation fault) when asked gen_turn."},
        {Broken("garbage"), 5000,
         "The engine answered gen_turn with \"I am not an engine\", which is not an answer."},
        {Broken("refuse"), 5000, "The engine refused gen_turn: \"no turn for you\""},
        {Broken("illegal"), 5000,
         "The engine chose \"A1-A2 B3\", which is not a legal turn: That is not your piece."},
        {Broken("sleep"), 1500, "The engine did not answer gen_turn within 1500 ms."},
        {"sleep 5", 300, "The engine did not answer protocol_version within 300 ms."},
        {"cat", 300,
         "The engine answered protocol_version with \"protocol_version\", which is not an answer."},
    };
    for (const auto& c : cases) {
        COutsideEngine engine(c.m_strCommand, c.m_nTimeoutMs, "");
        int nTurns = 0;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(PlayAgainstSmart(engine, nTurns).GetError(), c.m_pszMessage) << c.m_strCommand;
        EXPECT_EQ(nTurns, 0);
        EXPECT_LT(std::chrono::steady_clock::now() - start,
                  std::chrono::milliseconds(c.m_nTimeoutMs + 3000))
            << c.m_strCommand;
    }
}

TEST_F(OutsideEngineTest, AnEngineThatFailedStartsAfreshAtItsNextTurn)
{
    COutsideEngine engine(Broken("crash"), 10000, "");
    for (int nGame = 0; nGame < 2; ++nGame) {
        int nTurns = 0;
        EXPECT_EQ(PlayAgainstSmart(engine, nTurns).GetError(),
                  "The engine was killed by signal 11 (Segmentation fault) when asked gen_turn.");
    }
}

TEST_F(OutsideEngineTest, TheStandardErrorGoesToTheLog)
{
    const std::string log = m_dir.Path("engines.log");
    COutsideEngine engine(Broken("refuse"), 10000, log);
    int nTurns = 0;
    EXPECT_EQ(PlayAgainstSmart(engine, nTurns).GetError(),
              "The engine refused gen_turn: \"no turn for you\"");
    std::ifstream file(log);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "brokenengine: gen_turn\n");
}

// A log past its limit is moved aside, over the copy before, when the engine starts; a log within
// it is appended to.
TEST_F(OutsideEngineTest, ALogPastItsLimitStartsAnew)
{
    const std::string log = m_dir.Path("engines.log");
    auto read = [](const std::string& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    const std::string line = "brokenengine: gen_turn\n";
    const std::string big(100, 'x');
    std::ofstream(log + ".1") << "oldest";
    std::ofstream(log) << big;
    for (const std::string& expected : {line, line + line}) {
        COutsideEngine engine(Broken("refuse"), 10000, log, big.size() - 1);
        int nTurns = 0;
        EXPECT_FALSE(PlayAgainstSmart(engine, nTurns));
        EXPECT_EQ(read(log), expected);
        EXPECT_EQ(read(log + ".1"), big);
    }
}

TEST_F(OutsideEngineTest, AStopRequestEndsTheWaitAtOnce)
{
    COutsideEngine engine(Broken("sleep"), 30000, "");
    std::atomic<bool> bStop = false;
    std::thread stopper([&bStop]() {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        bStop = true;
    });
    CGame game;
    CMove move;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(engine.Choose(game.GetState(), game.GetHistory(), game.GetRandom(), move, &bStop)
                  .GetError(),
              "Stopped.");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    stopper.join();
    EXPECT_EQ(move.GetPlayer(), PLAYER_NONE);
}

}  // namespace
