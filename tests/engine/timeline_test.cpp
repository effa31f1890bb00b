// The game's past on the recorded games: the position after every turn, Undo back to the start and
// Redo to the end, what Undo takes back when people play, and loaded turns that do not lead to the
// loaded position.
#include <gtest/gtest.h>

#include "document/keldadoc.h"
#include "engine/game.h"
#include "engine/seats.h"
#include "engine/timeline.h"
#include "tests/document/datafiles.h"
#include "tests/replay.h"

namespace {

constexpr const char* GAME_FILES[] = {"default.kld", "smart.kld",      "stupid.kld",  "random.kld",
                                      "mixed.kld",   "eliminated.kld", "midgame.kld", "long.kld"};

bool SameHistory(const CGame& a, const CGame& b)
{
    if (a.GetNumMoves() != b.GetNumMoves())
        return false;
    for (int i = 0; i < a.GetNumMoves(); ++i)
        if (!SameInEveryField(a.GetMove(i), b.GetMove(i)))
            return false;
    return true;
}

class TimelineTest : public ::testing::Test
{
protected:
    CGame& Load(const std::vector<std::uint8_t>& file)
    {
        EXPECT_EQ(LoadFromBytes(m_doc, file), "");
        m_timeline.Reset(*m_doc.GetGame());
        return *m_doc.GetGame();
    }

