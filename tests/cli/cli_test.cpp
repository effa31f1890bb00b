// kelda-cli as its users run it: the built program, its output, its files and its exit codes.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

#include "document/keldadoc.h"
#include "engine/game.h"
#include "kelda/version.h"
#include "cli/wilson.h"
#include "tests/cli/clirun.h"
#include "tests/document/datafiles.h"

namespace {

// The seeded game ends with Red's win, so its turn lists say that the game is over.
TEST_F(CliTest, SelfPlaySavesTheGameAndItsTurnListsSayItIsOver)
{
    const std::string path = m_dir.Path("g.kld");
    const CRun play = Run({"selfplay", "--seed", "7", "--save", path});
    ASSERT_EQ(play.m_nExit, 0) << play.m_strErrors;
    // Ten turn lines and the winner line make 11, so index 9 is turn 10. The count is asserted
    // first because the checks below index into the lines.
    ASSERT_EQ(play.m_Lines.size(), 11u);
    EXPECT_EQ(play.m_Lines.front(), "   1 Red   D2-D7 2 E7");
    EXPECT_EQ(play.m_Lines[9], "  10 Red   G3-G8 2 *Win*");
    EXPECT_EQ(play.m_Lines.back(), "winner: Red turns: 10");
    // The saved file must match the recorded one byte for byte, so a change to how seed 7 plays
    // out or to the file format shows up here. Comparing inside EXPECT_TRUE keeps a mismatch from
    // printing both files in full.
    EXPECT_TRUE(ReadDataFile("default.kld") == ReadBytes(path));

    // Here "turns" counts the turns open to the player, which is 0 once the game is won. In the
    // selfplay summary above, "turns: 10" counts the turns played.
    const std::vector<std::string> over = {"player: none turns: 0", "winner: Red"};
    const struct
    {
        std::vector<std::string> m_Args;
        std::string m_strChoice;  // the line after the two, if any
    } cases[] = {
        {{"moves", path}, ""},
        {{"slides", path}, ""},
        {{"moves", path, "--choose", "smart"}, "choice: Smart none"},
        {{"moves", path, "--choose", "expert:1", "--explain"}, "choice: Expert none"},
    };
    for (const auto& c : cases) {
        const CRun run = Run(c.m_Args);
        ASSERT_EQ(run.m_nExit, 0) << c.m_Args[0] << ": " << run.m_strErrors;
        // Each case starts from a fresh copy of the two common lines, and the whole output is
        // compared. A finished game must therefore add nothing after "choice: Expert none", even
        // with --explain.
        std::vector<std::string> expected = over;
        if (!c.m_strChoice.empty())
            expected.push_back(c.m_strChoice);
        EXPECT_EQ(run.m_Lines, expected) << c.m_Args.back();
    }
}

// A save whose new file is in place when only the folder's sync fails is a save: the game is
// there, the run succeeds, and standard error says what could not be done.
TEST_F(CliTest, SaveWhoseFolderCannotBeSyncedIsASave)
{
    const std::string path = m_dir.Path("g.kld");
    // The last argument sets environment variables for the run. The preloaded library makes the
    // sync fail, and the quotes keep a path with spaces in one piece. AddressSanitizer by default
    // refuses to start when another library is loaded ahead of its runtime, so that check is
    // switched off for sanitizer builds.
    const CRun play = Run({"selfplay", "--seed", "7", "--save", path}, "", "",
                          std::string("LD_PRELOAD='") + KELDA_FAILSYNC +
                              "' ASAN_OPTIONS=verify_asan_link_order=0");
    EXPECT_EQ(play.m_nExit, 0) << play.m_strErrors;
    // Standard error is compared in full: the failed sync is reported once, with the system's text
    // for EIO, while the exit code stays 0.
    EXPECT_EQ(play.m_strErrors,
              "kelda-cli: Saved \"" + path +
                  "\", but its folder could not be synced: Input/output error.\n");
    EXPECT_TRUE(ReadDataFile("default.kld") == ReadBytes(path));
}

// Where the file system makes no unnamed files, a save goes through a hidden file of its own,
// which takes the game's name and leaves nothing else; its folder is synced as ever.
TEST_F(CliTest, SaveWithoutUnnamedFiles)
{
    const std::string path = m_dir.Path("saves/g.kld");
    // The save gets a folder of its own, so that the listing below shows what this one run left
    // behind and nothing else.
    std::filesystem::create_directory(m_dir.Path("saves"));
    // Two libraries are preloaded, separated by a colon. The failing sync serves as a probe: its
    // message can appear only if the save without unnamed files still tries to sync the folder.
    const std::string faults = std::string("LD_PRELOAD='") + KELDA_NOTMPFILE + ":" +
                               KELDA_FAILSYNC + "' ASAN_OPTIONS=verify_asan_link_order=0";
    const CRun play = Run({"selfplay", "--seed", "7", "--save", path}, "", "", faults);
    EXPECT_EQ(play.m_nExit, 0) << play.m_strErrors;
    EXPECT_EQ(play.m_strErrors,
              "kelda-cli: Saved \"" + path +
                  "\", but its folder could not be synced: Input/output error.\n");
    EXPECT_TRUE(ReadDataFile("default.kld") == ReadBytes(path));
    // A leftover hidden file would appear as a second name, since directory_iterator skips only
    // "." and "..". The order of its entries is unspecified, which does not matter while one name
    // is expected; a longer list would need sorting.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path("saves")))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"g.kld"});
}

// Output that cannot be written, on a device that is always full, fails every command.
TEST_F(CliTest, LostOutputFailsTheRun)
{
    const std::string path = m_dir.Path("g.kld");
    // The game is saved while output still works, because moves and slides below need a readable
    // file. Otherwise they could exit with 1 for the wrong reason.
    ASSERT_EQ(Run({"selfplay", "--seed", "7", "--save", path}).m_nExit, 0);
    const std::vector<std::vector<std::string>> commands = {
        {"selfplay", "--seed", "1"},
        {"selfplay", "--games", "50", "--quiet"},
        {"moves", path},
        {"slides", path},
        {"match", "--games", "2", "--json", "--jobs", "1"},
        {"--help"},
        {"selfplay", "--help"},
        {"--version"},
        {"engine"}};
    for (const std::vector<std::string>& args : commands) {
        // On Linux a write to /dev/full fails with ENOSPC, whose text is the one expected below.
        // The protocol line gives the engine command something to answer; without an answer it
        // would have no output to lose.
        const CRun run = Run(args, "protocol_version\n", "/dev/full");
        EXPECT_EQ(run.m_nExit, 1) << args[0];
        EXPECT_EQ(run.m_strErrors,
                  "kelda-cli: The output could not be written in full: No space left on device.\n")
            << args[0];
    }
    // A usage error keeps its own exit code.
    EXPECT_EQ(Run({"selfplay", "--games", "none"}, "", "/dev/full").m_nExit, 2);
}

// Checks the printed table against the engine itself: the same file is loaded in this process, its
// moves are generated, and each printed line is compared with the move at the same index. The
// order of the lines is thus part of what is tested.
TEST_F(CliTest, MovesPrintsTheEnginesScoresExactly)
{
    const CRun moves = Run({"moves", DataFilePath("midgame.kld")});
    ASSERT_EQ(moves.m_nExit, 0) << moves.m_strErrors;
    ASSERT_FALSE(moves.m_Lines.empty());
    EXPECT_EQ(moves.m_Lines.front(), "player: Blue turns: 364");

    CKeldaDoc doc;
    ASSERT_EQ(LoadFromBytes(doc, ReadDataFile("midgame.kld")), "");
    CState state = doc.GetGame()->GetState();
    // The player must be the one that the first printed line names, here Blue, or the two lists
    // would describe different turns.
    state.GenerateMoves(PLAYER_BLUE, true);
    // One heading and one line a move: 364 turns make 365 lines. This is asserted because the loop
    // reads line i + 1 for move i.
    ASSERT_EQ(moves.m_Lines.size(), state.GetMoves().size() + 1);
    for (std::size_t i = 0; i < state.GetMoves().size(); ++i) {
        const CMove& move = state.GetMoves()[i];
        std::istringstream line(moves.m_Lines[i + 1]);
        std::string slide, drop, stupid, smart;
        // A line that ends too early leaves this at -1, so a missing count cannot pass for a move
        // with no captures.
        int nCaptures = -1;
        line >> slide >> drop >> nCaptures >> stupid >> smart;
        EXPECT_EQ(slide, move.GetFrom().GetLabel() + "-" + move.GetTo().GetLabel()) << i;
        EXPECT_EQ(drop, move.GetDrop().GetLabel()) << i;
        EXPECT_EQ(nCaptures, move.GetCaptures()) << i;
        for (const auto& [eStyle, text] :
             {std::pair{EStyle::Stupid, stupid}, {EStyle::Smart, smart}}) {
            // The bits are compared, not the values within a tolerance, so the text must carry
            // enough digits to give back the very same double. Even 0.0 and -0.0 count as
            // different.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(std::strtod(text.c_str(), nullptr)),
                      std::bit_cast<std::uint64_t>(state.Evaluate(move, eStyle)))
                << i << " " << text;
        }
    }
}

