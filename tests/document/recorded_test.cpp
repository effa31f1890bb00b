// The recorded games of tests/data: seeded self-play must reproduce them byte for byte, and every
// recorded history must be a sequence of legal turns leading to the stored position.
#include <gtest/gtest.h>

#include <algorithm>

#include "datafiles.h"
#include "document/keldadoc.h"
#include "engine/game.h"

namespace {

// A game recorded with `kelda-cli selfplay --seed SEED [--turns TURNS] --save FILE`; the styles
// are the ones stored in the file.
struct CRecordedGame
{
    const char* m_pszFile;
    unsigned m_nSeed;
    int m_nTurns;  // 0: played until there was a winner
};

constexpr CRecordedGame RECORDED_GAMES[] = {
    {"default.kld", 7, 0}, {"smart.kld", 191, 0},    {"stupid.kld", 150, 0}, {"random.kld", 47, 0},
    {"mixed.kld", 131, 0}, {"eliminated.kld", 8, 0}, {"midgame.kld", 7, 10},
};

// Every game file of tests/data, the seeded ones and the long hand-picked one.
constexpr const char* GAME_FILES[] = {"default.kld", "smart.kld",      "stupid.kld",  "random.kld",
                                      "mixed.kld",   "eliminated.kld", "midgame.kld", "long.kld"};

TEST(RecordedGames, SeededSelfPlayReproducesTheFile)
{
    for (const CRecordedGame& recorded : RECORDED_GAMES) {
        SCOPED_TRACE(recorded.m_pszFile);
        const std::vector<std::uint8_t> file = ReadDataFile(recorded.m_pszFile);
        CKeldaDoc doc;
        ASSERT_EQ(LoadFromBytes(doc, file), "");
        CGame& game = *doc.GetGame();
        game.NewGame();
        game.GetRandom().Seed(recorded.m_nSeed);
        CMove move;
        while (game.GetState().GetWinner() == PLAYER_NONE &&
               (recorded.m_nTurns == 0 || game.GetNumMoves() < recorded.m_nTurns)) {
            const int nPlayer = game.GetCurrentPlayer();
            game.ComputerTurn(nPlayer, doc.GetSeats().GetStyle(nPlayer), move);
        }
        EXPECT_TRUE(SaveToBytes(doc) == file);
    }
}

TEST(RecordedGames, HistoryIsLegalAndLeadsToThePosition)
{
    for (const char* pszFile : GAME_FILES) {
        SCOPED_TRACE(pszFile);
        CKeldaDoc doc;
        ASSERT_EQ(LoadFromBytes(doc, ReadDataFile(pszFile)), "");
        const CGame& recorded = *doc.GetGame();
        CGame replay;
        for (int i = 0; i < recorded.GetNumMoves(); ++i) {
            CMove move = recorded.GetMove(i);
            ASSERT_EQ(move.GetPlayer(), replay.GetCurrentPlayer()) << "turn " << i + 1;
            CState state = replay.GetState();
            state.GenerateMoves(move.GetPlayer(), true);
            const auto& legal = state.GetMoves();
            const bool bGenerated =
                std::any_of(legal.begin(), legal.end(),
                            [&move](const CMove& m) { return SameInEveryField(m, move); });
            ASSERT_TRUE(bGenerated) << "turn " << i + 1;
            replay.PlayTurn(move);
        }
        // A player without a legal turn is eliminated, which leaves no record in the history.
        CState expected = replay.GetState();
        if (expected.GetWinner() == PLAYER_NONE && recorded.GetState().GetWinner() != PLAYER_NONE) {
            ASSERT_EQ(expected.GenerateMoves(expected.GetCurrentPlayer(), false), 0);
            expected.Eliminate(expected.GetCurrentPlayer());
        }
        EXPECT_TRUE(PositionBytes(expected) == PositionBytes(recorded.GetState()));
    }
}

}  // namespace
