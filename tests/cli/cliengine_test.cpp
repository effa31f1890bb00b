// kelda-cli speaking the engine protocol, and kelda-cli playing against outside engines.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "cli/enginesession.h"
#include "tests/cli/clirun.h"

namespace {

// A style token that starts an outside program: everything after "engine:" is its command line.
// The single quotes keep a path with spaces together as one argument.
const std::string EXAMPLE = std::string("engine:python3 '") + KELDA_EXAMPLES + "/randomengine.py'";

// The mode stands outside the quotes, so one such as "refuse 1" reaches the script as two
// arguments.
std::string Broken(const std::string& mode)
{
    return std::string("engine:python3 '") + KELDA_TEST_DATA + "/engines/brokenengine.py' " + mode;
}

// The part of a match's JSON about one style, up to its win rate.
std::string StyleJson(const CRun& run, const std::string& token)
{
    // Output that is not a single line, or lacks the token, gives an empty string, so the caller's
    // comparison fails without anything being read out of range.
    if (run.m_Lines.size() != 1)
        return "";
    std::string key = "\"";
    for (char c : token) {
        // The token is escaped as JSON writes it, with a backslash before a double quote or a
        // backslash. Single quotes, as in the engine commands here, stay as they are.
        if (c == '"' || c == '\\')
            key += '\\';
        key += c;
    }
    key += "\": ";
    const std::string& json = run.m_Lines[0];
    const std::size_t i = json.find(key);
    if (i == std::string::npos)
        return "";
    const std::size_t nStart = i + key.size();
    // The result begins at the opening brace and ends before the rate, so it has no closing brace:
    // {"games": 2, "wins": 0, "forfeits": 2 is a complete result.
    return json.substr(nStart, json.find(", \"rate\"", nStart) - nStart);
}

// The turns of a selfplay listing as the protocol writes them: "D2-D7 E7", or "G3-G8" for a win.
std::vector<std::string> TurnsOfListing(const std::vector<std::string>& lines)
{
    std::vector<std::string> turns;
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        std::string number, mover, slide, drop;
        int nCaptures = 0;
        // A turn needs all five fields, so lines with fewer are passed over. "   1 Red   D2-D7 2
        // E7" gives "D2-D7 E7", and "  10 Red   G3-G8 2 *Win*" gives just "G3-G8".
        if (line.rfind("winner: ", 0) == 0 ||
            !(fields >> number >> mover >> slide >> nCaptures >> drop))
            continue;
        turns.push_back(drop == "*Win*" ? slide : slide + " " + drop);
    }
    return turns;
}

TEST_F(CliTest, AnEngineSessionPlaysTheTurnsOfSelfPlay)
{
    for (const char* pszSeed : {"1", "7", "23"}) {
        const CRun play = Run({"selfplay", "--seed", pszSeed, "--red", "smart", "--green", "smart",
                               "--blue", "smart"});
        ASSERT_EQ(play.m_nExit, 0) << play.m_strErrors;
        const std::vector<std::string> expected = TurnsOfListing(play.m_Lines);
        // Guards against a listing from which no turns were read, which would leave the session
        // with almost nothing to compare.
        ASSERT_GT(expected.size(), 5u);

        // The whole session is written in advance, with one gen_turn for each turn that selfplay
        // made, so it ends exactly where that game ended and result can name the winner.
        std::string input = std::string("set_seed ") + pszSeed + "\nnew_game\n";
        for (std::size_t i = 0; i < expected.size(); ++i)
            input += "gen_turn smart\n";
        const CRun engine = Run({"engine"}, input + "result\nquit\n");
        ASSERT_EQ(engine.m_nExit, 0) << engine.m_strErrors;
        std::vector<std::string> turns;
        // Only answers that carry text begin with "= ". A bare "=", such as the one quit gets, and
        // the empty line after each answer are passed over.
        for (const std::string& line : engine.m_Lines)
            if (line.rfind("= ", 0) == 0)
                turns.push_back(line.substr(2));
        // The extra answer is that of result. It is checked and removed before the turns are
        // compared.
        ASSERT_EQ(turns.size(), expected.size() + 1) << pszSeed;
        EXPECT_EQ(turns.back(), "red") << "the winner, in lower case";
        turns.pop_back();
        EXPECT_EQ(turns, expected) << pszSeed;
    }
}