// The position is built in memory and written to a file, so this test needs no recorded game. The
// whole output is compared, which fixes the order of the slides as well as the slides themselves.
TEST_F(CliTest, SlidesOfTheStartingPosition)
{
    CState start;
    start.SetUp();
    const std::string path = m_dir.Path("new.kld");
    ASSERT_TRUE(WriteBytes(path, PositionFile(start)));

    const CRun slides = Run({"slides", path});
    ASSERT_EQ(slides.m_nExit, 0) << slides.m_strErrors;
    EXPECT_EQ(slides.m_Lines, (std::vector<std::string>{"player: Red turns: 4", "D2-D7 2",
                                                        "E3-B3 2", "E3-H6 2", "F3-F8 2"}));
}

// The hundred games recorded before the engine was made faster, turn by turn.
TEST_F(CliTest, HundredSmartGamesAsRecorded)
{
    const CRun play = Run({"selfplay", "--seed", "1", "--red", "smart", "--green", "smart",
                           "--blue", "smart", "--games", "100"});
    ASSERT_EQ(play.m_nExit, 0) << play.m_strErrors;
    std::vector<std::uint8_t> bytes = ReadDataFile("smart-100.txt");
    const std::vector<std::string> recorded = SplitLines(std::string(bytes.begin(), bytes.end()));
    // With equal line counts, the loop below can index both lists by the same i.
    ASSERT_EQ(play.m_Lines.size(), recorded.size());
    // Writing i + 1 < size() leaves out the last line and stays correct for an empty list, where
    // size() - 1 would wrap round to a huge number. ASSERT stops at the first line that differs,
    // since one changed turn usually changes the turns after it.
    for (std::size_t i = 0; i + 1 < recorded.size(); ++i)
        ASSERT_EQ(play.m_Lines[i], recorded[i]) << "line " << i + 1;
    // The last line goes on with the time taken.
    EXPECT_EQ(play.m_Lines.back().rfind(recorded.back() + " seconds: ", 0), 0u)
        << play.m_Lines.back();
}

