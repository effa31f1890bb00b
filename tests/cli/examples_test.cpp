// The searching example engines: each answers what the protocol asks of an engine, and plays whole
// matches against two Smart without a forfeit, the same again for the same seed.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "tests/cli/clirun.h"

namespace {

struct CExample
{
    const char* pszName;
    std::string strProgram;  // thinking on time
    std::string strWork;  // the arguments of a fixed amount of work a turn, so that a match repeats
    std::string Command() const { return strProgram + " " + strWork; }
    friend void PrintTo(const CExample& example, std::ostream* pOut) { *pOut << example.Command(); }
};

class ExampleEngineTest : public CliTest, public ::testing::WithParamInterface<CExample>
{};

// The answers of an engine to a session written to its input, info lines left out, one string an
// answer (its lines joined by '|').
std::vector<std::string> Answers(const std::string& command, const std::string& input,
                                 const CTempDir& dir)
{
    const std::string path = dir.Path("session.txt");
    std::ofstream(path, std::ios::binary) << input;
    std::FILE* pPipe = popen((command + " <'" + path + "'").c_str(), "r");
    std::vector<std::string> answers;
    if (!pPipe)
        return answers;
    std::string answer;
    for (const std::string& line : SplitLines(ReadText(pPipe))) {
        if (line.rfind("info ", 0) == 0)
            continue;
        if (line.empty()) {
            answers.push_back(answer);
            answer.clear();
        } else {
            answer += (answer.empty() ? "" : "|") + line;
        }
    }
    EXPECT_EQ(pclose(pPipe), 0);
    return answers;
}

TEST_P(ExampleEngineTest, AnswersTheCommandsAnEngineMust)
{
    // Requests and the start of the answers they must get (the whole answer for a turn, as a
    // pattern), `stop` (never answered) marked by an empty answer.
    const std::vector<std::pair<std::string, std::string>> session = {
        {"protocol_version", "= 2"},
        {"new_game", "="},
        {"set_seed 4294967295", "="},
        {"set_seed -1", "?"},
        {"time_left 200", "="},
        {"time_left 0", "?"},
        {"stop", ""},
        {"7 play D2-D7 E7", "=7"},
        {"play D2-D7 E7", "? That is not your piece."},
        {"play B6-G6", "? The turn needs the cell of its drop: FROM-TO DROP."},
        {"play B6-G6 A3", "? The bunny piece must be dropped at an empty point."},
        {"play Z9-A1 A2", "? Not a turn of this board: write FROM-TO DROP, as D2-D7 F5."},
        {"play B6-G6 H6", "="},
        {"gen_turn", "= [A-I][1-9]-[A-I][1-9]( [A-I][1-9])?"},
        {"gen_turn expert", "?"},
        {"fly", "? Unknown command \"fly\"."},
        {"quit", "="},
    };
    std::string input;
    std::vector<std::string> expected;
    for (const auto& [request, answer] : session) {
        input += request + "\n";
        if (!answer.empty())
            expected.push_back(answer);
    }
    const std::vector<std::string> answers = Answers(GetParam().Command(), input, m_dir);
    ASSERT_EQ(answers.size(), expected.size());
    for (std::size_t i = 0; i < answers.size(); ++i)
        EXPECT_TRUE(expected[i].find('[') == std::string::npos
                        ? answers[i].rfind(expected[i], 0) == 0
                        : std::regex_match(answers[i], std::regex(expected[i])))
            << answers[i] << " for " << expected[i];
}

// A turn given a day ends at `stop`, with a turn; a session that hangs here fails on ctest's timeout.
TEST_P(ExampleEngineTest, AnswersAtOnceWhenStopped)
{
    const std::vector<std::string> answers = Answers(
        GetParam().strProgram,
        "protocol_version\nnew_game\ntime_left 86400000\ngen_turn\nstop\nto_move\nquit\n", m_dir);
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_TRUE(std::regex_match(answers[3], std::regex("= [A-I][1-9]-[A-I][1-9] [A-I][1-9]")))
        << answers[3];
    EXPECT_NE(answers[4], "= red") << "the turn was played in the engine's own game";
}

TEST_P(ExampleEngineTest, PlaysMatchesAgainstTwoSmartWithoutForfeits)
{
    const std::string engine = "engine:" + GetParam().Command();
    auto play = [&] {
        const CRun match =
            Run({"match", "--red", engine, "--green", "smart", "--blue", "smart", "--games", "2",
                 "--rotate", "--jobs", "3", "--seed", "5", "--json"});
        EXPECT_EQ(match.m_nExit, 0) << match.m_strErrors;
        EXPECT_EQ(match.m_strErrors, "");
        EXPECT_EQ(match.m_Lines.size(), 1u);
        std::string json = match.m_Lines.empty() ? "" : match.m_Lines[0];
        EXPECT_NE(json.find("\"forfeits\": 0, \"rate\""), std::string::npos) << json;
        EXPECT_EQ(json.find("\"forfeits\": 1"), std::string::npos) << json;
        // The times the turns took differ from run to run.
        return std::regex_replace(json, std::regex("\"move_ms\": \\{[^}]*\\}"), "");
    };
    EXPECT_EQ(play(), play());
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleEngineTest,
                         ::testing::Values(CExample{"AlphaBeta", KELDA_ALPHABETA, "--nodes 2000"},
                                           CExample{"Mcts", KELDA_MCTS, "--playouts 300"}),
                         [](const auto& info) { return std::string(info.param.pszName); });

}  // namespace