TEST_F(CliTest, TheEngineAnswersEveryLineAndEndsWithItsInput)
{
    // A line over the limit and one with a byte that is not ASCII are refused; the last line may
    // lack its end of line. A line of the most bytes is taken with a carriage return after it, and
    // refused with one byte more, or with more after the carriage return.
    const std::string longest = "3 name" + std::string(CEngineSession::MAX_LINE - 6, ' ');
    const std::string input = std::string(5000, 'x') + "\n1 name\n\xc3\xa9\n\n" + longest + "\r\n" +
                              longest + " \r\n" + longest + "\rx\n2 to_move";
    const CRun engine = Run({"engine"}, input);
    EXPECT_EQ(engine.m_nExit, 0) << engine.m_strErrors;
    EXPECT_EQ(engine.m_Lines, (std::vector<std::string>{
                                  "? The line is longer than 4096 bytes.", "", "=1 Kelda", "",
                                  "? The line holds a byte that is not printable ASCII.", "",
                                  "=3 Kelda", "", "? The line is longer than 4096 bytes.", "",
                                  "? The line is longer than 4096 bytes.", "", "=2 red", ""}));
    EXPECT_EQ(engine.m_strErrors, "");

    const CRun quit = Run({"engine"}, "quit\nname\n");
    EXPECT_EQ(quit.m_nExit, 0);
    EXPECT_EQ(quit.m_Lines, (std::vector<std::string>{"=", ""}));
}

TEST_F(CliTest, TheEnginesHelpListsItsCommands)
{
    const CRun help = Run({"engine", "--help"});
    ASSERT_EQ(help.m_nExit, 0);
    ASSERT_FALSE(help.m_Lines.empty());
    EXPECT_EQ(help.m_Lines.front(), "Usage: kelda-cli engine");
    std::string text;
    for (const std::string& line : help.m_Lines)
        text += line + "\n";
    // The two spaces before and the one after make each text match a whole entry, arguments
    // included, rather than part of a longer one.
    for (const char* pszCommand :
         {"protocol_version", "list_commands", "position [turns T1 T2 ...]", "play FROM-TO [DROP]",
          "legal_turns", "gen_turn [STYLE]", "set_seed N",
          "set_budget playouts N | time MS | threads T"})
        EXPECT_NE(text.find("  " + std::string(pszCommand) + " "), std::string::npos) << pszCommand;
    EXPECT_EQ(Run({"engine", "now"}).m_nExit, 2);
}

// A tab in an engine's command parts its words as a space does, and its token is still valid
// JSON: the tab is escaped.
TEST_F(CliTest, AMatchTokenWithATabIsEscapedInTheJson)
{
    const std::string token =
        std::string("engine:python3\t'") + KELDA_EXAMPLES + "/randomengine.py'";
    const CRun match = Run({"match", "--red", token, "--games", "1", "--json"});
    ASSERT_EQ(match.m_nExit, 0) << match.m_strErrors;
    ASSERT_EQ(match.m_Lines.size(), 1u);
    EXPECT_EQ(match.m_Lines[0].find('\t'), std::string::npos) << match.m_Lines[0];
    EXPECT_NE(match.m_Lines[0].find("\"engine:python3\\t'"), std::string::npos) << match.m_Lines[0];
}

TEST_F(CliTest, TheExampleEnginePlaysAMatchAgainstSmartWithoutForfeit)
{
    const CRun match = Run({"match", "--red", EXAMPLE, "--green", "smart", "--blue", "smart",
                            "--games", "4", "--rotate", "--jobs", "3", "--json"});
    ASSERT_EQ(match.m_nExit, 0) << match.m_strErrors;
    // Forfeits are reported on standard error, so it has to be empty when every engine plays its
    // games to the end.
    EXPECT_EQ(match.m_strErrors, "");
    const std::string engine = StyleJson(match, EXAMPLE);
    // Four games in three seatings make 12. The number of wins is left open, since only taking
    // part without a forfeit is checked.
    EXPECT_EQ(engine.rfind("{\"games\": 12, \"wins\": ", 0), 0u) << match.m_Lines[0];
    EXPECT_NE(engine.find(", \"forfeits\": 0"), std::string::npos) << engine;
    EXPECT_NE(StyleJson(match, "smart").find(", \"forfeits\": 0"), std::string::npos);
}

// The example of version 2 thinks for the time it is given and says how it goes: against two Smart
// with a tenth of a second a turn it forfeits nothing, and the log keeps its info lines.
TEST_F(CliTest, TheTimedExamplePlaysWithinItsTime)
{
    const std::string engine =
        std::string("engine:python3 '") + KELDA_EXAMPLES + "/timedengine.py'";
    const std::string log = m_dir.Path("timed.log");
    const CRun match =
        Run({"match", "--red", engine, "--green", "smart", "--blue", "smart", "--games", "2",
             "--rotate", "--jobs", "3", "--json", "--engine-time", "100", "--engine-log", log});
    ASSERT_EQ(match.m_nExit, 0) << match.m_strErrors;
    EXPECT_EQ(match.m_strErrors, "");
    EXPECT_NE(StyleJson(match, engine).find(", \"forfeits\": 0"), std::string::npos)
        << match.m_Lines[0];
    std::ifstream file(log);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_EQ(line.rfind("info playouts ", 0), 0u) << line;
}

