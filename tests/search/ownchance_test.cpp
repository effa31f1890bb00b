// The Expert's own chances as it shows them: whatever it takes the others for, they keep the sum
// of 1, rise with its rate, say 0 or 1 only when the search proved it, and round off the ends only
// then.
#include <gtest/gtest.h>

#include "search/ownchance.h"
#include "tests/engine/positions.h"
#include "tests/search/chances.h"

namespace {

// Red to move, Green and Blue both taken for eClass.
COpponentModel ModelOf(COpponentModel::EClass eClass)
{
    COpponentModel model;
    model.Set(PLAYER_GREEN, eClass);
    model.Set(PLAYER_BLUE, eClass);
    return model;
}

const COpponentModel::EClass CLASSES[] = {
    COpponentModel::UNKNOWN,  COpponentModel::SMART,
    COpponentModel::STUPID,   COpponentModel::RANDOM,
    COpponentModel::UNSEEN,   COpponentModel::SMART_OR_STUPID,
    COpponentModel::THINKING, COpponentModel::RANDOM_OR_THINKING};

TEST(OwnChance, KeepsTheSumAndIsCertainOnlyWhenProved)
{
    const COwnChanceMap map = COwnChanceMap::Fitted();
    for (const COpponentModel::EClass eClass : CLASSES)
        for (const CRatesCase& c : RatesCases()) {
            SCOPED_TRACE(testing::Message()
                         << "class " << eClass << ", raw Red " << c.m_Raw.m_dChance[PLAYER_RED]);
            const CWinChances chances = map.Apply(c.m_Raw, c.m_Position, false, ModelOf(eClass));
            EXPECT_NEAR(Sum(chances), 1.0, 1e-9);
            for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
                if (c.m_Position.GetCount(p) == 0) {
                    EXPECT_EQ(chances.m_dChance[p], 0.0) << p;
                    continue;
                }
                EXPECT_GT(chances.m_dChance[p], 0.0) << p;
                EXPECT_LT(chances.m_dChance[p], 1.0) << p;
                // Shown, it stays off the ends too.
                EXPECT_GT(ShownChance(chances.m_dChance[p], 2), 0.0) << p;
                EXPECT_LT(ShownChance(chances.m_dChance[p], 2), 1.0) << p;
            }
            // A proved result is shown as it is.
            const CWinChances proved = map.Apply(c.m_Raw, c.m_Position, true, ModelOf(eClass));
            for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
                EXPECT_EQ(proved.m_dChance[p], c.m_Raw.m_dChance[p]) << p;
        }
}

TEST(OwnChance, AHigherRateIsAHigherChanceAgainstEveryClass)
{
    const COwnChanceMap map = COwnChanceMap::Fitted();
    for (const COpponentModel::EClass eClass : CLASSES) {
        double dLast = 0.0;
        for (int n = 0; n <= 10; ++n) {
            const double dRate = n / 10.0;
            const CWinChances chances =
                map.Apply(Chances(dRate, (1.0 - dRate) / 2, (1.0 - dRate) / 2),
                          LastGreenPiecePosition(), false, ModelOf(eClass));
            EXPECT_GT(chances.m_dChance[PLAYER_RED], dLast) << eClass << " " << dRate;
            dLast = chances.m_dChance[PLAYER_RED];
        }
    }
}

TEST(OwnChance, ShownChancesReachTheEndsOnlyWhenThere)
{
    const struct
    {
        double dChance;
        int nDecimals;
        double dShown;
    } CASES[] = {
        {0.0, 2, 0.0}, {1.0, 2, 1.0},    {0.004, 2, 0.01},   {0.996, 2, 0.99},   {0.995, 2, 0.99},
        {0.5, 2, 0.5}, {0.126, 2, 0.13}, {0.0004, 3, 0.001}, {0.9996, 3, 0.999}, {0.6124, 3, 0.612},
    };
    for (const auto& c : CASES)
        EXPECT_NEAR(ShownChance(c.dChance, c.nDecimals), c.dShown, 1e-12)
            << c.dChance << " to " << c.nDecimals;
}

}  // namespace
