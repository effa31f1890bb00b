// Saving a game to a file: whatever stands in the folder or at the target's name, a save writes
// the game to the file meant and nowhere else, or fails and leaves the old file as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "datafiles.h"
#include "document/fileio.h"
#include "document/keldadoc.h"
#include "engine/game.h"
#include "tests/succeeded.h"

namespace {

namespace fs = std::filesystem;

class SavingTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(LoadFromBytes(m_doc, ReadDataFile("smart.kld")), ""); }

    bool Save(const std::string& path) { return Succeeded(m_doc.OnSaveDocument(path), m_strError); }
    // The names in the folder, so that a test sees any file a save left behind.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_dir.GetPath()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static unsigned Mode(const std::string& path)
    {
        return static_cast<unsigned>(fs::status(path).permissions());
    }

    CTempDir m_dir;
    CKeldaDoc m_doc;
    std::string m_strError;
    const std::vector<std::uint8_t> m_saved = ReadDataFile("smart.kld");
    const std::vector<std::uint8_t> m_other = ReadDataFile("midgame.kld");
};

// Files planted beside the target under the names a save might pick are neither followed nor
// overwritten.
TEST_F(SavingTest, PlantedFilesAreLeftAlone)
{
    const std::string victim = m_dir.Path("victim.kld");
    ASSERT_TRUE(WriteBytes(victim, m_other));
    fs::create_symlink("victim.kld", m_dir.Path("g.kld.part"));
    ASSERT_TRUE(WriteBytes(m_dir.Path("h.kld.part"), m_other));

    for (const char* pszName : {"g.kld", "h.kld"}) {
        ASSERT_TRUE(Save(m_dir.Path(pszName))) << m_strError;
        EXPECT_FALSE(fs::is_symlink(m_dir.Path(pszName)));
        EXPECT_TRUE(ReadBytes(m_dir.Path(pszName)) == m_saved) << pszName;
    }
    EXPECT_TRUE(fs::is_symlink(m_dir.Path("g.kld.part")));
    EXPECT_TRUE(ReadBytes(victim) == m_other);
    EXPECT_TRUE(ReadBytes(m_dir.Path("h.kld.part")) == m_other);
    EXPECT_EQ(Names(), (std::vector<std::string>{"g.kld", "g.kld.part", "h.kld", "h.kld.part",
                                                 "victim.kld"}));
}

TEST_F(SavingTest, LongestNameSaves)
{
    const std::string name = std::string(251, 'a') + ".kld";
    ASSERT_TRUE(Save(m_dir.Path(name))) << m_strError;
    EXPECT_TRUE(ReadBytes(m_dir.Path(name)) == m_saved);
    EXPECT_EQ(Names(), std::vector<std::string>{name});
}

// A link is saved through: the file it names gets the game, the link stays a link, and so it does
// when the file it names does not exist yet.
TEST_F(SavingTest, LinkIsSavedThrough)
{
    fs::create_directory(m_dir.Path("games"));
    ASSERT_TRUE(WriteBytes(m_dir.Path("games/real.kld"), m_other));
    fs::create_symlink("games/real.kld", m_dir.Path("link.kld"));
    fs::create_symlink("games/new.kld", m_dir.Path("dangling.kld"));

    ASSERT_TRUE(Save(m_dir.Path("link.kld"))) << m_strError;
    ASSERT_TRUE(Save(m_dir.Path("dangling.kld"))) << m_strError;
    for (const char* pszLink : {"link.kld", "dangling.kld"})
        EXPECT_TRUE(fs::is_symlink(m_dir.Path(pszLink))) << pszLink;
    EXPECT_TRUE(ReadBytes(m_dir.Path("games/real.kld")) == m_saved);
    EXPECT_TRUE(ReadBytes(m_dir.Path("games/new.kld")) == m_saved);
    EXPECT_EQ(Names(), (std::vector<std::string>{"dangling.kld", "games", "link.kld"}));
}

TEST_F(SavingTest, PermissionsAreKept)
{
    const std::string path = m_dir.Path("g.kld");
    ASSERT_TRUE(WriteBytes(path, m_other));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(Save(path)) << m_strError;
    EXPECT_EQ(Mode(path), 0640u);
    EXPECT_TRUE(ReadBytes(path) == m_saved);

    // A new file gets what the umask allows, not the private mode of a temporary file.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(Save(m_dir.Path("new.kld"))) << m_strError;
    ::umask(mask);
    EXPECT_EQ(Mode(m_dir.Path("new.kld")), 0644u);
}

// A read-only file is refused, even for a user whom the system would let write it.
TEST_F(SavingTest, ReadOnlyFileIsRefused)
{
    const std::string path = m_dir.Path("g.kld");
    ASSERT_TRUE(WriteBytes(path, m_other));
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_FALSE(Save(path));
    EXPECT_NE(m_strError.find("\"" + path + "\": the file is read-only"), std::string::npos)
        << m_strError;
    EXPECT_TRUE(ReadBytes(path) == m_other);
    EXPECT_EQ(Mode(path), 0444u);
    EXPECT_TRUE(m_doc.GetPathName().empty());
}

// A save that fails part way, here at the file size limit, leaves the old file byte for byte
// and no temporary file behind.
TEST_F(SavingTest, FailedSaveKeepsTheOldFile)
{
    const std::string path = m_dir.Path("g.kld");
    ASSERT_TRUE(WriteBytes(path, m_other));
    ASSERT_GT(m_saved.size(), 500u);

    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limit = before;
    limit.rlim_cur = 500;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const bool bSaved = Save(path);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(bSaved);
    EXPECT_NE(m_strError.find("Cannot save to \"" + path + "\": File too large"), std::string::npos)
        << m_strError;
    EXPECT_TRUE(ReadBytes(path) == m_other);
    EXPECT_EQ(Names(), std::vector<std::string>{"g.kld"});
}

// A save killed while it writes, after the first mebibyte or after all of it, leaves the old file
// byte for byte and nothing else in the folder.
TEST_F(SavingTest, KilledSaveLeavesNothing)
{
    const std::string path = m_dir.Path("g.kld");
    ASSERT_TRUE(WriteBytes(path, m_other));
    for (const int nPieces : {1, 8}) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The saver: writes its pieces of a mebibyte, says so, and waits to be killed.
            std::string warning;
            WriteFileSafely(
                path,
                [&](CByteSink& sink) {
                    const std::vector<std::uint8_t> piece(1 << 20, 0x5a);
                    for (int i = 0; i < nPieces; ++i)
                        if (!sink.Write(piece))
                            return false;
                    const char c = 'w';
                    if (::write(ready[1], &c, 1) == 1)
                        ::pause();
                    return false;
                },
                warning);
            ::_exit(1);
        }
        ::close(ready[1]);
        char c = 0;
        EXPECT_EQ(::read(ready[0], &c, 1), 1) << "the saver did not reach its pieces";
        ::kill(pid, SIGKILL);
        int nStatus = 0;
        ASSERT_EQ(::waitpid(pid, &nStatus, 0), pid);
        ::close(ready[0]);
        EXPECT_TRUE(WIFSIGNALED(nStatus));
        EXPECT_TRUE(ReadBytes(path) == m_other);
        EXPECT_EQ(Names(), std::vector<std::string>{"g.kld"}) << nPieces;
    }
}

}  // namespace
