// The settings: defaults and their stored block.
#include <gtest/gtest.h>

#include "engine/archive.h"
#include "engine/settings.h"
#include "engine/coord.h"

namespace {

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
    const int nStyles[4] = {STYLE_EXPERT, STYLE_YOU, STYLE_STUPID, STYLE_SMART};
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(settings.GetStyle(p), nStyles[p]) << p;
    EXPECT_EQ(StoredValues(settings), (std::vector<std::int32_t>{5, 9, 3, 0, 2, 3}));
}

TEST(Settings, StoredBlockRoundTrip)
{
    CSettings settings;
    settings.SetStyle(PLAYER_GREEN, STYLE_RANDOM);
    EXPECT_EQ(StoredValues(settings)[4], 1);

    CArchive out;
    settings.Serialize(out);
    ASSERT_EQ(out.Buffer().size(), 24u);
    CSettings loaded;
    loaded.SetStyle(PLAYER_RED, STYLE_SMART);
    CArchive in(out.Buffer());
    loaded.Serialize(in);
    EXPECT_TRUE(loaded == settings);
    EXPECT_EQ(loaded.GetStyle(PLAYER_NONE), STYLE_EXPERT);
}

}  // namespace