// The summary is checked against totals worked out again from the lines of the single games, so
// the test does not depend on who wins with this seed.
TEST_F(CliTest, QuietGamesWithASummary)
{
    const CRun play =
        Run({"selfplay", "--seed", "3", "--quiet", "--games", "3", "--red", "random"});
    ASSERT_EQ(play.m_nExit, 0) << play.m_strErrors;
    // Three games give three winner lines, then the wins, then the totals.
    ASSERT_EQ(play.m_Lines.size(), 5u);
    // The wins are indexed by player: 1 for Red, 2 for Green, 3 for Blue. A game whose winner is
    // "none" matches no name and adds to none of them.
    int nTurns = 0, nWins[4] = {0, 0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        char szWinner[16] = "";
        int n = 0;
        // The width 15 leaves room for the closing null in the 16 characters. Both fields must be
        // read, hence 2.
        ASSERT_EQ(std::sscanf(play.m_Lines[i].c_str(), "winner: %15s turns: %d", szWinner, &n), 2);
        nTurns += n;
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
            nWins[p] += std::string(szWinner) == g_pszNames[p] ? 1 : 0;
    }
    EXPECT_EQ(play.m_Lines[3], "wins: Red " + std::to_string(nWins[1]) + " Green " +
                                   std::to_string(nWins[2]) + " Blue " + std::to_string(nWins[3]));
    // Only the start is compared, because the seconds differ from run to run.
    EXPECT_EQ(play.m_Lines[4].rfind("games: 3 turns: " + std::to_string(nTurns) + " seconds: ", 0),
              0u);
}