// kelda-cli engine as an outside engine: the Expert, seeded by the controller from each game's
// seed, plays the same match again by the match's seed.
TEST_F(CliTest, AMatchWithTheExpertAsAnOutsideEngineRepeatsByItsSeed)
{
    const std::string engine = std::string("engine:'") + KELDA_CLI + "' engine";
    const auto play = [&] {
        CRun match = Run({"match", "--red", engine, "--green", "smart", "--blue",
                          "engine:'" + std::string(KELDA_CLI) + "' engine", "--games", "3",
                          "--rotate", "--seed", "9", "--json"});
        EXPECT_EQ(match.m_nExit, 0) << match.m_strErrors;
        // The times the turns took differ from run to run.
        std::string json = match.m_Lines.empty() ? "" : match.m_Lines[0];
        for (std::size_t i; (i = json.find("\"move_ms\": {")) != std::string::npos;)
            json.erase(i, json.find('}', i) + 1 - i);
        return json;
    };
    const std::string first = play();
    EXPECT_NE(first.find("\"forfeits\": 0"), std::string::npos) << first;
    // Untold, kelda-cli engine seeds itself from the clock's second: the second match starts in
    // another one, so that only the seeds the controller sends make it repeat.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(play(), first);
}

// The engine reads its input while the Expert thinks: a stop that follows a gen_turn of a day
// ends it at once, and the requests after it are answered.
TEST_F(CliTest, TheEngineHearsAStopWhileItThinks)
{
    const CRun engine = Run({"engine"}, "set_budget playouts 0 time 86400000\ngen_turn\nstop\n"
                                        "to_move\nquit\n");
    ASSERT_EQ(engine.m_nExit, 0) << engine.m_strErrors;
    ASSERT_EQ(engine.m_Lines.size(), 8u);
    EXPECT_EQ(engine.m_Lines[2].rfind("= D2-", 0), 0u) << engine.m_Lines[2];
    EXPECT_EQ(engine.m_Lines[4], "= green");
    EXPECT_EQ(engine.m_Lines[6], "=");
}

TEST_F(CliTest, BrokenEnginesForfeitAndTheMatchGoesOn)
{
    // The cases fail at different stages: starting the program, the first question, and the
    // request for a turn. The 1500 ms in the sleep case repeats the --engine-timeout given below,
    // so the two must change together.
    const struct
    {
        std::string m_strStyle;
        const char* m_pszReason;
    } cases[] = {
        {Broken("exit-at-once"), "The engine exited with status 3 when asked protocol_version."},
        {Broken("garbage"),
         "The engine answered gen_turn with \"I am not an engine\", which is not an answer."},
        {Broken("sleep"), "The engine did not answer gen_turn within 1500 ms."},
        {Broken("illegal"),
         "The engine chose \"A1-A2 B3\", which is not a legal turn: That is not your piece."},
        {"engine:no-such-program-kelda",
         "Cannot start no-such-program-kelda: No such file or directory."},
    };
    // All cases share this log, and it is read only after the last one, whose program cannot start
    // and so writes nothing. What the earlier runs logged must therefore still be there.
    const std::string log = m_dir.Path("engines.log");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_strStyle);
        const CRun match =
            Run({"match", "--red", c.m_strStyle, "--green", "smart", "--blue", "smart", "--games",
                 "2", "--jobs", "1", "--json", "--engine-timeout", "1500", "--engine-log", log});
        ASSERT_EQ(match.m_nExit, 0) << match.m_strErrors;
        // Red moves first, so the engine fails before anyone can win.
        EXPECT_EQ(StyleJson(match, c.m_strStyle), "{\"games\": 2, \"wins\": 0, \"forfeits\": 2");
        // A forfeit gives nobody a win, so smart, which holds the other two seats, has neither
        // wins nor forfeits.
        EXPECT_NE(StyleJson(match, "smart").find("\"wins\": 0, \"forfeits\": 0"),
                  std::string::npos);
        std::string forfeits;
        for (int nGame : {1, 2})
            forfeits += "kelda-cli: game " + std::to_string(nGame) + ": Red (" + c.m_strStyle +
                        ") forfeits: " + c.m_pszReason + "\n";
        // Exact equality also shows that the engine's own error stream is not mixed into that of
        // the match.
        EXPECT_EQ(match.m_strErrors, forfeits);
    }
    // What the engines wrote on their error stream went to the log, and nowhere else.
    std::ifstream file(log);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("brokenengine: gen_turn\n"), std::string::npos);
}

