// The game: new games, computer turns, elimination and the record of a winning turn.
#include <gtest/gtest.h>

#include <algorithm>

#include "document/keldadoc.h"
#include "engine/game.h"
#include "positions.h"
#include "tests/document/datafiles.h"

namespace {

class GameTest : public ::testing::Test
{
protected:
    // The document's game, set to the position (no turns played yet).
    CGame& Load(const CState& state)
    {
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_EQ(LoadFromBytes(m_doc, PositionFile(state)), "");
        return *m_doc.GetGame();
    }

    CKeldaDoc m_doc;
};

TEST_F(GameTest, NewGame)
{
    CGame game;
    EXPECT_EQ(game.GetNumMoves(), 0);
    EXPECT_EQ(game.GetCurrentPlayer(), PLAYER_RED);
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        EXPECT_EQ(game.GetState().GetCount(p), 9);
}

TEST_F(GameTest, FirstComputerTurn)
{
    CGame game;
    CState start = game.GetState();
    start.GenerateMoves(PLAYER_RED, true);
    CMove move;
    EXPECT_EQ(game.ComputerTurn(PLAYER_RED, EStyle::Smart, move), PLAYER_NONE);
    ASSERT_EQ(game.GetNumMoves(), 1);
    const CMove recorded = game.GetMove(0);
    EXPECT_TRUE(SameInEveryField(recorded, move));
    EXPECT_TRUE(std::any_of(start.GetMoves().begin(), start.GetMoves().end(),
                            [&](const CMove& m) { return SameInEveryField(m, recorded); }));
    EXPECT_EQ(recorded.GetCaptures(), 2);
    EXPECT_EQ(game.GetCurrentPlayer(), PLAYER_GREEN);
}

TEST_F(GameTest, APlayerWithoutALegalTurnIsEliminated)
{
    // Green's only piece is walled in at the corner. Red has two or three pieces, Blue one to four;
    // on equal counts the eliminated player, still the player to move, wins.
    const struct
    {
        int nWall;        // the owner of the third wall piece on (1,1)
        int nBlueCorner;  // the content of (8,7) and (7,8)
        int nWinner;
    } cases[] = {{PLAYER_RED, 0, PLAYER_RED},
                 {PLAYER_BLUE, PLAYER_BLUE, PLAYER_BLUE},
                 {PLAYER_RED, PLAYER_BLUE, PLAYER_GREEN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nWinner);
        const CState position = MakePosition({{0, 0, PLAYER_GREEN},
                                              {1, 0, PLAYER_RED},
                                              {0, 1, PLAYER_RED},
                                              {1, 1, c.nWall},
                                              {8, 8, PLAYER_BLUE},
                                              {8, 7, c.nBlueCorner},
                                              {7, 8, c.nBlueCorner}},
                                             PLAYER_GREEN);
        CGame& game = Load(position);
        CMove move;
        EXPECT_EQ(game.ComputerTurn(PLAYER_GREEN, EStyle::Stupid, move), c.nWinner);
        EXPECT_EQ(game.GetNumMoves(), 0);
        EXPECT_EQ(move.GetPlayer(), PLAYER_NONE);
        EXPECT_EQ(game.GetState().GetCell(0, 0), 0);
        EXPECT_EQ(game.GetState().GetCount(PLAYER_GREEN), 0);
        EXPECT_EQ(game.GetState().GetCount(PLAYER_NONE), position.GetCount(PLAYER_NONE));
        EXPECT_EQ(game.GetCurrentPlayer(), PLAYER_GREEN);
    }
}

TEST_F(GameTest, AWinningTurnIsRecordedWithItsDropUnplayed)
{
    const CState position = LastGreenPiecePosition();
    CGame& game = Load(position);
    CMove move;
    EXPECT_EQ(game.ComputerTurn(PLAYER_RED, EStyle::Smart, move), PLAYER_RED);
    ASSERT_EQ(game.GetNumMoves(), 1);
    const CMove recorded = game.GetMove(0);
    EXPECT_TRUE(recorded.IsWinner());
    EXPECT_TRUE(recorded.GetDrop().IsSet());
    CState slideOnly(position);
    CMove slide = recorded;
    slideOnly.Apply(slide, true, false);
    EXPECT_TRUE(PositionBytes(slideOnly) == PositionBytes(game.GetState()));
}

TEST_F(GameTest, NewGameAfterALoadedGame)
{
    std::vector<std::uint8_t> file = ReadDataFile("midgame.kld");
    file[8] = 7;  // an unusual set-up value changes nothing
    ASSERT_EQ(LoadFromBytes(m_doc, file), "");
    ASSERT_EQ(SaveToBytes(m_doc)[8], 7);
    m_doc.GetGame()->NewGame();
    CState start;
    start.SetUp();
    EXPECT_EQ(m_doc.GetGame()->GetNumMoves(), 0);
    EXPECT_TRUE(PositionBytes(m_doc.GetGame()->GetState()) == PositionBytes(start));
}

}  // namespace