// The limit ends the game with no winner, yet the run succeeds and saves the position reached. The
// result must equal midgame.kld, which other tests here read, so that file can be made again with
// these arguments.
TEST_F(CliTest, TurnLimitStopsAnUnfinishedGame)
{
    const std::string path = m_dir.Path("mid.kld");
    const CRun play = Run({"selfplay", "--seed", "7", "--red", "smart", "--green", "smart",
                           "--blue", "smart", "--turns", "10", "--quiet", "--save", path});
    ASSERT_EQ(play.m_nExit, 0) << play.m_strErrors;
    EXPECT_EQ(play.m_Lines, std::vector<std::string>{"winner: none turns: 10"});
    EXPECT_TRUE(ReadDataFile("midgame.kld") == ReadBytes(path));
}

// A wrong command line exits with 2, prints nothing on standard output and writes two lines to
// standard error. Several cases sit just past a limit: 4294967296 is 2^32, 18446744073709551616 is
// 2^64, and 1025 follows the highest thread count of 1024.
TEST_F(CliTest, WrongArgumentsAreUsageErrors)
{
    const struct
    {
        std::vector<std::string> args;
        // The start of the message, without the "kelda-cli: " before it. Some cases stop after the
        // option's name, others spell out the allowed range too.
        const char* pszMessage;
    } cases[] = {
        {{}, "No command given."},
        {{"play"}, "Unknown command \"play\"."},
        {{"selfplay", "--bogus"}, "Unknown argument \"--bogus\"."},
        {{"selfplay", "7"}, "Unknown argument \"7\"."},
        {{"selfplay", "--seed"}, "--seed needs a value."},
        {{"selfplay", "--seed", "x"}, "Bad value \"x\" for --seed."},
        {{"selfplay", "--seed", "-1"}, "Bad value \"-1\" for --seed."},
        {{"match", "--games", "1", "--seed", "4294967296"},
         "Bad value \"4294967296\" for --seed. It takes a number from 0 to 4294967295."},
        {{"analyse", "a.kld", "--seed", "4294967296"}, "Bad value \"4294967296\" for --seed."},
        // selfplay and moves take the 64-bit seeds that a match reports.
        {{"selfplay", "--seed", "18446744073709551616"},
         "Bad value \"18446744073709551616\" for --seed. It takes a number from 0 to "
         "18446744073709551615."},
        {{"moves", "a.kld", "--seed", "18446744073709551616"},
         "Bad value \"18446744073709551616\" for --seed."},
        {{"selfplay", "--games", "0"}, "Bad value \"0\" for --games."},
        {{"selfplay", "--games", "3x"}, "Bad value \"3x\" for --games."},
        {{"selfplay", "--turns", "-5"}, "Bad value \"-5\" for --turns."},
        {{"selfplay", "--red", "you"}, "Bad value \"you\" for --red."},
        {{"selfplay", "--blue", "Smart"}, "Bad value \"Smart\" for --blue."},
        {{"selfplay", "--save", ""}, "Bad value \"\" for --save."},
        {{"moves"}, "Expected one FILE argument, got 0."},
        {{"moves", "a.kld", "b.kld"}, "Expected one FILE argument, got 2."},
        {{"slides", "--quiet"}, "Unknown argument \"--quiet\"."},
        {{"selfplay", "--playouts", "0"}, "Bad value \"0\" for --playouts."},
        {{"selfplay", "--threads", "0"}, "Bad value \"0\" for --threads."},
        {{"selfplay", "--time", "-3"}, "Bad value \"-3\" for --time."},
        {{"match", "--red", "expert"}, "match needs --games N."},
        {{"match", "--games", "2", "--jobs", "0"}, "Bad value \"0\" for --jobs."},
        {{"match", "--games", "2", "--save", "x.kld"}, "Unknown argument \"--save\"."},
        {{"moves", "--choose", "you", "a.kld"}, "Bad value \"you\" for --choose."},
        {{"analyse"}, "Expected one FILE argument, got 0."},
        {{"analyse", "a.kld", "--jobs", "0"}, "Bad value \"0\" for --jobs."},
        {{"analyse", "a.kld", "--rotate"}, "Unknown argument \"--rotate\"."},
        {{"selfplay", "--seed=x"}, "Bad value \"x\" for --seed."},
        {{"selfplay", "--seed="}, "Bad value \"\" for --seed."},
        {{"selfplay", "--quiet=yes"}, "--quiet takes no value."},
        {{"selfplay", "--", "--quiet"}, "Unknown argument \"--quiet\"."},
        {{"selfplay", "--playouts", "1000000001"},
         "Bad value \"1000000001\" for --playouts. It takes a number of playouts from 1 to "
         "1000000000."},
        {{"selfplay", "--playouts=2147483647"}, "Bad value \"2147483647\" for --playouts."},
        {{"match", "--games", "1", "--time", "86400001"},
         "Bad value \"86400001\" for --time. It takes a number of milliseconds from 1 to 86400000 "
         "(a day)."},
        {{"analyse", "a.kld", "--time=2147483647"}, "Bad value \"2147483647\" for --time."},
        {{"moves", "a.kld", "--threads=1025"},
         "Bad value \"1025\" for --threads. It takes a number of threads from 1 to 1024."},
        {{"match", "--games=2", "--jobs=0"}, "Bad value \"0\" for --jobs."},
        {{"moves", "a.kld", "--", "b.kld"}, "Expected one FILE argument, got 2."},
        {{"slides", "--", "a.kld", "b.kld"}, "Expected one FILE argument, got 2."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszMessage);
        // This test makes neither a.kld nor b.kld. The exit code 2, where an absent file gives 1,
        // shows that the arguments are judged before a file is opened.
        const CRun run = Run(c.args);
        EXPECT_EQ(run.m_nExit, 2);
        EXPECT_TRUE(run.m_Lines.empty());
        // One line that says what is wrong, and one that says where the help is.
        const std::vector<std::string> errors = SplitLines(run.m_strErrors);
        ASSERT_EQ(errors.size(), 2u) << run.m_strErrors;
        EXPECT_EQ(errors[0].rfind(std::string("kelda-cli: ") + c.pszMessage, 0), 0u)
            << run.m_strErrors;
        // The hint names the command only when there is a known one. {"moves"} gives "Try
        // 'kelda-cli moves --help'.", while no command and "play" both give "Try 'kelda-cli
        // --help'.". A new case with another unknown command has to be excluded here as well.
        const bool bCommand = !c.args.empty() && c.args[0] != "play";
        EXPECT_EQ(errors[1], "Try 'kelda-cli " + (bCommand ? c.args[0] + " " : "") + "--help'.");
    }
}

