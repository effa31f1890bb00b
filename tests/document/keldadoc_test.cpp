// The saved-game document: the byte layout, round trips through bytes and files, and the refusal
// of broken files with the game in play left exactly as it was.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

#include "datafiles.h"
#include "engine/archive.h"
#include "document/keldadoc.h"
#include "engine/game.h"
#include "document/savedgame.h"
#include "tests/succeeded.h"

namespace {

// Reads through CArchive, so the tests take numbers in the byte order the document itself uses.
// Four bytes must remain from nOffset on, as subspan does not check.
std::int32_t ValueAt(const std::vector<std::uint8_t>& data, std::size_t nOffset)
{
    CArchive ar(std::span<const std::uint8_t>(data).subspan(nOffset, 4));
    return ar.Read();
}

// Writes over four bytes in place and leaves the length as it is; all four must be there already.
void SetValueAt(std::vector<std::uint8_t>& data, std::size_t nOffset, std::int32_t nValue)
{
    CArchive ar;
    ar.Write(nValue);
    std::copy(ar.Buffer().begin(), ar.Buffer().end(), data.begin() + static_cast<long>(nOffset));
}

class KeldaDocTest : public ::testing::Test
{};

// 372 is 28 bytes of settings and turn count, 4 for the player to move, 4 x 81 = 324 for the cells
// and 16 for the four counts.
TEST_F(KeldaDocTest, NewGameIs372Bytes)
{
    CKeldaDoc doc;
    const std::vector<std::uint8_t> data = SaveToBytes(doc);
    ASSERT_EQ(data.size(), 372u);
    // Among these are board size 5 and grid width 9, then from offset 12 the styles of Red, Green
    // and Blue (0, 2, 3), a turn count of 0, and player 1 to move.
    const std::int32_t leading[] = {5, 9, 3, 0, 2, 3, 0, 1};
    for (std::size_t i = 0; i < std::size(leading); ++i)
        EXPECT_EQ(ValueAt(data, 4 * i), leading[i]) << i;
    // Cells follow row by row from offset 32, cell (x, y) at 32 + 4 * (9y + x): (0, 4) is at 176
    // and (8, 8) at 352, the last before the counts.
    EXPECT_EQ(ValueAt(data, 32 + 4 * (4 * 9 + 0)), PLAYER_RED);    // (0, 4)
    EXPECT_EQ(ValueAt(data, 32 + 4 * (0 * 9 + 4)), PLAYER_GREEN);  // (4, 0)
    EXPECT_EQ(ValueAt(data, 32 + 4 * (8 * 9 + 8)), PLAYER_BLUE);   // (8, 8)
    // Empty cells first, then the pieces of Red, Green and Blue: 34 + 3 x 9 = 61, the cells of the
    // board. The other 20 of the grid's 81 are not counted.
    const std::int32_t counts[] = {34, 9, 9, 9};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(ValueAt(data, 356 + 4 * i), counts[i]);
}

// A turn adds one record of eleven numbers, 372 + 44 = 416, ahead of the position, so the player
// to move shifts from offset 28 to 72.
TEST_F(KeldaDocTest, OneTurnIs416Bytes)
{
    CKeldaDoc doc;
    CMove move;
    doc.GetGame()->ComputerTurn(PLAYER_RED, EStyle::Smart, move);
    const std::vector<std::uint8_t> data = SaveToBytes(doc);
    ASSERT_EQ(data.size(), 416u);
    // From offset 28 the record holds mover, candidate, bunny and captures, so the 2 at offset 40
    // is the number of pieces captured.
    EXPECT_EQ(ValueAt(data, 24), 1);
    EXPECT_EQ(ValueAt(data, 28), PLAYER_RED);
    EXPECT_EQ(ValueAt(data, 32), PLAYER_GREEN);
    EXPECT_EQ(ValueAt(data, 36), PLAYER_BLUE);
    EXPECT_EQ(ValueAt(data, 40), 2);
    EXPECT_EQ(ValueAt(data, 72), PLAYER_GREEN);  // to move next
}

TEST_F(KeldaDocTest, LoadingRestoresEverythingSaved)
{
    CKeldaDoc saved;
    ASSERT_EQ(LoadFromBytes(saved, ReadDataFile("mixed.kld")), "");
    const std::vector<std::uint8_t> data = SaveToBytes(saved);
    EXPECT_TRUE(data == ReadDataFile("mixed.kld"));

    // Into a document whose game and seats are elsewhere, one of them an outside engine.
    CKeldaDoc other;
    CSeats seats;
    // Set so that a loader which kept the old seats would be caught: the seats from the file must
    // replace the engine too.
    seats.SetOutsideEngine(PLAYER_BLUE, "bot", "python3 bot.py");
    other.SetSeats(seats);
    CMove move;
    other.GetGame()->ComputerTurn(PLAYER_RED, EStyle::Smart, move);
    ASSERT_EQ(LoadFromBytes(other, data), "");
    EXPECT_TRUE(other.GetSeats() == saved.GetSeats());
    EXPECT_FALSE(other.GetSeats().HasOutsideEngine(PLAYER_BLUE));
    const CGame& a = *saved.GetGame();
    const CGame& b = *other.GetGame();
    ASSERT_EQ(b.GetNumMoves(), a.GetNumMoves());
    for (int i = 0; i < a.GetNumMoves(); ++i)
        EXPECT_TRUE(SameInEveryField(b.GetMove(i), a.GetMove(i))) << i;
    EXPECT_TRUE(PositionBytes(b.GetState()) == PositionBytes(a.GetState()));
    EXPECT_EQ(b.GetState().GetWinner(), a.GetState().GetWinner());
    // Without this, two games that both lack a winner would pass the line above and prove little.
    EXPECT_NE(a.GetState().GetWinner(), PLAYER_NONE);
}

// Every file the program writes loads again, an eliminated game with its low empty count too.
TEST_F(KeldaDocTest, EveryRecordedGameLoads)
{
    for (const char* pszFile : {"default.kld", "smart.kld", "stupid.kld", "random.kld", "mixed.kld",
                                "eliminated.kld", "midgame.kld", "long.kld"}) {
        CKeldaDoc doc;
        const std::vector<std::uint8_t> data = ReadDataFile(pszFile);
        EXPECT_EQ(LoadFromBytes(doc, data), "") << pszFile;
        EXPECT_TRUE(SaveToBytes(doc) == data) << pszFile;
    }
    CKeldaDoc doc;
    ASSERT_EQ(LoadFromBytes(doc, ReadDataFile("eliminated.kld")), "");
    const CState& state = doc.GetGame()->GetState();
    int nEmpty = 0;
    for (int y = 0; y < MAX_WIDTH; ++y)
        for (int x = 0; x < MAX_WIDTH; ++x)
            nEmpty += IsValidCell(x, y) && state.GetCell(x, y) == 0 ? 1 : 0;
    // The stored count is lower than the cells found empty, and the loader must take it here,
    // though it refuses a count one too low in midgame.kld.
    EXPECT_LT(state.GetCount(PLAYER_NONE), nEmpty);
}

// An Expert seat is saved as style 4 and loads as it was.
TEST_F(KeldaDocTest, ExpertSeatLoads)
{
    std::vector<std::uint8_t> data = ReadDataFile("midgame.kld");
    // Offset 16 is Green's style, the second of the three from offset 12, so the check below asks
    // for Green.
    SetValueAt(data, 16, StyleNumber(EStyle::Expert));
    CKeldaDoc doc;
    ASSERT_EQ(LoadFromBytes(doc, data), "");
    EXPECT_EQ(doc.GetSeats().GetStyle(PLAYER_GREEN), EStyle::Expert);
    EXPECT_TRUE(SaveToBytes(doc) == data);
}

// A copy of midgame.kld (10 turns, Blue to move) with one thing wrong.
struct CBrokenFile
{
    const char* m_pszWhat;
    std::function<void(std::vector<std::uint8_t>&)> m_break;
    const char* m_pszMessage;  // part of the loader's message
};

constexpr std::size_t TURNS = 28;               // the first turn record
// Each record takes 44 bytes, so this is 28 + 440 = 468; it and the offsets built on it hold only
// for a file of ten turns.
constexpr std::size_t POSITION = 28 + 44 * 10;  // the player to move
constexpr std::size_t CELLS = POSITION + 4;
// 472 + 324 = 796; the four counts from here end the file at 812 bytes.
constexpr std::size_t COUNTS = CELLS + 4 * 81;

// Rows follow one another, nine cells each: (4, 4) is cell 40 and lies at 472 + 160 = 632.
std::size_t CellOffset(int x, int y) { return CELLS + 4 * static_cast<std::size_t>(y * 9 + x); }

// The function returned holds copies of the offset and the value, so the table can keep it after
// this call ends.
auto SetValue(std::size_t nOffset, std::int32_t nValue)
{
    return [=](std::vector<std::uint8_t>& data) { SetValueAt(data, nOffset, nValue); };
}

auto AddToValue(std::size_t nOffset, std::int32_t nDelta)
{
    return [=](std::vector<std::uint8_t>& data) {
        SetValueAt(data, nOffset, ValueAt(data, nOffset) + nDelta);
    };
}

// The messages count turns from 1: TURNS + 2 * 44 + 4 is the candidate in the third record, "Turn
// 3". Within a record the offsets are mover 0, candidate 4, bunny 8, captures 12, winner flag 16,
// start 20 and 24, landing 28 and 32, drop 36 and 40. Cell (8, 0) lies in the grid but off the
// board. A drop with one coordinate of -1 is refused, though -1 in both is accepted as unset.
// Cutting to 27 bytes takes the last byte of the turn count.
const CBrokenFile BROKEN_FILES[] = {
    {"empty", [](auto& data) { data.clear(); }, "too short"},
    {"no turn count", [](auto& data) { data.resize(27); }, "too short"},
    {"one byte short", [](auto& data) { data.pop_back(); },
     "shorter than a saved game of 10 turns"},
    {"one byte long", [](auto& data) { data.push_back(0); },
     "longer than a saved game of 10 turns"},
    {"a turn missing", [](auto& data) { data.resize(data.size() - 44); }, "shorter"},
    {"turn count too high", SetValue(24, 11), "shorter than a saved game of 11 turns"},
    {"turn count huge", SetValue(24, INT_MAX), "shorter"},
    {"turn count negative", SetValue(24, -1), "negative number of turns (-1)"},
    {"board size 4", SetValue(0, 4), "board size is 4"},
    {"board size 6", SetValue(0, 6), "board size is 6"},
    {"grid width 8", SetValue(4, 8), "grid width is 8"},
    {"grid width 10", SetValue(4, 10), "grid width is 10"},
    {"Red style -1", SetValue(12, -1), "style of Red is -1"},
    {"Green style 5", SetValue(16, 5), "style of Green is 5"},
    {"Blue style 9", SetValue(20, 9), "style of Blue is 9"},
    {"mover 0", SetValue(TURNS, 0), "Turn 1 names player 0 as its mover"},
    {"candidate 4", SetValue(TURNS + 2 * 44 + 4, 4), "Turn 3 names player 4 as its candidate"},
    {"bunny -1", SetValue(TURNS + 9 * 44 + 8, -1), "Turn 10 names player -1 as its bunny"},
    {"start off the board", SetValue(TURNS + 24, 8), "Turn 1 has its start cell at"},
    {"landing off the grid", SetValue(TURNS + 28, 9), "landing cell at (9,"},
    {"drop half unset", SetValue(TURNS + 36, -1), "drop cell at (-1,"},
    {"drop far off", SetValue(TURNS + 40, 1000000), "drop cell at"},
    {"captures INT_MIN", SetValue(TURNS + 12, INT_MIN), "Turn 1 captures -2147483648 pieces"},
    {"captures 7", SetValue(TURNS + 5 * 44 + 12, 7), "Turn 6 captures 7 pieces"},
    {"winner flag 7", SetValue(TURNS + 16, 7), "Turn 1 has the winner flag 7"},
    {"winner flag -1", SetValue(TURNS + 9 * 44 + 16, -1), "Turn 10 has the winner flag -1"},
    {"player to move 0", SetValue(POSITION, 0), "player to move is 0"},
    {"player to move 4", SetValue(POSITION, 4), "player to move is 4"},
    {"cell holds 4", SetValue(CellOffset(4, 4), 4), "Cell (4, 4) holds 4"},
    {"cell holds -1", SetValue(CellOffset(0, 0), -1), "Cell (0, 0) holds -1"},
    {"piece off the board", SetValue(CellOffset(8, 0), 1), "Cell (8, 0) is off the board"},
    {"Red count too high", AddToValue(COUNTS + 4, 1), "count of Red pieces"},
    {"Blue count too low", AddToValue(COUNTS + 12, -1), "count of Blue pieces"},
    {"empty count too high", AddToValue(COUNTS, 1), "count of empty cells"},
    {"empty count too low", AddToValue(COUNTS, -1), "count of empty cells"},
};

TEST_F(KeldaDocTest, BrokenFilesAreRefusedAndChangeNothing)
{
    // The game in play: a finished game, different settings from the broken files'.
    CKeldaDoc doc;
    ASSERT_EQ(LoadFromBytes(doc, ReadDataFile("mixed.kld")), "");
    CSeats seats = doc.GetSeats();
    // A successful load drops an outside engine, so seats that are still equal after a refusal
    // show that the broken file did not reach them.
    seats.SetOutsideEngine(PLAYER_RED, "bot", "python3 bot.py");
    doc.SetSeats(seats);
    const std::vector<std::uint8_t> before = SaveToBytes(doc);
    const std::vector<std::uint8_t> good = ReadDataFile("midgame.kld");
    // The offsets in the table fit a file of ten turns, 796 + 16 = 812 bytes; with a midgame.kld
    // of another length they would break the wrong fields.
    ASSERT_EQ(good.size(), COUNTS + 16);

    for (const CBrokenFile& broken : BROKEN_FILES) {
        SCOPED_TRACE(broken.m_pszWhat);
        std::vector<std::uint8_t> data = good;
        broken.m_break(data);
        // One document serves all the cases, so damage done by one refusal would show in the next
        // as well.
        const std::string error = LoadFromBytes(doc, data);
        EXPECT_NE(error.find(broken.m_pszMessage), std::string::npos) << error;
        EXPECT_TRUE(SaveToBytes(doc) == before);
        EXPECT_TRUE(doc.GetSeats() == seats);
    }
}

// Records at the edges of what the loader accepts, each written over turn 1: loading and saving
// give back every byte, so nothing of a turn is lost in the history's compact form.
TEST_F(KeldaDocTest, EveryAcceptedRecordSavesBackUnchanged)
{
    // Eleven numbers in file order: mover, candidate, bunny, captures, winner flag, then x and y
    // of the start, the landing and the drop. The rows cover captures from 0 to 6, both values of
    // the flag, corners such as (0, 0) and (8, 8), and cells unset as -1, -1. The first row has no
    // cell set at all and must load too.
    const std::int32_t records[][11] = {
        {1, 1, 1, 0, 0, -1, -1, -1, -1, -1, -1}, {3, 3, 3, 6, 1, 0, 0, 8, 8, 4, 0},
        {1, 3, 2, 6, 0, 0, 4, 4, 8, 8, 4},       {3, 1, 3, 0, 1, 8, 8, 0, 0, -1, -1},
        {2, 2, 1, 3, 1, -1, -1, 4, 0, 0, 4},     {3, 2, 1, 1, 0, 4, 8, -1, -1, 0, 0},
    };
    for (const auto& record : records) {
        // Tells the rows apart by mover and captures: the second, mover 3 with 6 captures, is 63.
        SCOPED_TRACE(record[0] + 10 * record[3]);
        std::vector<std::uint8_t> data = ReadDataFile("midgame.kld");
        for (std::size_t i = 0; i < std::size(record); ++i)
            SetValueAt(data, TURNS + 4 * i, record[i]);
        CKeldaDoc doc;
        ASSERT_EQ(LoadFromBytes(doc, data), "");
        EXPECT_TRUE(SaveToBytes(doc) == data);
    }
}

class KeldaDocFiles : public KeldaDocTest
{
protected:
    // GoogleTest makes a new fixture for each test, so each has a folder of its own.
    CTempDir m_dir;
};

TEST_F(KeldaDocFiles, SaveAndOpen)
{
    CKeldaDoc doc;
    ASSERT_EQ(LoadFromBytes(doc, ReadDataFile("smart.kld")), "");
    const std::string path = m_dir.Path("game.kld");
    std::string error;
    ASSERT_TRUE(Succeeded(doc.OnSaveDocument(path), error)) << error;
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(doc.GetTitle(), "game.kld");
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    CKeldaDoc opened;
    EXPECT_EQ(opened.GetTitle(), "Untitled");
    // Set so that the check after opening can show that a load clears it.
    opened.SetModifiedFlag();
    ASSERT_TRUE(Succeeded(opened.OnOpenDocument(path), error)) << error;
    EXPECT_FALSE(opened.IsModified());
    EXPECT_EQ(opened.GetPathName(), path);
    EXPECT_TRUE(SaveToBytes(opened) == ReadDataFile("smart.kld"));
}

TEST_F(KeldaDocFiles, FailuresSayWhatWentWrong)
{
    CKeldaDoc doc;
    const std::vector<std::uint8_t> before = SaveToBytes(doc);
    std::string error;
    const std::string missing = m_dir.Path("no-such-folder/game.kld");
    EXPECT_FALSE(Succeeded(doc.OnSaveDocument(missing), error));
    EXPECT_NE(error.find("Cannot save"), std::string::npos) << error;
    // A save that failed must not give the document the path.
    EXPECT_TRUE(doc.GetPathName().empty());

    EXPECT_FALSE(Succeeded(doc.OnOpenDocument(m_dir.Path("absent.kld")), error));
    EXPECT_NE(error.find("Cannot open"), std::string::npos) << error;
    EXPECT_FALSE(Succeeded(doc.OnOpenDocument(m_dir.GetPath().string()), error));
    EXPECT_NE(error.find("Cannot read"), std::string::npos) << error;
    EXPECT_NE(error.find("it is a folder"), std::string::npos) << error;
    // Neither a pipe without a writer nor a device is read, and neither makes opening wait.
    const std::string pipe = m_dir.Path("pipe.kld");
    // Opening a pipe to read normally waits until someone opens it to write, and /dev/zero has no
    // end, so a loader that did not look at the kind of file first would hang here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, std::string("/dev/zero")}) {
        EXPECT_FALSE(Succeeded(doc.OnOpenDocument(path), error));
        EXPECT_NE(error.find("is a device or pipe, not a file"), std::string::npos) << error;
    }

