// scripts/ownchance.py, which plays the Expert against the fields and fits the map of its own
// chances: its report in the form doc/expert.md shows, and a table the build takes.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "search/ownchance.h"
#include "tests/cli/clirun.h"

namespace {

// The script runs kelda-cli itself: it comes first on the command line, kelda-cli as its --cli.
const std::string SCRIPT = std::string("python3 '") + KELDA_SCRIPTS + "/ownchance.py' --cli";

TEST_F(CliTest, OwnChanceScriptReportsTheBinsAndWritesItsTable)
{
    const CRun report =
        Run({"7", "--games", "1", "--fields", "random,smart", "--jobs", "1"}, "", "", SCRIPT);
    ASSERT_EQ(report.m_nExit, 0) << report.m_strErrors;
    const std::vector<std::string>& lines = report.m_Lines;
    ASSERT_GE(lines.size(), 6u);
    EXPECT_TRUE(std::regex_match(
        lines[0],
        std::regex("Expert turns [0-9]+  own Brier raw 0\\.[0-9]{3}  shown 0\\.[0-9]{3}")))
        << lines[0];
    EXPECT_EQ(lines[1], "predicted  points  mean predicted  came true  gap");
    const std::regex bin("[0-9]\\.[0-9]-[01]\\.[0-9] +[0-9]+ +[01]\\.[0-9]{3} +[01]\\.[0-9]{3} +"
                         "[+-][01]\\.[0-9]{3}");
    std::size_t i = 2;
    while (i < lines.size() && std::regex_match(lines[i], bin))
        ++i;
    EXPECT_GT(i, 2u);
    ASSERT_EQ(lines.size(), i + 4) << lines.back();
    EXPECT_TRUE(std::regex_match(lines[i], std::regex("certain 0 or 1: [0-9]+, wrong [0-9]+")))
        << lines[i];
    EXPECT_EQ(lines[i + 1], "field          turns  mean raw  mean shown  won");
    const std::string figures = " +[0-9]+ +[01]\\.[0-9]{3} +[01]\\.[0-9]{3} +[01]\\.[0-9]{3}";
    // The fields in the script's order.
    EXPECT_TRUE(std::regex_match(lines[i + 2], std::regex("smart" + figures))) << lines[i + 2];
    EXPECT_TRUE(std::regex_match(lines[i + 3], std::regex("random" + figures))) << lines[i + 3];

    // The fit writes the whole table: the calibration's weights, then a bias for each class and
    // the weight of the share of better turns.
    const std::string table = m_dir.Path("ownchancetable.cpp");
    const CRun fit = Run({"7", "--games", "1", "--fields", "random", "--jobs", "1", "--fit",
                          "--write", "--table", table},
                         "", "", SCRIPT);
    ASSERT_EQ(fit.m_nExit, 0) << fit.m_strErrors;
    std::stringstream text;
    text << std::ifstream(table).rdbuf();
    const std::string number = "-?[0-9]+\\.[0-9]{3}";
    for (const char* pszName :
         {"m_dRateWeight", "m_dCertainWeight", "m_dPieceWeight", "m_dMoverWeight", "m_dShrink"})
        EXPECT_TRUE(std::regex_search(text.str(),
                                      std::regex(std::string("\\.") + pszName + " = " + number)))
            << pszName;
    EXPECT_TRUE(std::regex_search(
        text.str(), std::regex("COwnChanceMap COwnChanceMap::Fitted\\(\\)\n\\{\n +return \\{\\{")));
    // A bias for every class of player.
    const std::string biases =
        "(" + number + ", ){" + std::to_string(COwnChanceMap::CLASSES - 1) + "}" + number;
    EXPECT_TRUE(
        std::regex_search(text.str(), std::regex("\\.m_bIdentity = false\\},\n +\\{" + biases +
                                                 "\\},\n +" + number + "\\};\n\\}\n$")))
        << text.str();
}

}  // namespace