// Asking for help or the version succeeds wherever it stands among the arguments. With "--version"
// ahead of "--jobs=0" the version is printed, although that value is a usage error by itself.
TEST_F(CliTest, HelpAndVersion)
{
    const struct
    {
        std::vector<std::string> args;
        // KELDA_VERSION is joined to the text before it at compile time, so it has to be a string
        // literal.
        const char* pszFirstLine;
    } cases[] = {
        {{"--help"}, "Usage: kelda-cli COMMAND [ARGUMENTS]"},
        {{"help", "moves"},
         "Usage: kelda-cli moves FILE [--choose S [--explain [--raw]]] [--seed N] [EXPERT BUDGET]"},
        {{"match", "-h"},
         "Usage: kelda-cli match [--red S] [--green S] [--blue S] --games N [--rotate]"},
        {{"selfplay", "--help"},
         "Usage: kelda-cli selfplay [--seed N] [--red S] [--green S] "
         "[--blue S] [--games G]"},
        {{"slides", "-h"}, "Usage: kelda-cli slides FILE"},
        {{"analyse", "--help"},
         "Usage: kelda-cli analyse FILE [--jobs J] [--seed N] [--json] [--raw] [EXPERT BUDGET]"},
        {{"--version"}, "kelda-cli " KELDA_VERSION},
        {{"match", "--version"}, "kelda-cli " KELDA_VERSION},
        {{"analyse", "a.kld", "--version", "--jobs=0"}, "kelda-cli " KELDA_VERSION},
        {{"engine", "--version"}, "kelda-cli " KELDA_VERSION},
    };
    for (const auto& c : cases) {
        const CRun run = Run(c.args);
        EXPECT_EQ(run.m_nExit, 0);
        ASSERT_FALSE(run.m_Lines.empty());
        EXPECT_EQ(run.m_Lines.front(), c.pszFirstLine);
    }
}