    // A huge file of another kind is refused without being read into memory whole.
    const std::string huge = m_dir.Path("huge.kld");
    std::fclose(std::fopen(huge.c_str(), "wb"));
    // One MiB above the 64 MiB limit that GamesOfManyPiecesOpen tests exactly.
    std::filesystem::resize_file(huge, std::uintmax_t{65} << 20);
    EXPECT_FALSE(Succeeded(doc.OnOpenDocument(huge), error));
    EXPECT_NE(error.find("larger than any saved game"), std::string::npos) << error;

    const std::string truncated = m_dir.Path("truncated.kld");
    {
        CKeldaDoc source;
        ASSERT_EQ(LoadFromBytes(source, ReadDataFile("midgame.kld")), "");
        ASSERT_TRUE(Succeeded(source.OnSaveDocument(truncated), error));
        // The whole game is 812 bytes. At 500 the turn count is still there, so the message says
        // the file is shorter than ten turns need, not that it is too short to hold a count.
        std::filesystem::resize_file(truncated, 500);
    }
    EXPECT_FALSE(Succeeded(doc.OnOpenDocument(truncated), error));
    EXPECT_NE(error.find("is not a Kelda game"), std::string::npos) << error;
    EXPECT_NE(error.find("shorter"), std::string::npos) << error;
    EXPECT_TRUE(doc.GetPathName().empty());
    EXPECT_TRUE(SaveToBytes(doc) == before);
}

