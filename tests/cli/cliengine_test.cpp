// kelda-cli speaking the engine protocol, and kelda-cli playing against outside engines.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/cli/clirun.h"

namespace {

// The turns of a selfplay listing as the protocol writes them: "D2-D7 E7", or "G3-G8" for a win.
std::vector<std::string> TurnsOfListing(const std::vector<std::string>& lines)
{
    std::vector<std::string> turns;
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        std::string number, mover, slide, drop;
        int nCaptures = 0;
        if (line.rfind("winner: ", 0) == 0 || !(fields >> number >> mover >> slide >> nCaptures >> drop))
            continue;
        turns.push_back(drop == "*Win*" ? slide : slide + " " + drop);
    }
    return turns;
}

TEST_F(CliTest, AnEngineSessionPlaysTheTurnsOfSelfPlay)
{
    for (const char* pszSeed : {"1", "7", "23"}) {
        const CRun play = Run({"selfplay", "--seed", pszSeed, "--red", "smart", "--green", "smart", "--blue", "smart"});
        ASSERT_EQ(play.m_nExit, 0) << play.m_strErrors;
        const std::vector<std::string> expected = TurnsOfListing(play.m_Lines);
        ASSERT_GT(expected.size(), 5u);

        std::string input = std::string("set_seed ") + pszSeed + "\nnew_game\n";
        for (std::size_t i = 0; i < expected.size(); ++i)
            input += "gen_turn smart\n";
        const CRun engine = Run({"engine"}, input + "result\nquit\n");
        ASSERT_EQ(engine.m_nExit, 0) << engine.m_strErrors;
        std::vector<std::string> turns;
        for (const std::string& line : engine.m_Lines)
            if (line.rfind("= ", 0) == 0)
                turns.push_back(line.substr(2));
        ASSERT_EQ(turns.size(), expected.size() + 1) << pszSeed;
        EXPECT_EQ(turns.back(), "red") << "the winner, in lower case";
        turns.pop_back();
        EXPECT_EQ(turns, expected) << pszSeed;
    }
}

TEST_F(CliTest, TheEngineAnswersEveryLineAndEndsWithItsInput)
{
    // A line over the limit and one with a byte that is not ASCII are refused; the last line may
    // lack its end of line.
    const std::string input = std::string(5000, 'x') + "\n1 name\n\xc3\xa9\n\n2 to_move";
    const CRun engine = Run({"engine"}, input);
    EXPECT_EQ(engine.m_nExit, 0) << engine.m_strErrors;
    EXPECT_EQ(engine.m_Lines, (std::vector<std::string>{"? The line is longer than 4096 bytes.", "", "=1 Kelda", "",
                                                        "? The line holds a byte that is not printable ASCII.", "",
                                                        "=2 red", ""}));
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
    for (const char* pszCommand : {"protocol_version", "list_commands", "position [turns T1 T2 ...]",
                                   "play FROM-TO [DROP]", "legal_turns", "gen_turn [STYLE]", "set_seed N",
                                   "set_budget playouts N | time MS | threads T"})
        EXPECT_NE(text.find("  " + std::string(pszCommand) + " "), std::string::npos) << pszCommand;
    EXPECT_EQ(Run({"engine", "now"}).m_nExit, 2);
}

}  // namespace