// The budget is a number of playouts, not a time, so the speed of the machine cannot change how
// far the search gets. That is what allows two runs to be compared line by line.
TEST_F(CliTest, ExpertGamesRepeatForTheSameSeed)
{
    const std::vector<std::string> args = {"selfplay",   "--seed", "5",      "--red", "expert",
                                           "--playouts", "30",     "--blue", "random"};
    const CRun first = Run(args), second = Run(args);
    ASSERT_EQ(first.m_nExit, 0) << first.m_strErrors;
    EXPECT_EQ(first.m_Lines, second.m_Lines);
    EXPECT_EQ(first.m_Lines.back().rfind("winner: ", 0), 0u);

    const std::string path = m_dir.Path("g.kld");
    // Stopping after 4 turns leaves a game that still has a turn to choose; played to its end,
    // seed 7 is won on turn 10.
    ASSERT_EQ(Run({"selfplay", "--seed", "7", "--turns", "4", "--quiet", "--save", path}).m_nExit,
              0);
    const CRun moves = Run({"moves", path, "--choose", "expert", "--playouts", "30"});
    ASSERT_EQ(moves.m_nExit, 0) << moves.m_strErrors;
    EXPECT_EQ(moves.m_Lines.back().rfind("choice: Expert ", 0), 0u) << moves.m_Lines.back();

    // --explain: each other player's class, the chances, then the most visited turns.
    const CRun explained = Run({"moves", path, "--choose", "expert:1", "--explain"});
    ASSERT_EQ(explained.m_nExit, 0) << explained.m_strErrors;
    // Holds the word before the colon for each line from "choice: " onwards. The list of moves
    // above that line is skipped because kinds is still empty there; once it has an entry, the
    // lines that follow are taken too.
    std::vector<std::string> kinds;
    for (const std::string& line : explained.m_Lines)
        if (line.rfind("choice: ", 0) == 0 || !kinds.empty())
            kinds.push_back(line.substr(0, line.find(':')));
    // Guards the begin() + 5 below. Two "opponent" lines are expected because the player to move
    // faces two others.
    ASSERT_GE(kinds.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 5),
              (std::vector<std::string>{"choice", "opponent", "opponent", "chances", "turn"}));

    // --raw shows the playouts' rates in the same lines: the choice, the classes, the turns and
    // their visits stay, only the chances differ.
    const CRun raw = Run({"moves", path, "--choose", "expert:1", "--explain", "--raw"});
    ASSERT_EQ(raw.m_nExit, 0) << raw.m_strErrors;
    ASSERT_EQ(raw.m_Lines.size(), explained.m_Lines.size());
    // Matches three numbers in a row with three decimals each, such as " 0.512 0.301 0.187".
    // Replacing them with " R G B" in both outputs lets the rest of each line be compared exactly.
    const std::regex chances(" [01]\\.[0-9]{3} [01]\\.[0-9]{3} [01]\\.[0-9]{3}");
    // Set when at least one line differs before the replacement. Without this check the test would
    // also pass if --raw had no effect.
    bool bDiffer = false;
    for (std::size_t i = 0; i < raw.m_Lines.size(); ++i) {
        EXPECT_EQ(std::regex_replace(raw.m_Lines[i], chances, " R G B"),
                  std::regex_replace(explained.m_Lines[i], chances, " R G B"));
        bDiffer = bDiffer || raw.m_Lines[i] != explained.m_Lines[i];
    }
    EXPECT_TRUE(bDiffer);
}

// Each Expert token of a match is a style of its own, in the table under the headings however
// long the token is.
TEST_F(CliTest, MatchReportsExpertLevelsApart)
{
    std::vector<std::string> args = {"match",  "--red",  "expert:1", "--green", "expert",
                                     "--blue", "random", "--games",  "1",       "--playouts",
                                     "20",     "--jobs", "1"};
    const CRun table = Run(args);
    ASSERT_EQ(table.m_nExit, 0) << table.m_strErrors;
    // The heading, one line for each of the three styles, and a closing line.
    ASSERT_EQ(table.m_Lines.size(), 5u);
    // Equal lengths show that the columns still line up: a token too long for its column would
    // make its line longer than the heading.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(table.m_Lines[i].size(), table.m_Lines[0].size()) << table.m_Lines[i];

    // The same match is run again, now as a single line of JSON.
    args.push_back("--json");
    const CRun run = Run(args);
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErrors;
    ASSERT_EQ(run.m_Lines.size(), 1u);
    // The whole token is the key. If both were counted under "expert", that entry would show 2
    // games and "expert:1" would be absent.
    EXPECT_NE(run.m_Lines[0].find("\"expert:1\": {\"games\": 1, "), std::string::npos)
        << run.m_Lines[0];
    EXPECT_NE(run.m_Lines[0].find("\"expert\": {\"games\": 1, "), std::string::npos)
        << run.m_Lines[0];
}

