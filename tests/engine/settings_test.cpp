// The settings: defaults and their stored block.
#include <gtest/gtest.h>

#include "engine/archive.h"
#include "engine/settings.h"
#include "engine/coord.h"

namespace {

// Takes a copy so that constant settings can be passed too. An archive created empty is written
// to, and one created from a buffer is read.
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
    const CSettings settings;
    EXPECT_EQ(settings.GetSize(), 5);
    EXPECT_EQ(settings.GetWidth(), 9);
    EXPECT_EQ(settings.GetSetup(), 3);
    // Index 0 is the seat of PLAYER_NONE, which has a style in memory but no place in the stored
    // block.
    const int nStyles[4] = {STYLE_EXPERT, STYLE_YOU, STYLE_STUPID, STYLE_SMART};
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(settings.GetStyle(p), nStyles[p]) << p;
    // Size 5, width 9 and setup 3 come first, then the styles of Red, Green and Blue: you 0,
    // stupid 2, smart 3.
    EXPECT_EQ(StoredValues(settings), (std::vector<std::int32_t>{5, 9, 3, 0, 2, 3}));
}

TEST(Settings, StoredBlockRoundTrip)
{
    CSettings settings;
    settings.SetStyle(PLAYER_GREEN, STYLE_RANDOM);
    EXPECT_EQ(StoredValues(settings)[4], 1);

    CArchive out;
    settings.Serialize(out);
    // Six values of four bytes each.
    ASSERT_EQ(out.Buffer().size(), 24u);
    CSettings loaded;
    // Makes the target differ from the source beforehand, so equality afterwards shows that
    // loading replaced the style.
    loaded.SetStyle(PLAYER_RED, STYLE_SMART);
    CArchive in(out.Buffer());
    loaded.Serialize(in);
    EXPECT_TRUE(loaded == settings);
    EXPECT_EQ(loaded.GetStyle(PLAYER_NONE), STYLE_EXPERT);
}

// An outside engine's seat is a person's in the file, and comes back from it as one.
TEST(Settings, OutsideEnginesAreNeverStored)
{
    CSettings settings;
    settings.SetStyle(PLAYER_GREEN, STYLE_SMART);
    settings.SetOutsideEngine(PLAYER_GREEN, "mybot", "python3 mybot.py");
    // Seating an outside engine replaces the smart style set just before, so the style alone
    // cannot tell it from a person.
    EXPECT_EQ(settings.GetStyle(PLAYER_GREEN), STYLE_YOU);
    EXPECT_TRUE(settings.HasOutsideEngine(PLAYER_GREEN));
    EXPECT_FALSE(settings.IsPersonSeat(PLAYER_GREEN));
    EXPECT_TRUE(settings.IsPersonSeat(PLAYER_RED) == (settings.GetStyle(PLAYER_RED) == STYLE_YOU));
    EXPECT_EQ(settings.GetOutsideEngineName(PLAYER_GREEN), "mybot");
    EXPECT_EQ(StoredValues(settings), (std::vector<std::int32_t>{5, 9, 3, 0, 0, 3}));

    CArchive out;
    settings.Serialize(out);
    // Starts with the engine still seated, so the checks below show that loading removes it.
    CSettings loaded = settings;
    CArchive in(out.Buffer());
    loaded.Serialize(in);
    EXPECT_FALSE(loaded.HasOutsideEngine(PLAYER_GREEN));
    EXPECT_TRUE(loaded.IsPersonSeat(PLAYER_GREEN));

    // Choosing a built-in style takes the seat away from the outside engine and clears its
    // command.
    settings.SetStyle(PLAYER_GREEN, STYLE_RANDOM);
    EXPECT_FALSE(settings.HasOutsideEngine(PLAYER_GREEN));
    EXPECT_EQ(settings.GetOutsideEngineCommand(PLAYER_GREEN), "");
}

}  // namespace
