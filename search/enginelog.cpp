/*
 * Opens an engine's log and appends to it until the engine's allowance is used up. Open sets the
 * descriptor, and Append and AppendLine write through it; a descriptor of -1 means that there is
 * no log and turns appending into nothing. The count of bytes and the dropped flag outlast a new
 * Open, so that reopening the file gives no new allowance.
 */
#include "enginelog.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "engine/format.h"

namespace {

const char DROPPED_LINE[] = "[The rest of this engine's standard error was dropped: a log keeps at "
                            "most 1 MiB of it per engine and run.]\n";

bool IsNullDevice(const struct stat& st)
{
    return S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3);
}

// Opens the log for appending without waiting on a pipe or a device: a descriptor of a regular
// file, -1 for the null device, or a failure that says why the path cannot be a log.
CResult OpenLogFile(const std::string& path, int& fd)
{
    // O_NONBLOCK keeps a pipe without a reader from holding up the opening, and O_CLOEXEC closes
    // the descriptor in programs started by exec.
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                0644);
    struct stat st;
    if (fd < 0) {
        // A pipe that nobody reads refuses a writer that will not wait (ENXIO): say what it is.
        const int nError = errno;
        // Only a missing path or a regular file reports the error of the opening. Anything else
        // goes on with st filled, so that a folder, which cannot be opened for writing, is named
        // as one below.
        if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode))
            return FormatFailure("Cannot open the engine log \"%s\": %s.", path.c_str(),
                                 std::strerror(nError));
    } else if (::fstat(fd, &st) != 0) {
        const int nError = errno;
        ::close(fd);
        fd = -1;
        return FormatFailure("Cannot open the engine log \"%s\": %s.", path.c_str(),
                             std::strerror(nError));
    }
    // Setting the flags to O_APPEND alone clears O_NONBLOCK, which only the opening needed.
    if (fd >= 0 && S_ISREG(st.st_mode)) {
        ::fcntl(fd, F_SETFL, O_APPEND);
        return {};
    }
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    // Success with fd at -1: callers must test the descriptor, not just the result.
    if (IsNullDevice(st))
        return {};
    return FormatFailure("Cannot use \"%s\" as the engine log: it is %s, not a file.", path.c_str(),
                         S_ISDIR(st.st_mode) ? "a folder" : "a device or pipe");
}

}  // namespace

CResult CEngineLog::Check(const std::string& path)
{
    int fd = -1;
    CResult result = OpenLogFile(path, fd);
    if (fd >= 0)
        ::close(fd);
    return result;
}

CEngineLog::~CEngineLog()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void CEngineLog::Open()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_strPath.empty() && !m_bDropped)
        OpenLogFile(m_strPath, m_fd);
}

void CEngineLog::Append(std::string_view bytes)
{
    if (m_fd < 0 || m_bDropped)
        return;
    // Cannot wrap below zero, as m_nWritten never passes MAX_BYTES. With 10 bytes left, a piece of
    // 25 is cut to 10 and the log closed; a piece of exactly 10 leaves it open until more comes.
    const std::uintmax_t nLeft = MAX_BYTES - m_nWritten;
    if (bytes.size() <= nLeft) {
        Write(bytes);
        m_nWritten += bytes.size();
        return;
    }
    Write(bytes.substr(0, static_cast<std::size_t>(nLeft)));
    if (!m_bLineEnded)
        Write("\n");
    // Written past the allowance on purpose, so the file can exceed it by this line and a line
    // break.
    Write(DROPPED_LINE);
    m_nWritten = MAX_BYTES;
    m_bDropped = true;
    ::close(m_fd);
    m_fd = -1;
}

void CEngineLog::AppendLine(std::string_view line)
{
    // The line breaks count towards the allowance too, and any of these calls may close the log,
    // after which the others do nothing.
    if (!m_bLineEnded)
        Append("\n");
    Append(line);
    Append("\n");
}

void CEngineLog::Write(std::string_view bytes)
{
    if (!bytes.empty())
        m_bLineEnded = bytes.back() == '\n';
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        // A write may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}