// The results of a match are the same on one worker and on eight; only the times differ.
TEST_F(CliTest, MatchResultsDoNotDependOnTheJobs)
{
    // Runs the match with the given number of jobs and returns its JSON without the times. Each
    // cut goes from ", \"move_ms\"" up to and including the next '}', so the search finds one
    // entry fewer each time and ends.
    auto results = [&](const char* pszJobs) {
        const CRun run =
            Run({"match", "--red", "expert", "--green", "stupid", "--blue", "random", "--games",
                 "4", "--rotate", "--seed", "9", "--playouts", "20", "--json", "--jobs", pszJobs});
        EXPECT_EQ(run.m_nExit, 0) << run.m_strErrors;
        EXPECT_EQ(run.m_Lines.size(), 1u);
        // The ASSERT macros return without a value and cannot be used in a lambda that returns a
        // string. An empty output is therefore handled here, so that m_Lines[0] is not read from
        // an empty list.
        std::string text = run.m_Lines.empty() ? "" : run.m_Lines[0];
        // Cut out the times of each style.
        for (std::size_t i; (i = text.find(", \"move_ms\"")) != std::string::npos;)
            text.erase(i, text.find('}', i) + 1 - i);
        return text;
    };
    const std::string one = results("1");
    // --games 4 with --rotate plays 12 games, 4 for each of three seatings. The expert takes part
    // in all 12.
    EXPECT_EQ(one.rfind("{\"format\": 1, \"games\": 12, ", 0), 0u) << one;
    EXPECT_NE(one.find("\"expert\": {\"games\": 12, "), std::string::npos) << one;
    EXPECT_EQ(results("8"), one);
}

// The analysis of a recorded game: a line a turn and a line a player, and the same JSON on one
// thread as on four.
TEST_F(CliTest, AnalyseAGame)
{
    const std::string path = DataFilePath("default.kld");
    const CRun text = Run({"analyse", path, "--playouts", "100"});
    ASSERT_EQ(text.m_nExit, 0) << text.m_strErrors;
    // The sum follows the layout: the heading at index 0, the ten turns at 1 to 10, two lines at
    // 11 and 12, and the players at 13 to 15, Red first.
    ASSERT_EQ(text.m_Lines.size(), 1u + 10u + 1u + 1u + 3u);
    EXPECT_EQ(text.m_Lines[0].rfind("turn  player played    best", 0), 0u) << text.m_Lines[0];
    EXPECT_EQ(text.m_Lines[1].rfind("1     Red    D2-D7 E7  ", 0), 0u) << text.m_Lines[1];
    // Red's last turn wins at once: no drop, and nothing lost by it. Before it Red is not yet
    // certain (a player may not take the win) but far ahead.
    EXPECT_EQ(text.m_Lines[10].rfind("10    Red    G3-G8     G3-G8      0.", 0), 0u)
        << text.m_Lines[10];
    // The prefix checked above puts "0." at offsets 34 and 35, so these six characters are three
    // spaces, "0." and the first decimal, as in "   0.9". std::stod skips the spaces, and the
    // check passes from 0.6 up.
    EXPECT_GT(std::stod(text.m_Lines[10].substr(31, 6)), 0.5) << text.m_Lines[10];
    EXPECT_EQ(text.m_Lines[10].substr(text.m_Lines[10].size() - 7), " 0.000 ") << text.m_Lines[10];
    EXPECT_EQ(text.m_Lines[13].rfind("Red        5 ", 0), 0u) << text.m_Lines[13];

    // Unlike the match results, this JSON is compared whole, with nothing cut out. It must not
    // contain anything that varies between runs, such as a time.
    auto json = [&](const char* pszJobs) {
        const CRun run = Run({"analyse", path, "--playouts", "100", "--json", "--jobs", pszJobs});
        EXPECT_EQ(run.m_nExit, 0) << run.m_strErrors;
        EXPECT_EQ(run.m_Lines.size(), 1u);
        return run.m_Lines.empty() ? std::string() : run.m_Lines[0];
    };
    const std::string one = json("1");
    // The prefix ends where the best turn begins, because that turn is the search's own finding
    // and is not fixed by this test.
    EXPECT_EQ(
        one.rfind(
            "{\"format\": 1, \"turns\": [{\"turn\": 1, \"player\": \"red\", \"played\": \"D2-D7 E7\", "
            "\"best\": \"",
            0),
        0u)
        << one;
    // The "}]" after the mark closes the list of turns, so this text can only belong to the last
    // turn: Red has won, with a chance of 1 and no loss.
    EXPECT_NE(
        one.find(
            "\"after\": {\"red\": 1.0000, \"green\": 0.0000, \"blue\": 0.0000}, \"loss\": 0.0000, "
            "\"mark\": \"\"}], \"players\": {\"red\": {\"turns\": 5, \"mean_loss\": "),
        std::string::npos)
        << one;
    EXPECT_EQ(json("4"), one);
}

