// The seats and the settings block of a saved game: defaults, the stored block and outside
// engines, which a file never holds.
#include <gtest/gtest.h>

#include "document/settings.h"
#include "engine/archive.h"
#include "engine/seats.h"

namespace {

// Serialize both stores and loads, so the settings come by value and the caller's may be const.
// The bytes are read back through a second archive until none remain, so an extra or lost value
// changes the length of the result.
std::vector<std::int32_t> StoredValues(CSettings settings)
{
    CArchive ar;
    settings.Serialize(ar);
    CArchive in(ar.Buffer());
    std::vector<std::int32_t> values;
    while (in.Remaining() > 0)
        values.push_back(in.Read());
    return values;
}

TEST(Settings, Defaults)
{
    const CSeats seats;
    // Indexed by player number; slot 0 is filler that the loop from red to blue does not reach.
    const EStyle eStyles[4] = {EStyle::Expert, EStyle::You, EStyle::Stupid, EStyle::Smart};
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        EXPECT_EQ(seats.GetStyle(p), eStyles[p]) << p;
    const CSettings settings(seats);
    EXPECT_EQ(settings.GetSize(), 5);
    EXPECT_EQ(settings.GetWidth(), 9);
    EXPECT_EQ(settings.GetSetup(), 3);
    // Size, width and setup, then the styles of red, green and blue: You is 0, Stupid 2, Smart 3.
    EXPECT_EQ(StoredValues(settings), (std::vector<std::int32_t>{5, 9, 3, 0, 2, 3}));
}

TEST(Settings, StoredBlockRoundTrip)
{
    CSeats seats;
    seats.SetStyle(PLAYER_GREEN, EStyle::Random);
    const CSettings settings(seats, 7);
    EXPECT_EQ(StoredValues(settings), (std::vector<std::int32_t>{5, 9, 7, 0, 1, 3}));

    CArchive out;
    CSettings(settings).Serialize(out);
    // Six values of four bytes each.
    ASSERT_EQ(out.Buffer().size(), 24u);
    CSeats other;
    // Red, green and the setup now differ from what was stored, so the checks below pass only if
    // loading replaces them.
    other.SetStyle(PLAYER_RED, EStyle::Smart);
    CSettings loaded(other);
    CArchive in(out.Buffer());
    loaded.Serialize(in);
    EXPECT_EQ(loaded.GetSetup(), 7);
    EXPECT_TRUE(loaded.GetSeats() == seats);
}

// An outside engine's seat is a person's in the file, and comes back from it as one.
TEST(Settings, OutsideEnginesAreNeverStored)
{
    CSeats seats;
    seats.SetStyle(PLAYER_GREEN, EStyle::Smart);
    seats.SetOutsideEngine(PLAYER_GREEN, "mybot", "python3 mybot.py");
    EXPECT_EQ(seats.GetStyle(PLAYER_GREEN), EStyle::You);
    EXPECT_TRUE(seats.HasOutsideEngine(PLAYER_GREEN));
    EXPECT_FALSE(seats.IsPersonSeat(PLAYER_GREEN));
    EXPECT_TRUE(seats.IsPersonSeat(PLAYER_RED));
    EXPECT_EQ(seats.GetOutsideEngineName(PLAYER_GREEN), "mybot");
    // Green is stored as 0, a person, not as the 3 of its earlier Smart style.
    EXPECT_EQ(StoredValues(CSettings(seats)), (std::vector<std::int32_t>{5, 9, 3, 0, 0, 3}));

    // No archive is involved here: building the settings already drops the engine.
    const CSeats loaded = CSettings(seats).GetSeats();
    EXPECT_FALSE(loaded.HasOutsideEngine(PLAYER_GREEN));
    EXPECT_TRUE(loaded.IsPersonSeat(PLAYER_GREEN));

    // Choosing a style removes the outside engine along with its command.
    seats.SetStyle(PLAYER_GREEN, EStyle::Random);
    EXPECT_FALSE(seats.HasOutsideEngine(PLAYER_GREEN));
    EXPECT_EQ(seats.GetOutsideEngineCommand(PLAYER_GREEN), "");
}

TEST(Settings, PersonSeats)
{
    CSeats seats;
    EXPECT_TRUE(seats.HasPersonSeat());
    // Red is the only person among the default seats.
    seats.SetStyle(PLAYER_RED, EStyle::Expert);
    EXPECT_FALSE(seats.HasPersonSeat());
    seats.SetOutsideEngine(PLAYER_BLUE, "bot", "bot");
    EXPECT_FALSE(seats.HasPersonSeat());
    // Blue's style already reads as You under the engine; setting it again hands the seat to a
    // person.
    seats.SetStyle(PLAYER_BLUE, EStyle::You);
    EXPECT_TRUE(seats.HasPersonSeat());
}

}  // namespace
