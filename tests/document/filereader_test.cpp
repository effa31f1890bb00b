// Reading a saved game a piece at a time: the file must stay as it was when it was opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "datafiles.h"
#include "document/fileio.h"
#include "tests/succeeded.h"

namespace {

// Opens a saved game, changes its length behind the reader's back and checks that Fill notices. A
// file left alone fills the buffer with its exact bytes; one that is a byte shorter or longer
// makes Fill fail with a message.
TEST(FileReader, FileThatChangesWhileReadFails)
{
    CTempDir dir;
    const std::string path = dir.Path("game.kld");
    const std::vector<std::uint8_t> data = ReadDataFile("mixed.kld");
    const struct
    {
        const char* m_pszWhat;
        std::function<void()> m_change;
        bool m_bFills;
    } cases[] = {
        {"unchanged", [] {}, true},
        {"cut short", [&] { std::filesystem::resize_file(path, data.size() - 1); }, false},
        {"grown", [&] { std::filesystem::resize_file(path, data.size() + 1); }, false},
    };
    for (const auto& [pszWhat, change, bFills] : cases) {
        SCOPED_TRACE(pszWhat);
        // The case before may have resized the file, so it is written anew.
        ASSERT_TRUE(WriteBytes(path, data));
        CFileReader file;
        std::string error;
        ASSERT_TRUE(Succeeded(file.Open(path, data.size()), error)) << error;
        EXPECT_EQ(file.GetSize(), data.size());
        // The change has to fall between Open, which was told the size, and Fill.
        change();
        std::vector<std::uint8_t> read(data.size());
        EXPECT_EQ(file.Fill(read), bFills);
        if (bFills)
            EXPECT_TRUE(read == data);
        else
            EXPECT_NE(file.GetError().find("the file changed while it was read"), std::string::npos)
                << file.GetError();
    }
}

}  // namespace
