// What the Expert learns of the other players from the turns of a game.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/game.h"
#include "engine/settings.h"
#include "search/opponentmodel.h"

namespace {

class OpponentModelTest : public ::testing::Test
{
protected:
    void TearDown() override { g_Settings = CSettings(); }

    // Twelve turns (or the whole game, if shorter) with every seat in the style.
    static CHistory PlayedTurns(int nStyle, unsigned nSeed)
    {
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
            g_Settings.SetStyle(p, nStyle);
        CGame game;
        std::srand(nSeed);
        CMove move;
        while (game.GetNumMoves() < 12 && game.ComputerTurn(game.GetCurrentPlayer(), move) == PLAYER_NONE) {
        }
        return game.GetHistory();
    }
};

TEST_F(OpponentModelTest, StylesAreRecognisedFromTheirTurns)
{
    const struct
    {
        int nStyle;
        int nModel;
    } cases[] = {
        {STYLE_SMART, COpponentModel::SMART},
        {STYLE_STUPID, COpponentModel::STUPID},
        {STYLE_RANDOM, COpponentModel::UNKNOWN},
    };
    for (const auto& c : cases)
        for (unsigned nSeed : {1u, 2u, 3u}) {
            const CHistory turns = PlayedTurns(c.nStyle, nSeed);
            COpponentModel model;
            model.Learn(turns);
            for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
                bool bMoved = false;
                for (const CMove& move : turns)
                    bMoved = bMoved || move.GetPlayer() == p;
                EXPECT_EQ(model.Get(p), bMoved ? c.nModel : COpponentModel::UNKNOWN)
                    << "style " << c.nStyle << " seed " << nSeed << " player " << p;
                EXPECT_EQ(model.HasMoved(p), bMoved)
                    << "style " << c.nStyle << " seed " << nSeed << " player " << p;
            }
        }
}

// Turns that do not replay from the start (a loaded game's, say) teach nothing from there on.
TEST_F(OpponentModelTest, LearningStopsAtATurnThatDoesNotFit)
{
    const CHistory played = PlayedTurns(STYLE_SMART, 1);
    ASSERT_GE(played.size(), 2u);
    CHistory turns;
    for (std::size_t i = 1; i < played.size(); ++i)
        turns.push_back(played[i]);
    COpponentModel model;
    model.Learn(turns);
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        EXPECT_EQ(model.Get(p), COpponentModel::UNKNOWN) << p;
        EXPECT_FALSE(model.HasMoved(p)) << p;
    }
}

}  // namespace
