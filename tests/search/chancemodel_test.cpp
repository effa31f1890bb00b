// The map from the playouts' rates to the chances shown: it keeps the sum of 1, gives more to a
// higher rate, never says 0 or 1 before the game is over, and leaves an eliminated player at 0.
#include <gtest/gtest.h>

#include "search/chancemodel.h"
#include "tests/engine/positions.h"
#include "tests/search/chances.h"

namespace {

TEST(ChanceModel, KeepsTheSumAndStaysUncertain)
{
    const CChanceModel calibration = CChanceModel::Fitted();
    for (const CRatesCase& c : RatesCases()) {
        const CWinChances chances =
            calibration.Apply(c.m_Raw, CChanceFeatures::Of(c.m_Position, 10));
        SCOPED_TRACE(c.m_Raw.m_dChance[1]);
        EXPECT_NEAR(Sum(chances), 1.0, 1e-9);
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
            const bool bOnBoard = c.m_Position.GetCount(p) > 0;
            if (bOnBoard) {
                EXPECT_GT(chances.m_dChance[p], 0.0) << p;
                EXPECT_LT(chances.m_dChance[p], 1.0) << p;
            } else {
                EXPECT_EQ(chances.m_dChance[p], 0.0) << p;
            }
        }
    }
}

TEST(ChanceModel, AHigherRateIsAHigherChance)
{
    const CChanceModel calibration = CChanceModel::Fitted();
    double dLast = 0.0;
    for (int n = 0; n <= 10; ++n) {
        const double dRate = n / 10.0;
        const CWinChances chances =
            calibration.Apply(Chances(dRate, (1.0 - dRate) / 2, (1.0 - dRate) / 2),
                              CChanceFeatures::Of(LastGreenPiecePosition(), 10));
        EXPECT_GT(chances.m_dChance[PLAYER_RED], dLast) << dRate;
        dLast = chances.m_dChance[PLAYER_RED];
    }
}

// How the players have played: a player whose turns lost much has a lower chance than with the same
// rate after good turns, and the means start from the prior.
TEST(ChanceModel, APlayerWhoThrewTurnsAwayIsLessLikelyToWin)
{
    const CState position = LastGreenPiecePosition();
    CPlayHistory good, bad;
    EXPECT_DOUBLE_EQ(good.GetMeanLoss(PLAYER_RED), CPlayHistory::PRIOR_LOSS);
    for (int i = 0; i < 5; ++i)
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
            good.Add(p, 0.0);
            bad.Add(p, p == PLAYER_RED ? 0.5 : 0.0);
        }
    EXPECT_GT(bad.GetMeanLoss(PLAYER_RED), bad.GetMeanLoss());
    EXPECT_GT(bad.GetMeanLoss(), good.GetMeanLoss());
    const CWinChances raw = Chances(0.4, 0.3, 0.3);
    const CChanceModel calibration = CChanceModel::Fitted();
    const double dGood =
        calibration.Apply(raw, CChanceFeatures::Of(position, 15, good)).m_dChance[PLAYER_RED];
    const double dBad =
        calibration.Apply(raw, CChanceFeatures::Of(position, 15, bad)).m_dChance[PLAYER_RED];
    EXPECT_LT(dBad, dGood - 0.05);
}

// (A finished game keeps its certain chances in the analysis: Analysis.ARecordedGame.)
TEST(ChanceModel, TheRawRatesStayAsTheyAre)
{
    const CWinChances raw = Chances(0.6, 0.3, 0.1);
    const CWinChances same =
        CChanceModel::None().Apply(raw, CChanceFeatures::Of(LastGreenPiecePosition(), 10));
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        EXPECT_EQ(same.m_dChance[p], raw.m_dChance[p]);
}

}  // namespace
