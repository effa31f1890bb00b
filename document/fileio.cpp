#include "fileio.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/format.h"

namespace {

std::string SystemErrorText(const char* pszWhat, const std::string& path, int nError)
{
    return FormatText("%s \"%s\": %s.", pszWhat, path.c_str(), std::strerror(nError));
}

CResult SystemError(const char* pszWhat, const std::string& path, int nError)
{
    return CResult::Failure(SystemErrorText(pszWhat, path, nError));
}

// Closes the descriptor when it goes out of scope.
class CFileHandle
{
public:
    explicit CFileHandle(int fd) : m_fd(fd) {}
    ~CFileHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CFileHandle(const CFileHandle&) = delete;
    CFileHandle& operator=(const CFileHandle&) = delete;

    int Get() const { return m_fd; }
    // Closes now, so that a late write error is seen: returns 0 or the error number.
    int Close()
    {
        const int nResult = ::close(m_fd);
        m_fd = -1;
        return nResult == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// The folder part of a path, "." for a bare name.
std::string FolderOf(const std::string& path)
{
    const std::size_t nSlash = path.rfind('/');
    if (nSlash == std::string::npos)
        return ".";
    return nSlash == 0 ? "/" : path.substr(0, nSlash);
}

// Follows symbolic links to the name of the file they end at, which need not exist yet. A loop
// of links gives ELOOP.
bool ResolveLinks(const std::string& path, std::string& resolved, int& nError)
{
    resolved = path;
    for (int nHops = 0;; ++nHops) {
        struct stat st;
        if (::lstat(resolved.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        if (nHops == 40) {
            nError = ELOOP;
            return false;
        }
        char target[PATH_MAX];
        const ssize_t nLength = ::readlink(resolved.c_str(), target, sizeof target);
        if (nLength < 0 || nLength == static_cast<ssize_t>(sizeof target)) {
            nError = nLength < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        const std::string link(target, static_cast<std::size_t>(nLength));
        resolved = link.front() == '/' ? link : FolderOf(resolved) + "/" + link;
    }
}

// One read, tried again when a signal cuts it short.
ssize_t ReadSome(int fd, std::span<std::uint8_t> buffer)
{
    for (;;) {
        const ssize_t nRead = ::read(fd, buffer.data(), buffer.size());
        if (nRead >= 0 || errno != EINTR)
            return nRead;
    }
}

bool WriteAll(int fd, std::span<const std::uint8_t> data, int& nError)
{
    while (!data.empty()) {
        const ssize_t nWritten = ::write(fd, data.data(), data.size());
        if (nWritten < 0) {
            if (errno == EINTR)
                continue;
            nError = errno;
            return false;
        }
        data = data.subspan(static_cast<std::size_t>(nWritten));
    }
    return true;
}

// A sink that writes to an open file and remembers the first error.
class CFileWriter final : public CByteSink
{
public:
    explicit CFileWriter(int fd) : m_fd(fd) {}
    bool Write(std::span<const std::uint8_t> bytes) override
    {
        return WriteAll(m_fd, bytes, m_nError);
    }
    int GetError() const { return m_nError; }

private:
    int m_fd;
    int m_nError = 0;
};

// The new contents of a file while they are written, in the target's folder. Where the file
// system allows, the file has no name until its bytes are on the disk, so that a save cut short,
// even by a kill, leaves nothing; elsewhere it is created under a hidden name of its own. It goes
// when the object does, unless Keep was called after it took the target's name.
class CTempFile
{
public:
    explicit CTempFile(const std::string& folder);
    ~CTempFile();
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;

    // The descriptor, -1 (with errno set) when no file could be made.
    int Get() const { return m_file.Get(); }
    // Gives an unnamed file its hidden name, for the rename: returns 0 or the error number.
    int Name();
    const std::string& GetName() const { return m_strName; }
    int Close() { return m_file.Close(); }
    // The file has the target's name now: nothing is left to remove.
    void Keep() { m_strName.clear(); }

private:
    // Makes a unique hidden name in the folder with the call given, which fails with EEXIST
    // when the name is taken; returns the call's result.
    template <typename TMake> int MakeUnique(TMake make);

    // The descriptor of a new file, unnamed where it can be.
    int Create();

    std::string m_strFolder;
    // The hidden name, once the file has one.
    std::string m_strName;
    CFileHandle m_file;
};

// An unnamed file is named through the link the system keeps of each open descriptor.
std::string DescriptorLink(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

CTempFile::CTempFile(const std::string& folder) : m_strFolder(folder), m_file(Create()) {}

int CTempFile::Create()
{
    const int fd = ::open(m_strFolder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0 && ::access(DescriptorLink(fd).c_str(), F_OK) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    // Created exclusively, so that nothing planted in the folder is followed or overwritten.
    return MakeUnique([](const std::string& name) {
        return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    });
}

CTempFile::~CTempFile()
{
    if (!m_strName.empty())
        ::unlink(m_strName.c_str());
}

int CTempFile::Name()
{
    if (!m_strName.empty())
        return 0;
    const std::string link = DescriptorLink(m_file.Get());
    return MakeUnique([&link](const std::string& name) {
               return ::linkat(AT_FDCWD, link.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
           }) < 0
               ? errno
               : 0;
}

template <typename TMake> int CTempFile::MakeUnique(TMake make)
{
    // A short name, so that any name the folder allows can be saved.
    static const char DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    for (int nTry = 0;; ++nTry) {
        std::string name = m_strFolder + "/.kelda-";
        for (int i = 0; i < 6; ++i)
            name += DIGITS[source() % (sizeof DIGITS - 1)];
        const int nResult = make(name);
        if (nResult >= 0)
            m_strName = std::move(name);
        if (nResult >= 0 || errno != EEXIST || nTry == 100)
            return nResult;
    }
}

// The permissions a newly created file gets: everyone may read and write, less the umask.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself durable. File systems that cannot sync a folder say so with EINVAL.
int SyncFolder(const std::string& folder)
{
    CFileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0)
        return errno;
    if (::fsync(dir.Get()) != 0 && errno != EINVAL)
        return errno;
    return 0;
}

}  // namespace

CFileReader::~CFileReader()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

CResult CFileReader::Open(const std::string& path, std::size_t nMaxSize)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer that may never come.
    m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_fd < 0)
        return SystemError("Cannot open", path, errno);
    struct stat st;
    if (::fstat(m_fd, &st) != 0)
        return SystemError("Cannot read", path, errno);
    if (!S_ISREG(st.st_mode))
        return FormatFailure("Cannot read \"%s\": it is %s, not a file.", path.c_str(),
                             S_ISDIR(st.st_mode) ? "a folder" : "a device or pipe");
    if (static_cast<std::uintmax_t>(st.st_size) > nMaxSize)
        return FormatFailure("\"%s\" is not a Kelda game that can be loaded. It is larger than any "
                             "saved game (over %zu MiB).",
                             path.c_str(), nMaxSize >> 20);
    m_strPath = path;
    m_nSize = static_cast<std::size_t>(st.st_size);
    return {};
}

bool CFileReader::Fill(std::span<std::uint8_t> buffer)
{
    const auto fail = [this](int nError) {
        m_strError = nError != 0
                         ? SystemErrorText("Cannot read", m_strPath, nError)
                         : FormatText("Cannot read \"%s\": the file changed while it was read.",
                                      m_strPath.c_str());
        return false;
    };
    while (!buffer.empty()) {
        const ssize_t nRead = ReadSome(m_fd, buffer);
        if (nRead <= 0)
            return fail(nRead < 0 ? errno : 0);
        buffer = buffer.subspan(static_cast<std::size_t>(nRead));
        m_nRead += static_cast<std::size_t>(nRead);
    }
    // With the last piece the file must end, as it did when it was opened.
    if (m_nRead >= m_nSize) {
        std::uint8_t extra;
        const ssize_t nRead = ReadSome(m_fd, {&extra, 1});
        if (nRead != 0)
            return fail(nRead < 0 ? errno : 0);
    }
    return true;
}

CResult WriteFileSafely(const std::string& path, const std::function<bool(CByteSink&)>& store,
                        std::string& warning)
{
    warning.clear();
    std::string target;
    int nError = 0;
    if (!ResolveLinks(path, target, nError))
        return SystemError("Cannot save to", path, nError);

    mode_t mode = NewFileMode();
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return FormatFailure("Cannot save to \"%s\": it is %s, not a file.", path.c_str(),
                                 S_ISDIR(st.st_mode) ? "a folder" : "a device or pipe");
        // The permission bits count even for a user whom the system would let write.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
            ::access(target.c_str(), W_OK) != 0)
            return FormatFailure("Cannot save to \"%s\": the file is read-only.", path.c_str());
        mode = st.st_mode & 07777;
    }

    const std::string folder = FolderOf(target);
    CTempFile temp(folder);
    if (temp.Get() < 0)
        return SystemError("Cannot save to", path, errno);
    const auto fail = [&](int nCode) { return SystemError("Cannot save to", path, nCode); };
    CFileWriter writer(temp.Get());
    if (!store(writer))
        return fail(writer.GetError());
    // Folders that keep no permissions (a FAT stick, say) may refuse this; the file then keeps the
    // private mode it was created with, and the save goes on.
    ::fchmod(temp.Get(), mode);
    if (::fsync(temp.Get()) != 0)
        return fail(errno);
    if (const int nName = temp.Name(); nName != 0)
        return fail(nName);
    if (const int nClose = temp.Close(); nClose != 0)
        return fail(nClose);
    if (::rename(temp.GetName().c_str(), target.c_str()) != 0)
        return fail(errno);
    temp.Keep();
    // The new game is in place: the save stands, but a crash soon after might undo the rename.
    if (const int nSync = SyncFolder(folder); nSync != 0)
        warning = FormatText("Saved \"%s\", but its folder could not be synced: %s.", path.c_str(),
                             std::strerror(nSync));
    return {};
}
