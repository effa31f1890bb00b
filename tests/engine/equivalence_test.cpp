// The engine against the plain reference of the rules: identical turn lists, scores to the last
// bit and identical use of rand, on every position of the recorded games and on random boards.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "document/keldadoc.h"
#include "engine/random.h"
#include "engine/game.h"
#include "reference.h"
#include "tests/document/datafiles.h"

namespace {

constexpr const char* GAME_FILES[] = {"default.kld", "smart.kld",      "stupid.kld",  "random.kld",
                                      "mixed.kld",   "eliminated.kld", "midgame.kld", "long.kld"};

std::uint64_t Bits(double d) { return std::bit_cast<std::uint64_t>(d); }

// Order counts as well as content, because a choice is made by position in the list. A failed
// ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
void ExpectSameTurns(const std::vector<CMove>& engine, const std::vector<CMove>& reference)
{
    ASSERT_EQ(engine.size(), reference.size());
    for (std::size_t i = 0; i < engine.size(); ++i)
        ASSERT_TRUE(SameInEveryField(engine[i], reference[i])) << "turn " << i;
}

void ExpectSameHelpers(const CState& state, const CReference& reference)
{
    ASSERT_EQ(state.GetWinner(), reference.GetWinner());
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        ASSERT_EQ(state.GetMaxExposed(p), reference.GetMaxExposed(p)) << p;
        // All nine pairs are compared, including a player's chance when that same player is next.
        for (int q = PLAYER_RED; q <= PLAYER_BLUE; ++q)
            ASSERT_EQ(Bits(state.GetControlChance(q, p)), Bits(reference.GetControlChance(q, p)))
                << q << " " << p;
        for (int y = 0; y < MAX_WIDTH; ++y)
            for (int x = 0; x < MAX_WIDTH; ++x) {
                // The square of coordinates is larger than the board, so those that are no cell
                // are skipped.
                if (!IsValidCell(x, y))
                    continue;
                ASSERT_EQ(state.CanReach(x, y, p), reference.CanReach(x, y, p)) << x << "," << y;
                for (bool bForeign : {false, true})
                    ASSERT_EQ(state.CountNeighbours(x, y, p, bForeign),
                              reference.CountNeighbours(x, y, p, bForeign));
            }
    }
}

// Turn lists of every player; scores and choices of each style for the players given.
void ExpectSameAsReference(const CState& position, bool bAllPlayersScored)
{
    // The reference copies the cells, counts and player to move once. The engine state is copied
    // afresh for each player, since it keeps the generated turns inside itself.
    const CReference reference(position);
    ASSERT_NO_FATAL_FAILURE(ExpectSameHelpers(position, reference));
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        SCOPED_TRACE(testing::Message() << "player " << p);
        CState state(position);
        // The list with drops has to come last: the scoring and choosing below read the complete
        // turns this loop leaves in the state.
        for (bool bDrops : {false, true}) {
            state.GenerateMoves(p, bDrops);
            ASSERT_NO_FATAL_FAILURE(
                ExpectSameTurns(state.GetMoves(), reference.GenerateMoves(p, bDrops)));
        }
        if (!bAllPlayersScored && p != position.GetCurrentPlayer())
            continue;
        for (EStyle eStyle : {EStyle::Random, EStyle::Stupid, EStyle::Smart}) {
            const int nStyle = StyleNumber(eStyle);
            SCOPED_TRACE(testing::Message() << "style " << nStyle);
            const std::vector<CMove>& turns = state.GetMoves();
            std::vector<double> scores;
            // The Random style has no scores, so the vector stays empty; the reference's
            // ChooseMove does not read it for that style.
            if (eStyle != EStyle::Random)
                for (const CMove& move : turns) {
                    scores.push_back(reference.Evaluate(move, eStyle));
                    ASSERT_EQ(Bits(state.Evaluate(move, eStyle)), Bits(scores.back()))
                        << move.GetFrom().GetLabel() << "-" << move.GetTo().GetLabel() << " "
                        << move.GetDrop().GetLabel();
                }
            // Copied before ChooseMove runs on the same state, so that the reference chooses among
            // exactly the turns scored above, whatever becomes of the stored list.
            const std::vector<CMove> listed = turns;
            CMove chosen, expected;
            CRandom random(static_cast<unsigned>(nStyle));
            const bool bChosen = state.ChooseMove(p, eStyle, random, chosen);
            // One more draw from each generator after the choice shows whether both used the same
            // number of draws. Both start from the same seed, so an extra or missing draw on
            // either side would normally make the next values differ.
            const int nNextRand = random.Next();
            std::srand(static_cast<unsigned>(nStyle));
            ASSERT_EQ(bChosen, CReference::ChooseMove(eStyle, listed, scores, expected));
            ASSERT_TRUE(SameInEveryField(chosen, expected));
            ASSERT_EQ(nNextRand, std::rand());
        }
    }
}

TEST(Equivalence, EveryPositionOfTheRecordedGames)
{
    for (const char* pszFile : GAME_FILES) {
        CKeldaDoc doc;
        ASSERT_EQ(LoadFromBytes(doc, ReadDataFile(pszFile)), "");
        const CGame& recorded = *doc.GetGame();
        CGame replay;
        // The bound is inclusive so that the position after the last turn is compared too: a game
        // of n turns gives n + 1 positions, and the last has no turn left to play.
        for (int i = 0; i <= recorded.GetNumMoves(); ++i) {
            SCOPED_TRACE(testing::Message() << pszFile << " before turn " << i + 1);
            ASSERT_NO_FATAL_FAILURE(ExpectSameAsReference(replay.GetState(), false));
            if (i < recorded.GetNumMoves()) {
                // Playing a copy leaves the recorded game as it was loaded.
                CMove move = recorded.GetMove(i);
                replay.PlayTurn(move);
            }
        }
    }
}

// Boards no game would reach: crowded, sparse, lopsided, including players without pieces.
TEST(Equivalence, RandomBoards)
{
    std::mt19937 random(20240611);
    for (int nBoard = 0; nBoard < 60; ++nBoard) {
        SCOPED_TRACE(testing::Message() << "board " << nBoard);
        // The density climbs from 10 per cent on board 0 to 80 on board 7, then starts again at 10
        // on board 8.
        const int nDensity = 10 + nBoard % 8 * 10;  // per cent of cells holding a piece
        CState state;
        state.SetUp();
        for (int y = 0; y < MAX_WIDTH; ++y)
            for (int x = 0; x < MAX_WIDTH; ++x)
                if (IsValidCell(x, y)) {
                    const bool bPiece = static_cast<int>(random() % 100) < nDensity;
                    state.SetCell({x, y}, bPiece ? static_cast<int>(random() % 3) + 1 : 0);
                }
        // The reference takes its counts from the state instead of counting, so they must match
        // the new cells before it is built.
        state.Recount();
        CMove handOver;
        // A turn with neither slide nor drop only passes the move to its candidate. That gives the
        // board a random player to move, who matters because GetWinner settles level counts in
        // that player's favour.
        handOver.SetCandidate(static_cast<int>(random() % 3) + 1);
        state.Apply(handOver, false, false);
        ASSERT_NO_FATAL_FAILURE(ExpectSameAsReference(state, true));
    }
}

}  // namespace
