// The computer players' scores on the starting position.
#include <gtest/gtest.h>

#include "document/settings.h"
#include "engine/state.h"

namespace {

class PlayersTest : public ::testing::Test
{
protected:
    void SetUp() override { m_state.SetUp(); }
    void TearDown() override { g_Settings = CSettings(); }

    CState m_state;
};

TEST_F(PlayersTest, FirstTurnScores)
{
    m_state.GenerateMoves(PLAYER_RED, true);
    const CMove first = m_state.GetMoves()[0];
    g_Settings.SetStyle(PLAYER_RED, STYLE_STUPID);
    EXPECT_NEAR(m_state.Evaluate(first), 1.442308, 1e-6);
    g_Settings.SetStyle(PLAYER_RED, STYLE_SMART);
    EXPECT_NEAR(m_state.Evaluate(first), 2.331197, 1e-6);
}

TEST_F(PlayersTest, BestScoresAndTies)
{
    struct Case
    {
        int nStyle;
        double dBest;
        int nTies;
    };
    for (const Case& c : {Case{STYLE_STUPID, 1.5, 9}, Case{STYLE_SMART, 3.5, 6}}) {
        g_Settings.SetStyle(PLAYER_RED, c.nStyle);
        m_state.GenerateMoves(PLAYER_RED, true);
        double dBest = -1e300;
        int nTies = 0;
        for (const CMove& move : m_state.GetMoves()) {
            const double s = m_state.Evaluate(move);
            if (s > dBest) {
                dBest = s;
                nTies = 1;
            } else if (s == dBest) {
                ++nTies;
            }
        }
        EXPECT_NEAR(dBest, c.dBest, 1e-12) << c.nStyle;
        EXPECT_EQ(nTies, c.nTies) << c.nStyle;
    }
}

}  // namespace
