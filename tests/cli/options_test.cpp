// The options of kelda-cli's commands in each of their spellings: a value as the next argument or
// after '=', and "--" before arguments that are files whatever they look like.
#include <gtest/gtest.h>

#include "cli/options.h"

namespace {

// What follows "--" is taken as a file, so the third row names two files and is refused, while in
// the fourth "--explain" is the path.
TEST(Options, EverySpellingGivesTheSameOptions)
{
    const struct
    {
        std::vector<std::string> args;
        // Null where ParseMoves must refuse the arguments; the numbers of that row are not read.
        const char* pszPath;
        // With no budget given 800 playouts are expected, but with a time alone 0.
        int nPlayouts;
        int nTimeMs;
        unsigned nSeed;
        bool bExplain;
    } cases[] = {
        {{"a.kld", "--playouts", "5000", "--seed", "3"}, "a.kld", 5000, 0, 3, false},
        {{"--playouts=5000", "a.kld", "--seed=3"}, "a.kld", 5000, 0, 3, false},
        {{"--seed=3", "--", "a.kld", "--playouts=5000"}, nullptr, 0, 0, 0, false},
        {{"--seed=3", "--playouts=5000", "--", "--explain"}, "--explain", 5000, 0, 3, false},
        {{"--explain", "--", "-"}, "-", 800, 0, 0, true},
        {{"b=c.kld", "--time=250"}, "b=c.kld", 0, 250, 0, false},
        {{"b.kld", "--time", "250", "--playouts=1000000000"}, "b.kld", 1000000000, 250, 0, false},
        {{"b.kld", "--time=86400000"}, "b.kld", 0, 86400000, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // Made anew for each row, so no value carries over from the row before.
        CMovesOptions options;
        const CResult result = ParseMoves(c.args, options);
        if (!c.pszPath) {
            EXPECT_FALSE(result);
            continue;
        }
        ASSERT_TRUE(result) << result.GetError();
        EXPECT_EQ(options.m_strPath, c.pszPath);
        EXPECT_EQ(options.m_Budget.m_nPlayouts, c.nPlayouts);
        EXPECT_EQ(options.m_Budget.m_nTimeMs, c.nTimeMs);
        EXPECT_EQ(options.m_nSeed, c.nSeed);
        EXPECT_EQ(options.m_bExplain, c.bExplain);
    }
}

TEST(Options, HelpAndVersionCountOnlyBeforeTheEndOfTheOptions)
{
    // "-h" counts even after a file name, but "--help" after "--" is itself a file name.
    const std::vector<std::string> help = {"a.kld", "-h"}, file = {"--", "--help"};
    EXPECT_TRUE(WantsOption(help, "--help", "-h"));
    EXPECT_FALSE(WantsOption(help, "--version"));
    EXPECT_FALSE(WantsOption(file, "--help", "-h"));
}

}  // namespace