// The same broken files, opened from disk, where the loader reads them a piece at a time.
TEST_F(KeldaDocFiles, BrokenFilesOnDiskAreRefusedTheSameWay)
{
    CKeldaDoc doc;
    ASSERT_EQ(LoadFromBytes(doc, ReadDataFile("mixed.kld")), "");
    CSeats seats = doc.GetSeats();
    seats.SetOutsideEngine(PLAYER_RED, "bot", "python3 bot.py");
    doc.SetSeats(seats);
    const std::vector<std::uint8_t> before = SaveToBytes(doc);
    const std::string path = m_dir.Path("broken.kld");
    for (const CBrokenFile& broken : BROKEN_FILES) {
        SCOPED_TRACE(broken.m_pszWhat);
        std::vector<std::uint8_t> data = ReadDataFile("midgame.kld");
        broken.m_break(data);
        // WriteBytes empties the file first, so nothing of a longer case before stays behind.
        ASSERT_TRUE(WriteBytes(path, data));
        std::string error;
        EXPECT_FALSE(Succeeded(doc.OnOpenDocument(path), error));
        EXPECT_NE(error.find("is not a Kelda game that can be loaded."), std::string::npos)
            << error;
        EXPECT_NE(error.find(broken.m_pszMessage), std::string::npos) << error;
        EXPECT_TRUE(SaveToBytes(doc) == before);
        EXPECT_TRUE(doc.GetSeats() == seats);
    }
}