// --raw prints the playouts' rates as the search found them, and the pieces and the value model's
// features for fitting the map that the chances shown come from: the same turns, other figures.
TEST_F(CliTest, AnalyseRawRates)
{
    const std::string path = DataFilePath("default.kld");
    const CRun shown = Run({"analyse", path, "--playouts", "100", "--json", "--jobs", "1"});
    const CRun raw = Run({"analyse", path, "--playouts", "100", "--json", "--jobs", "1", "--raw"});
    ASSERT_EQ(raw.m_nExit, 0) << raw.m_strErrors;
    ASSERT_EQ(raw.m_Lines.size(), 1u);
    // Both outputs are known to have their one line before m_Lines[0] is read below.
    ASSERT_EQ(shown.m_Lines.size(), 1u);
    EXPECT_NE(raw.m_Lines[0].find(", \"pieces\": {\"red\": 9, \"green\": 9, \"blue\": 9}, "
                                  "\"features\": {\"red\": [0.333333, 1.000000, 0.000000, "),
              std::string::npos)
        << raw.m_Lines[0];
    // The extra fields belong to --raw alone; the ordinary JSON must stay without them.
    EXPECT_EQ(shown.m_Lines[0].find("\"pieces\""), std::string::npos);
    EXPECT_NE(raw.m_Lines[0].substr(0, 200), shown.m_Lines[0].substr(0, 200));
}

TEST(WilsonInterval, HandComputedCases)
{
    const struct
    {
        long long nWins, nGames;
        double dLow, dHigh;
    } cases[] = {
        {8, 10, 0.4902, 0.9433},  // centre 0.71676, half-width 0.22658
        {0, 10, 0.0, 0.2775},     // no wins: the interval still has room above 0
        {10, 10, 0.7225, 1.0},
        {300, 600, 0.4601, 0.5399},
    };
    for (const auto& c : cases) {
        const CWilsonInterval interval = CWilsonInterval::Of(c.nWins, c.nGames);
        // The expected values have four decimals, so the tolerance is half a unit of the last one.
        EXPECT_NEAR(interval.m_dLow, c.dLow, 5e-5) << c.nWins << "/" << c.nGames;
        EXPECT_NEAR(interval.m_dHigh, c.dHigh, 5e-5) << c.nWins << "/" << c.nGames;
    }
}

// The arguments here are well formed but the files cannot be used, so the exit code is 1 and not
// the 2 of a usage error.
TEST_F(CliTest, FilesThatCannotBeUsed)
{
    std::vector<std::uint8_t> data = ReadDataFile("midgame.kld");
    // Cut to 500 bytes, the file still announces its 10 turns but is too short to hold them, which
    // is what the message says.
    data.resize(500);
    const std::string truncated = m_dir.Path("truncated.kld");
    ASSERT_TRUE(WriteBytes(truncated, data));
    // Opening a pipe that nobody writes to would wait for ever.
    const std::string pipe = m_dir.Path("pipe.kld");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    const struct
    {
        std::vector<std::string> args;
        // Any part of the message may stand here, since it is searched for in standard error and
        // not compared as a prefix. A folder given as FILE is expected to fail with "Cannot read",
        // an absent file with "Cannot open".
        const char* pszMessage;
    } cases[] = {
        {{"moves", m_dir.Path("absent.kld")}, "Cannot open"},
        {{"slides", truncated}, "shorter than a saved game of 10 turns"},
        {{"analyse", truncated}, "shorter than a saved game of 10 turns"},
        {{"analyse", pipe}, "is a device or pipe, not a file"},
        {{"moves", m_dir.GetPath().string()}, "Cannot read"},
        {{"moves", pipe}, "is a device or pipe, not a file"},
        {{"selfplay", "--quiet", "--save", m_dir.Path("absent/g.kld")}, "Cannot save"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszMessage);
        const CRun run = Run(c.args);
        EXPECT_EQ(run.m_nExit, 1);
        EXPECT_NE(run.m_strErrors.find(c.pszMessage), std::string::npos) << run.m_strErrors;
    }
}

}  // namespace