// No length of command and no character of a reason costs a result: an engine's command of over
// 2,000 characters plays its games, and a reason with a newline in it stays on its line.
TEST_F(CliTest, LongCommandsAndReasonsWithNewlinesKeepTheResults)
{
    // The example engine takes no arguments.
    const std::string longToken = EXAMPLE + " " + std::string(2100, 'x');
    const CRun match = Run({"match", "--red", longToken, "--games", "3", "--jobs", "2", "--json"});
    ASSERT_EQ(match.m_nExit, 0) << match.m_strErrors;
    EXPECT_EQ(StyleJson(match, longToken).rfind("{\"games\": 3, \"wins\": ", 0), 0u);

    const std::string token = "engine:no-such\nprogram-kelda";
    const std::string reason = "Cannot start no-such\\nprogram-kelda: No such file or directory.";
    const CRun broken = Run({"match", "--red", token, "--games", "2", "--jobs", "1"});
    ASSERT_EQ(broken.m_nExit, 0) << broken.m_strErrors;
    ASSERT_EQ(broken.m_Lines.size(), 5u);
    EXPECT_EQ(broken.m_Lines[0].rfind("style ", 0), 0u);
    EXPECT_EQ(broken.m_Lines[3].rfind("engine:no-such\\nprogram-kelda       2 ", 0), 0u)
        << broken.m_Lines[3];
    EXPECT_EQ(broken.m_Lines[4].rfind("games: 2 ", 0), 0u);
    EXPECT_EQ(broken.m_strErrors,
              "kelda-cli: game 1: Red (engine:no-such\\nprogram-kelda) forfeits: " + reason +
                  "\nkelda-cli: game 2: Red (engine:no-such\\nprogram-kelda) forfeits: " + reason +
                  "\n");
    const CRun play = Run({"selfplay", "--red", token});
    ASSERT_EQ(play.m_nExit, 0) << play.m_strErrors;
    ASSERT_FALSE(play.m_Lines.empty());
    EXPECT_EQ(play.m_Lines[0], "    Red forfeits: " + reason);
}

// A log that cannot be one is said at once, and the engines play without it; a flood on the
// engine's error stream is cut at a mebibyte.
TEST_F(CliTest, TheEngineLogIsAFileOfBoundedSize)
{
    const std::string pipe = m_dir.Path("pipe"), log = m_dir.Path("flood.log");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const CRun refused = Run({"selfplay", "--seed", "1", "--red", EXAMPLE, "--engine-log", pipe});
    EXPECT_EQ(refused.m_nExit, 0);
    EXPECT_EQ(refused.m_strErrors, "kelda-cli: Cannot use \"" + pipe +
                                       "\" as the engine log: it is a device or pipe, not a "
                                       "file. The engines play without a log.\n");
    EXPECT_EQ(refused.m_Lines.back().rfind("winner: ", 0), 0u);

    const CRun flooded =
        Run({"selfplay", "--seed", "1", "--red", Broken("flood"), "--engine-log", log});
    EXPECT_EQ(flooded.m_nExit, 0) << flooded.m_strErrors;
    std::error_code error;
    EXPECT_LT(std::filesystem::file_size(log, error), (1u << 20) + 200);
}

TEST_F(CliTest, SelfPlayTellsAForfeitAndGoesOnWithTheNextGame)
{
    const CRun play =
        Run({"selfplay", "--seed", "3", "--games", "2", "--red", Broken("refuse 1"), "--quiet"});
    ASSERT_EQ(play.m_nExit, 0) << play.m_strErrors;
    ASSERT_EQ(play.m_Lines.size(), 7u);
    for (int nGame : {0, 1}) {
        EXPECT_EQ(play.m_Lines[2 * nGame],
                  "    Red forfeits: The engine refused gen_turn: \"no turn for you\"");
        EXPECT_EQ(play.m_Lines[2 * nGame + 1].rfind("winner: none turns: ", 0), 0u);
    }
    EXPECT_EQ(play.m_Lines[4], "wins: Red 0 Green 0 Blue 0");
    EXPECT_EQ(play.m_Lines[5], "forfeits: 2");

    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"selfplay", "--red", "engine:"},
                                               {"selfplay", "--red", "engine"},
                                               {"selfplay", "--green", "engine:python3 'bot.py"},
                                               {"match", "--games", "1", "--engine-timeout", "0"},
                                               {"match", "--games", "1", "--engine-log", ""}}) {
        const CRun run = Run(args);
        // An engine without a command, an unclosed quote, a timeout of zero and an empty log name
        // are all refused as usage errors, before any game could be forfeited.
        EXPECT_EQ(run.m_nExit, 2) << args.back();
        EXPECT_NE(run.m_strErrors.find("Bad value"), std::string::npos) << run.m_strErrors;
    }
}

}  // namespace