// A saved game of nMoves turns: midgame.kld's ten turns over and over, and its position.
std::vector<std::uint8_t> RepeatedGame(std::int32_t nMoves)
{
    const std::vector<std::uint8_t> game = ReadDataFile("midgame.kld");
    // Takes the settings and the turn count; the count is then set to nMoves.
    std::vector<std::uint8_t> data(game.begin(), game.begin() + TURNS);
    SetValueAt(data, 24, nMoves);
    data.reserve(static_cast<std::size_t>(SavedGameSize(nMoves)));
    for (std::int32_t i = 0; i < nMoves; ++i) {
        const auto record = game.begin() + static_cast<long>(TURNS + 44 * (i % 10));
        data.insert(data.end(), record, record + 44);
    }
    // From the player to move to the end of the file: the position stays that of midgame.kld
    // however many turns come before it.
    data.insert(data.end(), game.begin() + POSITION, game.end());
    return data;
}

// Games that span many of the pieces the loader reads, up to the largest it accepts (64 MiB)
// and one turn past it.
TEST_F(KeldaDocFiles, GamesOfManyPiecesOpen)
{
    // The limit less a game without turns, divided into records of 44 bytes: (67108864 - 372) / 44
    // = 1525193 with no remainder. So the largest game meets the limit exactly, which the
    // assertion below confirms.
    constexpr auto LARGEST =
        static_cast<std::int32_t>(((std::int64_t{64} << 20) - SavedGameSize(0)) / 44);
    ASSERT_EQ(SavedGameSize(LARGEST), std::int64_t{64} << 20);
    const std::string path = m_dir.Path("long.kld");
    std::string error;
    {
        const std::vector<std::uint8_t> data = RepeatedGame(LARGEST);
        ASSERT_TRUE(WriteBytes(path, data));
        CKeldaDoc doc;
        ASSERT_TRUE(Succeeded(doc.OnOpenDocument(path), error)) << error;
        EXPECT_EQ(doc.GetGame()->GetNumMoves(), LARGEST);
        EXPECT_TRUE(SaveToBytes(doc) == data);
    }

    CKeldaDoc doc;
    const std::vector<std::uint8_t> before = SaveToBytes(doc);
    // This is 44 bytes over the limit, the smallest excess that whole turns allow.
    ASSERT_TRUE(WriteBytes(path, RepeatedGame(LARGEST + 1)));
    EXPECT_FALSE(Succeeded(doc.OnOpenDocument(path), error));
    EXPECT_NE(error.find("larger than any saved game"), std::string::npos) << error;

    // A broken turn well past the first piece.
    std::vector<std::uint8_t> data = RepeatedGame(5000);
    // Record 4000 starts at TURNS + 44 * 3999, and its bunny lies 8 bytes in.
    SetValueAt(data, TURNS + 44 * 3999 + 8, 7);
    ASSERT_TRUE(WriteBytes(path, data));
    EXPECT_FALSE(Succeeded(doc.OnOpenDocument(path), error));
    EXPECT_NE(error.find("Turn 4000 names player 7 as its bunny"), std::string::npos) << error;
    // The 3999 good turns ahead of the broken one must not remain in the document.
    EXPECT_TRUE(SaveToBytes(doc) == before);
}

}  // namespace