    CKeldaDoc m_doc;
    CTimeline m_timeline;
};

TEST_F(TimelineTest, EveryTurnOfARecordedGameHasItsReplayedPosition)
{
    for (const char* pszFile : GAME_FILES) {
        SCOPED_TRACE(pszFile);
        const CGame& game = Load(ReadDataFile(pszFile));
        EXPECT_EQ(m_timeline.GetFirstTurn(), 0);
        for (int n = 0; n <= game.GetNumMoves(); ++n)
            ASSERT_TRUE(PositionBytes(m_timeline.PositionAfter(game, n)) ==
                        PositionBytes(ReplayTurns(game, n)))
                << "after turn " << n;
    }
}

TEST_F(TimelineTest, UndoToTheStartAndRedoToTheEndRestoreTheGame)
{
    for (const char* pszFile : GAME_FILES) {
        SCOPED_TRACE(pszFile);
        CGame& game = Load(ReadDataFile(pszFile));
        const CGame recorded = game;
        // The last turn's own result: a player eliminated after it is not part of the history.
        const CState last = ReplayTurns(recorded, recorded.GetNumMoves());
        CState start;
        start.SetUp();

        while (m_timeline.CanUndo(game, m_doc.GetSeats()))
            m_timeline.Undo(game, m_timeline.CountUndo(game, m_doc.GetSeats()));
        EXPECT_EQ(game.GetNumMoves(), 0);
        EXPECT_TRUE(PositionBytes(game.GetState()) == PositionBytes(start));
        while (m_timeline.CanRedo(game))
            m_timeline.Redo(game);
        EXPECT_TRUE(SameHistory(game, recorded));
        EXPECT_TRUE(PositionBytes(game.GetState()) == PositionBytes(last));
    }
}

TEST_F(TimelineTest, ANewTurnAfterUndoClearsRedo)
{
    CGame& game = Load(ReadDataFile("smart.kld"));
    const int nTurns = game.GetNumMoves();
    m_timeline.Undo(game, 1);
    m_timeline.Undo(game, 1);
    ASSERT_TRUE(m_timeline.CanRedo(game));
    CMove played;
    game.ComputerTurn(game.GetCurrentPlayer(), EStyle::Smart, played);
    EXPECT_FALSE(m_timeline.CanRedo(game));
    EXPECT_EQ(m_timeline.Redo(game), 0);
    EXPECT_EQ(game.GetNumMoves(), nTurns - 1);

    // Taking the new turn back offers that turn again, and nothing of what went before.
    m_timeline.Undo(game, 1);
    EXPECT_EQ(m_timeline.Redo(game), 1);
    EXPECT_TRUE(SameInEveryField(game.GetMove(nTurns - 2), played));
    EXPECT_FALSE(m_timeline.CanRedo(game));
}

TEST_F(TimelineTest, UndoWithAPersonGoesBackToTheirLastTurn)
{
    // The ten turns of default.kld are played by Red, Green, Red, Green, Blue, Red, Blue, Red,
    // Blue and Red. A seat is Smart's, a person's (Y) or an outside engine's (E), whose style is
    // "You" but who is no person.
    const struct
    {
        const char* pszWhat;
        const char* pszSeats;  // Red, Green and Blue
        int nFrom;             // turns in the game when Undo is chosen
        int nTakenBack;
    } cases[] = {
        {"no person", "SSS", 10, 1},
        {"Red, who moved last", "YSS", 10, 1},
        {"Blue", "SSY", 10, 2},
        {"Green", "SYS", 10, 7},
        {"Green and Blue", "SYY", 10, 2},
        {"Blue, before Blue's first turn", "SSY", 4, 4},
        {"Green, with Blue an outside engine", "SYE", 10, 7},
        {"only outside engines", "EES", 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        CGame& game = Load(ReadDataFile("default.kld"));
        m_timeline.Undo(game, game.GetNumMoves() - c.nFrom);
        CSeats seats;
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
            seats.SetStyle(p, c.pszSeats[p - 1] == 'Y' ? EStyle::You : EStyle::Smart);
            if (c.pszSeats[p - 1] == 'E')
                seats.SetOutsideEngine(p, "bot", "python3 bot.py");
        }
        EXPECT_EQ(m_timeline.CountUndo(game, seats), c.nTakenBack);
        m_timeline.Undo(game, m_timeline.CountUndo(game, seats));
        EXPECT_EQ(game.GetNumMoves(), c.nFrom - c.nTakenBack);
        EXPECT_TRUE(PositionBytes(game.GetState()) ==
                    PositionBytes(ReplayTurns(game, game.GetNumMoves())));
    }
}

TEST_F(TimelineTest, AGameSavedAfterUndoLoadsAndReplays)
{
    CGame& game = Load(ReadDataFile("mixed.kld"));
    const CGame recorded = game;
    m_timeline.Undo(game, 3);
    const std::vector<std::uint8_t> saved = SaveToBytes(m_doc);
    EXPECT_EQ(saved.size(), std::size_t(372 + 44 * (recorded.GetNumMoves() - 3)));

    CKeldaDoc reopened;
    ASSERT_EQ(LoadFromBytes(reopened, saved), "");
    CTimeline timeline;
    timeline.Reset(*reopened.GetGame());
    EXPECT_EQ(timeline.GetFirstTurn(), 0);
    const CGame& loaded = *reopened.GetGame();
    EXPECT_TRUE(SameHistory(loaded, game));
    EXPECT_TRUE(PositionBytes(loaded.GetState()) ==
                PositionBytes(ReplayTurns(recorded, loaded.GetNumMoves())));
}

// midgame.kld with one value of a turn record changed; the loader accepts each of them.
TEST_F(TimelineTest, TurnsThatDoNotLeadToTheLoadedPositionAreOutOfReach)
{
    const struct
    {
        const char* pszWhat;
        int nTurn;  // 1-based
        int nField;  // player, candidate, bunny, captures, winner, from x, from y, to x, to y, drop x, drop y
        int nValue;
    } cases[] = {
        {"a drop on another empty cell", 1, 9, 4},
        {"no drop", 3, 9, -1},
        {"a turn by a player not to move", 2, 0, PLAYER_BLUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        std::vector<std::uint8_t> file = ReadDataFile("midgame.kld");
        const std::size_t nOffset = 28 + 44 * (c.nTurn - 1) + 4 * c.nField;
        for (int i = 0; i < 4; ++i)
            file[nOffset + i] =
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(c.nValue) >> (8 * i));
        // A drop cell is given as (value, value).
        if (c.nField == 9)
            std::copy(file.begin() + nOffset, file.begin() + nOffset + 4,
                      file.begin() + nOffset + 4);
        CGame& game = Load(file);
        const CState loaded = game.GetState();
        const int nLoaded = game.GetNumMoves();

        EXPECT_EQ(m_timeline.GetFirstTurn(), nLoaded);
        CSeats seats;
        EXPECT_FALSE(m_timeline.CanUndo(game, seats));
        EXPECT_TRUE(PositionBytes(m_timeline.PositionAfter(game, 0)) == PositionBytes(loaded));

        // A turn played after loading can be taken back, to the loaded position and no further,
        // even for a person who has not moved since.
        seats.SetStyle(PLAYER_RED, EStyle::You);
        CMove move;
        game.ComputerTurn(game.GetCurrentPlayer(), EStyle::Smart, move);
        EXPECT_EQ(m_timeline.CountUndo(game, seats), 1);
        m_timeline.Undo(game, m_timeline.CountUndo(game, seats));
        EXPECT_EQ(game.GetNumMoves(), nLoaded);
        EXPECT_TRUE(PositionBytes(game.GetState()) == PositionBytes(loaded));
        EXPECT_FALSE(m_timeline.CanUndo(game, seats));
    }
}

}  // namespace
