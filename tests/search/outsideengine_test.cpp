// Outside engines: programs started without a shell that play a seat over the engine protocol, and
// what becomes of one that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "engine/game.h"
#include "search/outsideengine.h"
#include "tests/document/datafiles.h"

namespace {

// The single quotes keep the script's path one word when the command line is split, even if the
// folder's name holds spaces.
const std::string EXAMPLE = std::string("python3 '") + KELDA_EXAMPLES + "/randomengine.py'";

// The mode stays outside the quotes so that it reaches the script as an argument of its own,
// naming the way it is to misbehave.
std::string Broken(const std::string& mode)
{
    return std::string("python3 '") + KELDA_TEST_DATA + "/engines/brokenengine.py' " + mode;
}

// An engine of version 2 that thinks until it is told to stop, recording what it is told.
std::string Stopping(const std::string& record)
{
    return std::string("python3 '") + KELDA_TEST_DATA + "/engines/stopengine.py' '" + record + "'";
}

// The lines of a file.
std::vector<std::string> Lines(const std::string& path)
{
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

long Count(const std::vector<std::string>& lines, const std::string& line)
{
    return std::count(lines.begin(), lines.end(), line);
}

TEST(SplitCommandLine, WordsQuotesAndErrors)
{
    // Quotes join with the text they touch: a"b c"d is the one word "ab cd", and a bare '' still
    // counts as an empty word. A backslash escapes inside double quotes but is an ordinary
    // character inside single ones. Characters that a shell would act on, such as ; $ ` | and >,
    // come through unchanged.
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
    // A line without words is an error just like an unclosed quote. The caller's list must survive
    // a failure, which the word put in beforehand shows.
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
    int nVersion = 0;
    const CResult tested = engine.Test(nVersion);
    ASSERT_TRUE(tested) << tested.GetError();
    EXPECT_EQ(nVersion, 1);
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
        // An engine can fail at three stages: when the program starts, at protocol_version, or at
        // gen_turn. The message tells which. "cat" merely echoes the request, which must not pass
        // for an answer.
        COutsideEngine engine(c.m_strCommand, c.m_nTimeoutMs, "");
        int nTurns = 0;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(PlayAgainstSmart(engine, nTurns).GetError(), c.m_pszMessage) << c.m_strCommand;
        EXPECT_EQ(nTurns, 0);
        // The margin covers a busy machine yet still catches a wait for the program's own end:
        // "sleep 5" must be given up within 300 + 3000 = 3300 ms, well before its five seconds are
        // over.
        EXPECT_LT(std::chrono::steady_clock::now() - start,
                  std::chrono::milliseconds(c.m_nTimeoutMs + 3000))
            << c.m_strCommand;
    }
}

TEST_F(OutsideEngineTest, AnEngineThatFailedStartsAfreshAtItsNextTurn)
{
    COutsideEngine engine(Broken("crash"), 10000, "");
    // The same object is used twice. To report the crash in gen_turn again, the second game needs
    // a new process that has got past protocol_version.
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
    // Comparing the whole text also shows that gen_turn was asked just once and that nothing else
    // was written to the log.
    EXPECT_EQ(text.str(), "brokenengine: gen_turn\n");
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Whatever stands at the log's path, the engine plays at once: a file, also through a link, takes
// its standard error; the null device is no log; a pipe (read or not), a folder or another device
// is refused with a message that says what it is, and is left as it was.
TEST_F(OutsideEngineTest, TheLogIsAFileOrNone)
{
    enum EKind { MISSING, FILE, LINK_TO_FILE, PIPE, READ_PIPE, LINK_TO_PIPE, FOLDER, NULL_DEVICE };
    const struct
    {
        EKind m_kind;
        const char* m_pszRefusal;  // what the refusal says; null when the log is used
        const char* m_pszLog;      // what the file then holds
    } cases[] = {
        {MISSING, nullptr, "brokenengine: gen_turn\n"},
        {FILE, nullptr, "before\nbrokenengine: gen_turn\n"},
        {LINK_TO_FILE, nullptr, "before\nbrokenengine: gen_turn\n"},
        {PIPE, "it is a device or pipe, not a file.", nullptr},
        {READ_PIPE, "it is a device or pipe, not a file.", nullptr},
        {LINK_TO_PIPE, "it is a device or pipe, not a file.", nullptr},
        {FOLDER, "it is a folder, not a file.", nullptr},
        {NULL_DEVICE, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_kind);
        CTempDir dir;
        const std::string target = dir.Path("target"), link = dir.Path("link");
        std::string log = c.m_kind == NULL_DEVICE ? "/dev/null" : target;
        int nReader = -1;
        switch (c.m_kind) {
        case FILE:
        case LINK_TO_FILE:
            std::ofstream(target) << "before\n";
            break;
        case PIPE:
        case READ_PIPE:
        case LINK_TO_PIPE:
            ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
            if (c.m_kind == READ_PIPE)
                nReader = ::open(target.c_str(), O_RDONLY | O_NONBLOCK);
            break;
        case FOLDER:
            std::filesystem::create_directory(target);
            break;
        case MISSING:
        case NULL_DEVICE:
            break;
        }
        if (c.m_kind == LINK_TO_FILE || c.m_kind == LINK_TO_PIPE) {
            std::filesystem::create_symlink(target, link);
            log = link;
        }
        const CResult checked = CEngineLog::Check(log);
        if (c.m_pszRefusal)
            EXPECT_EQ(checked.GetError(),
                      "Cannot use \"" + log + "\" as the engine log: " + c.m_pszRefusal);
        else
            EXPECT_TRUE(checked) << checked.GetError();

        COutsideEngine engine(Broken("refuse"), 10000, log);
        int nTurns = 0;
        EXPECT_EQ(PlayAgainstSmart(engine, nTurns).GetError(),
                  "The engine refused gen_turn: \"no turn for you\"");
        if (c.m_pszLog) {
            EXPECT_EQ(ReadFile(target), c.m_pszLog);
        }
        if (nReader >= 0) {
            char cRead;
            EXPECT_LE(::read(nReader, &cRead, 1), 0);
            ::close(nReader);
        }
        if (c.m_kind == LINK_TO_FILE) {
            EXPECT_TRUE(std::filesystem::is_symlink(link));
        }
        if (c.m_kind == FOLDER) {
            EXPECT_TRUE(std::filesystem::is_empty(target));
        }
    }
}

// An engine that floods its standard error is never held up by it, and its log keeps the first
// mebibyte of it and a line that says the rest was dropped.
TEST_F(OutsideEngineTest, AFloodOfStandardErrorIsCut)
{
    const std::string log = m_dir.Path("engines.log");
    {
        COutsideEngine engine(Broken("flood"), 10000, log);
        int nTurns = 0;
        const CResult result = PlayAgainstSmart(engine, nTurns);
        EXPECT_TRUE(result) << result.GetError();
        EXPECT_GE(nTurns, 2);
    }
    const std::string text = ReadFile(log);
    const std::string dropped = "\n[The rest of this engine's standard error was dropped: a log "
                                "keeps at most 1 MiB of it per engine and run.]\n";
    ASSERT_EQ(text.size(), CEngineLog::MAX_BYTES + dropped.size());
    EXPECT_EQ(text.substr(0, 23), "brokenengine: gen_turn\n");
    EXPECT_EQ(text.substr(CEngineLog::MAX_BYTES), dropped);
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
    // Both streams are temporaries, closed at the end of their statements, so the text is in the
    // files before an engine opens the log.
    std::ofstream(log + ".1") << "oldest";
    std::ofstream(log) << big;
    for (const std::string& expected : {line, line + line}) {
        // The limit is 99 bytes. The first pass finds 100, moves them over "oldest" and leaves one
        // line of 23 bytes. The second finds those 23, within the limit, and appends, so the moved
        // copy stays as it was. Each pass needs a new engine because the size is checked at the
        // start.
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

// The version an engine answers decides what it is told: 1 as version 1, 2 or more as version 2;
// anything else is refused.
TEST_F(OutsideEngineTest, TheVersionAnEngineAnswersIsTheOneItIsSpoken)
{
    const struct
    {
        const char* m_pszAnswer;
        int m_nVersion;  // 0: refused
    } cases[] = {
        {"= 1", 1}, {"= 2", 2}, {"= 3", 2}, {"= 0", 0}, {"= two", 0}, {"=", 0},
    };
    for (const auto& c : cases) {
        const std::string command =
            std::string("sh -c \"printf '") + c.m_pszAnswer + "\\n\\n'; sleep 5\"";
        COutsideEngine engine(command, 5000, "");
        int nVersion = 0;
        const CResult result = engine.Test(nVersion);
        EXPECT_EQ(result.IsOk(), c.m_nVersion != 0) << c.m_pszAnswer << ": " << result.GetError();
        if (c.m_nVersion != 0)
            EXPECT_EQ(nVersion, c.m_nVersion) << c.m_pszAnswer;
        else
            EXPECT_NE(result.GetError().find("this program speaks 1 to 2."), std::string::npos)
                << result.GetError();
    }
}

// An engine of version 2 is told the seed of its game and the time of each turn; when that is up
// it is told to stop and its answer counts. What it says meanwhile reaches the handler and the log.
TEST_F(OutsideEngineTest, AVersionTwoEngineIsToldItsSeedAndTimeAndStoppedWhenItIsUp)
{
    const std::string record = m_dir.Path("record"), log = m_dir.Path("log");
    COutsideEngine engine(Stopping(record), 10000, log);
    engine.SetTurnTime(100);
    std::vector<std::string> infos;
    engine.SetInfoHandler([&infos](const std::string& line) { infos.push_back(line); });
    int nTurns = 0;
    const CResult result = PlayAgainstSmart(engine, nTurns);
    ASSERT_TRUE(result) << result.GetError();
    ASSERT_GT(nTurns, 0);
    const std::vector<std::string> lines = Lines(record);
    EXPECT_EQ(Count(lines, "start"), 1);
    ASSERT_GE(lines.size(), 4u);
    // The seed follows from the game's generator (seeded 1), which draws nothing for it.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"start", "protocol_version", "new_game",
                                        "set_seed " + std::to_string(CRandom(1).Next())}));
    EXPECT_EQ(Count(lines, "time_left 100"), nTurns);
    EXPECT_EQ(Count(lines, "gen_turn"), nTurns);
    EXPECT_EQ(Count(lines, "stop"), nTurns);
    ASSERT_EQ(infos.size(), static_cast<std::size_t>(nTurns));
    EXPECT_EQ(infos[0].rfind("info playouts 1 chances 0.61 0.22 0.17 best ", 0), 0u) << infos[0];
    const std::vector<std::string> logged = Lines(log);
    EXPECT_EQ(logged, infos);
}

// A stop request while a version 2 engine thinks tells it to stop: the turn is dropped, and the
// engine plays on, told the game anew, without being started again.
TEST_F(OutsideEngineTest, AStopRequestStopsAVersionTwoEngineAndKeepsIt)
{
    const std::string record = m_dir.Path("record");
    COutsideEngine engine(Stopping(record), 10000, "");
    engine.SetTurnTime(60000);
    // The stop comes once the engine is thinking, however long it took to start.
    std::atomic<bool> bStop = false;
    std::thread stopper([&bStop, &record]() {
        for (int i = 0; i < 3000 && Count(Lines(record), "gen_turn") == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        bStop = true;
    });
    CGame game;
    CMove move;
    EXPECT_EQ(engine.Choose(game.GetState(), game.GetHistory(), game.GetRandom(), move, &bStop)
                  .GetError(),
              "Stopped.");
    stopper.join();
    EXPECT_EQ(move.GetPlayer(), PLAYER_NONE);
    engine.SetTurnTime(100);
    const CResult result =
        engine.Choose(game.GetState(), game.GetHistory(), game.GetRandom(), move, nullptr);
    ASSERT_TRUE(result) << result.GetError();
    EXPECT_EQ(move.GetPlayer(), PLAYER_RED);
    const std::vector<std::string> lines = Lines(record);
    EXPECT_EQ(Count(lines, "start"), 1);
    EXPECT_EQ(Count(lines, "new_game"), 2);
    EXPECT_EQ(Count(lines, "stop"), 2);
}

}  // namespace
