// Turns as text: written as the move list names cells, read back and checked against the rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/game.h"
#include "engine/seats.h"
#include "engine/turntext.h"
#include "positions.h"

namespace {

// Checks the conversion between turns and their text in both directions, always against a
// position. Whole computer games supply turns that are formatted, looked up in the full list and
// parsed back; fixed positions then cover the slide that ends the game, the reasons for refusal
// and a finished game. Parsing reports failure through its return value and an error text, and
// fills in the turn only on success.
CState StartingPosition()
{
    CState state;
    state.SetUp();
    return state;
}

TEST(TurnText, EveryTurnIsListedOnceAndReadsBackAsItself)
{
    // Along whole games of computer turns, so that slides that end the game come up too.
    CGame game;
    // A fixed seed makes a failing turn come up again on the next run.
    game.GetRandom().Seed(3);
    const CSeats seats;
    for (int nGame = 0; nGame < 3; ++nGame, game.NewGame())
        while (game.GetState().GetWinner() == PLAYER_NONE) {
            // Turns are generated on a copy, so the game's own position stays as it was for
            // formatting, parsing and the computer's turn.
            CState state = game.GetState();
            std::vector<std::string> texts = ListTurns(state);
            state.GenerateMoves(state.GetCurrentPlayer(), true);
            for (const CMove& move : state.GetMoves()) {
                const std::string text = FormatTurn(game.GetState(), move);
                ASSERT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
                CMove turn;
                std::string error;
                ASSERT_TRUE(ParseTurn(game.GetState(), text, turn, error)) << text << ": " << error;
                EXPECT_TRUE(turn == move) << text;
                // A text of five characters, such as E2-E4, names no drop, so the drop can be
                // compared only for the longer ones, such as D2-D7 E7.
                EXPECT_TRUE(text.size() == 5 || turn.GetDrop() == move.GetDrop()) << text;
            }
            // Equal texts must stand side by side for adjacent_find to notice them.
            std::sort(texts.begin(), texts.end());
            EXPECT_EQ(std::adjacent_find(texts.begin(), texts.end()), texts.end());
            CMove move;
            // Plays one turn, which moves the inner loop on towards a winner.
            game.ComputerTurn(game.GetCurrentPlayer(), seats.GetStyle(game.GetCurrentPlayer()),
                              move);
        }
}

TEST(TurnText, SlideThatEndsTheGameIsWrittenAndReadWithoutDrop)
{
    const CState state = LastGreenPiecePosition();
    const std::vector<std::string> texts = ListTurns(state);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "E2-E4"), 1);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix. The trailing blank in it spares the bare slide counted above.
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(),
                             [](const std::string& t) { return t.rfind("E2-E4 ", 0) == 0; }));
    CMove turn;
    std::string error;
    ASSERT_TRUE(ParseTurn(state, "E2-E4", turn, error)) << error;
    EXPECT_EQ(turn.GetTo(), CCoord(3, 4));
    EXPECT_EQ(FormatTurn(state, turn), "E2-E4");
    EXPECT_FALSE(ParseTurn(state, "E2-E4 A1", turn, error));
    EXPECT_EQ(error, "That slide ends the game: it takes no drop.");
}

struct CRefusal
{
    const char* m_pszText;
    const char* m_pszError;
};

TEST(TurnText, RefusesWhatIsNotALegalTurnAndSaysWhy)
{
    constexpr const char* MALFORMED = "Not a turn of this board: write FROM-TO DROP, as D2-D7 F5.";
    // Each kind of refusal has its own message. C1 holds a Red piece, but no slide from it is
    // among the most capturing; D2 does have a legal slide, only to D7 and not to D6.
    const CRefusal cases[] = {
        {"", MALFORMED},
        {"D2D7 E7", MALFORMED},
        {"D2-D7 E7 F1", MALFORMED},
        {"d2-d7 e7", MALFORMED},
        {"D0-D7 E7", MALFORMED},
        {"A9-D7 E7", MALFORMED},  // row A has five cells
        {"D2-D7 J1", MALFORMED},
        {"D2-D7 E", MALFORMED},
        {"A3-A2 B3", "That is not your piece."},  // Green's piece, Red to move
        {"A1-A2 B3", "That is not your piece."},  // an empty cell
        {"C1-C2 B3", "Another piece captures more opponent's pieces than this one."},
        {"D2-D6 E7", "That is not a valid move."},
        {"D2-D7", "The turn needs the cell of its drop: FROM-TO DROP."},
        {"D2-D7 C1", "The bunny piece must be dropped at an empty point."},
        {"D2-D7 D7", "The bunny piece must be dropped at an empty point."},  // the landing cell
    };
    const CState state = StartingPosition();
    for (const CRefusal& c : cases) {
        CMove turn;
        // A marker, read back after the call to show that a refused text leaves the caller's turn
        // alone.
        turn.SetCaptures(5);
        std::string error;
        EXPECT_FALSE(ParseTurn(state, c.m_pszText, turn, error)) << c.m_pszText;
        EXPECT_EQ(error, c.m_pszError) << c.m_pszText;
        EXPECT_EQ(turn.GetCaptures(), 5) << c.m_pszText;
    }
    CMove turn;
    std::string error;
    EXPECT_TRUE(ParseTurn(state, "D2-D7 D2", turn, error))
        << "the start cell is empty after the slide";
    EXPECT_TRUE(ParseTurn(state, "  D2-D7   E7 ", turn, error)) << error;
    // The letter gives y and the digit x, counted from one: E7 is x = 6, y = 4. Extra blanks
    // around and between the parts do not matter.
    EXPECT_EQ(turn.GetDrop(), CCoord(6, 4));
}

TEST(TurnText, NoTurnIsLegalOnceTheGameIsOver)
{
    CState state = LastGreenPiecePosition();
    CMove turn;
    std::string error;
    ASSERT_TRUE(ParseTurn(state, "E2-E4", turn, error));
    // The slide wins, so the drop asked for here is not played. After that even a well-formed text
    // is refused, with the end of the game as the reason.
    state.Apply(turn, true, true);
    EXPECT_FALSE(ParseTurn(state, "E1-E2 A1", turn, error));
    EXPECT_EQ(error, "The game is over.");
}

}  // namespace
