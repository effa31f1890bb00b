#include "engineprocess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/format.h"
#include "enginelog.h"
#include "processtree.h"
#include "spawner.h"

namespace {

// No answer line is longer, and no answer has more bytes in all.
constexpr std::size_t MAX_LINE = 4096;
constexpr std::size_t MAX_ANSWER = 1 << 16;
// How often a wait looks at the stop flag.
constexpr int STOP_CHECK_MS = 20;
// How long a program that was asked to quit, or that closed its output, has to end by itself.
constexpr int EXIT_GRACE_MS = 200;
// How long an engine that is told to end (SIGTERM) has before it and its children are killed.
constexpr int KILL_GRACE_MS = 100;
// The most reads of the standard error's pipe between two looks at the answer: a pipe's worth.
constexpr int ERROR_READS_PER_WAIT = 16;

// The steady clock does not jump when the system time is set, so deadlines made from it hold.
long long NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The descriptor becomes -1, so closing it again does nothing; Kill relies on this after Quit has
// already closed the engine's input.
void CloseFd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

bool IsAnswerText(const std::string& line)
{
    for (char c : line) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed. Tab is the
        // one control character let through.
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u >= 0x7f)
            return false;
    }
    return true;
}

// "info" alone, or "info " and what it tells.
bool IsInfoLine(const std::string& line)
{
    return line.starts_with("info") && (line.size() == 4 || line[4] == ' ');
}

// As write(2), but a reader that has gone makes it fail with EPIPE without the broken-pipe signal,
// which is held back on this thread and taken.
ssize_t WriteQuietly(int fd, const char* pData, std::size_t nSize)
{
    sigset_t brokenPipe, before;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &before);
    const ssize_t n = write(fd, pData, nSize);
    const int nError = errno;
    // The failed write left the signal pending on this thread. It must be taken before the old
    // mask returns, or it would be delivered then; the zero timeout keeps this from waiting.
    if (n < 0 && nError == EPIPE) {
        const timespec zero{};
        sigtimedwait(&brokenPipe, nullptr, &zero);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    // The calls since the write may have changed errno, and Write decides by it whether to retry.
    errno = nError;
    return n;
}

// True once the process has ended; it stays a zombie until it is reaped, so its number and its
// group cannot go to another process meanwhile.
bool WaitForExit(pid_t pid, int nMs)
{
    const long long nDeadline = NowMs() + nMs;
    for (;;) {
        // With WNOHANG, waitid also returns 0 when the process is still running, and si_pid then
        // stays 0; hence the zeroed structure and the comparison with pid.
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == pid)
            return true;
        // The deadline is tested after the look at the process, so even a wait of 0 ms looks once.
        if (NowMs() >= nDeadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

std::string QuoteEngineText(const std::string& text)
{
    // The most of an engine's text quoted in a message.
    constexpr int MAX_QUOTE = 60;
    const bool bLong = text.size() > MAX_QUOTE;
    // The precision limits how much is printed: a text of 61 characters shows its first 60 and
    // then the dots, one of 60 is shown whole.
    return FormatText("\"%.*s%s\"", bLong ? MAX_QUOTE : static_cast<int>(text.size()), text.c_str(),
                      bLong ? "..." : "");
}

CEngineProcess::~CEngineProcess() { Kill(); }

CEngineProcess::EFailure CEngineProcess::Start(const std::vector<std::string>& words,
                                               CEngineLog& log, std::string& error)
{
    Kill();
    if (words.empty()) {
        error = "The command line is empty.";
        return FAILED_START;
    }
    // The engine's standard error: a pipe to the log, or the null device.
    int toEngine[2] = {-1, -1}, fromEngine[2] = {-1, -1}, errors[2] = {-1, -1};
    const bool bPipes = pipe2(toEngine, O_CLOEXEC) == 0 && pipe2(fromEngine, O_CLOEXEC) == 0 &&
                        (log.IsOpen() ? pipe2(errors, O_CLOEXEC) == 0
                                      : (errors[1] = open("/dev/null", O_WRONLY | O_CLOEXEC)) >= 0);
    if (!bPipes) {
        error = FormatText("Cannot make pipes for the engine: %s.", std::strerror(errno));
        for (int* pPair : {toEngine, fromEngine, errors})
            for (int i = 0; i < 2; ++i)
                CloseFd(pPair[i]);
        return FAILED_START;
    }

    const int streams[3] = {toEngine[0], fromEngine[1], errors[1]};
    int nError = 0;
    const pid_t pid = SpawnEngine(words, streams, nError);
    CloseFd(toEngine[0]);
    CloseFd(fromEngine[1]);
    CloseFd(errors[1]);
    if (pid < 0) {
        CloseFd(toEngine[1]);
        CloseFd(fromEngine[0]);
        CloseFd(errors[0]);
        error = FormatText("Cannot start %s: %s.", words[0].c_str(), std::strerror(nError));
        return FAILED_START;
    }
    m_pid = pid;
    m_nToEngine = toEngine[1];
    m_nFromEngine = fromEngine[0];
    m_nErrors = errors[0];
    m_pLog = &log;
    for (int fd : {m_nToEngine, m_nFromEngine, m_nErrors})
        if (fd >= 0)
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    m_pending.clear();
    return FAILED_NONE;
}

CEngineProcess::EFailure CEngineProcess::Ask(const std::string& request,
                                             std::vector<std::string>& answer, int nTimeoutMs,
                                             std::string& error, const std::atomic<bool>* pStop)
{
    const long long nDeadline = NowMs() + nTimeoutMs;
    std::string reason = "The engine is not running";
    EFailure failure = FAILED_EXIT;
    if (IsRunning()) {
        failure = Write(request + "\n", nDeadline, reason, pStop);
        if (failure == FAILED_NONE)
            failure = ReadAnswer(answer, nDeadline, reason, pStop);
    }
    if (failure != FAILED_NONE)
        error = Describe(failure, request, nTimeoutMs, reason);
    return failure;
}

CEngineProcess::EFailure CEngineProcess::Send(const std::string& request, int nTimeoutMs,
                                              std::string& error)
{
    std::string reason = "The engine is not running";
    const EFailure failure =
        IsRunning() ? Write(request + "\n", NowMs() + nTimeoutMs, reason, nullptr) : FAILED_EXIT;
    if (failure != FAILED_NONE)
        error = Describe(failure, request, nTimeoutMs, reason);
    return failure;
}

CEngineProcess::EFailure CEngineProcess::Read(const std::string& request,
                                              std::vector<std::string>& answer, int nTimeoutMs,
                                              std::string& error, const std::atomic<bool>* pStop)
{
    std::string reason = "The engine is not running";
    const EFailure failure =
        IsRunning() ? ReadAnswer(answer, NowMs() + nTimeoutMs, reason, pStop) : FAILED_EXIT;
    if (failure != FAILED_NONE)
        error = Describe(failure, request, nTimeoutMs, reason);
    return failure;
}

std::string CEngineProcess::Describe(EFailure failure, const std::string& request, int nTimeoutMs,
                                     const std::string& reason) const
{
    const std::string command = request.substr(0, request.find(' '));
    switch (failure) {
    case FAILED_NONE:
    case FAILED_START:
        break;
    case FAILED_STOPPED:
        return "Stopped.";
    case FAILED_TIMEOUT:
        return FormatText("The engine did not answer %s within %d ms.", command.c_str(),
                          nTimeoutMs);
    case FAILED_EXIT:
        return FormatText("%s when asked %s.", reason.c_str(), command.c_str());
    case FAILED_GARBAGE:
        return FormatText("The engine answered %s with %s, which is not an answer.",
                          command.c_str(), reason.c_str());
    }
    return reason;
}

void CEngineProcess::Inform(const std::string& line)
{
    if (m_pLog)
        m_pLog->AppendLine(line);
    if (m_InfoHandler)
        m_InfoHandler(line);
}

CEngineProcess::EFailure CEngineProcess::WaitFor(int fd, short nEvents, long long nDeadlineMs,
                                                 std::string& error, const std::atomic<bool>* pStop)
{
    for (;;) {
        if (pStop && pStop->load()) {
            return FAILED_STOPPED;
        }
        const long long nLeft = nDeadlineMs - NowMs();
        if (nLeft <= 0)
            return FAILED_TIMEOUT;
        // A closed standard error (-1) is passed over by poll.
        pollfd entries[2] = {{fd, nEvents, 0}, {m_nErrors, POLLIN, 0}};
        const int nWait =
            static_cast<int>(pStop ? std::min<long long>(nLeft, STOP_CHECK_MS) : nLeft);
        const int nReady = poll(entries, 2, nWait);
        if (nReady < 0 && errno != EINTR) {
            error = FormatText("Cannot wait for the engine: %s", std::strerror(errno));
            return FAILED_EXIT;
        }
        if (nReady > 0 && entries[1].revents != 0)
            DrainErrors(ERROR_READS_PER_WAIT);
        if (nReady > 0 && entries[0].revents != 0)
            return FAILED_NONE;
    }
}

void CEngineProcess::DrainErrors(int nMaxReads)
{
    char buffer[4096];
    for (int i = 0; i < nMaxReads && m_nErrors >= 0; ++i) {
        const ssize_t n = read(m_nErrors, buffer, sizeof buffer);
        if (n > 0) {
            m_pLog->Append(std::string_view(buffer, static_cast<std::size_t>(n)));
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            CloseFd(m_nErrors);
        } else if (errno == EAGAIN) {
            break;
        }
    }
}

CEngineProcess::EFailure CEngineProcess::Write(const std::string& text, long long nDeadlineMs,
                                               std::string& error, const std::atomic<bool>* pStop)
{
    for (std::size_t nDone = 0; nDone < text.size();) {
        if (const EFailure failure = WaitFor(m_nToEngine, POLLOUT, nDeadlineMs, error, pStop);
            failure != FAILED_NONE)
            return failure;
        // One call may take only part of the text, so nDone moves on by what was accepted and the
        // rest waits for room.
        const ssize_t n = WriteQuietly(m_nToEngine, text.data() + nDone, text.size() - nDone);
        if (n >= 0) {
            nDone += static_cast<std::size_t>(n);
        } else if (errno == EPIPE) {
            error = DescribeExit();
            return FAILED_EXIT;
        } else if (errno != EAGAIN && errno != EINTR) {
            error = FormatText("Cannot write to the engine: %s", std::strerror(errno));
            return FAILED_EXIT;
        }
    }
    return FAILED_NONE;
}

CEngineProcess::EFailure CEngineProcess::ReadAnswer(std::vector<std::string>& answer,
                                                    long long nDeadlineMs, std::string& error,
                                                    const std::atomic<bool>* pStop)
{
    for (;;) {
        // The lines read so far, up to the empty line that ends an answer; empty lines before an
        // answer are passed over, and info lines before it are passed on and dropped from what
        // is kept, however many come while the engine thinks.
        std::vector<std::string> lines;
        std::size_t nStart = 0;
        for (std::size_t nEnd; (nEnd = m_pending.find('\n', nStart)) != std::string::npos;
             nStart = nEnd + 1) {
            std::string line = m_pending.substr(nStart, nEnd - nStart);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.size() > MAX_LINE || !IsAnswerText(line)) {
                error = FormatText("a line over %zu bytes or not of printable ASCII", MAX_LINE);
                return FAILED_GARBAGE;
            }
            if (lines.empty() && IsInfoLine(line)) {
                Inform(line);
                // The scan starts again at the front of what is kept.
                m_pending.erase(0, nEnd + 1);
                nEnd = std::string::npos;
                continue;
            }
            // "=" or "?" and a space or nothing: requests carry no id, so answers carry none.
            if (lines.empty() && !line.empty() &&
                !((line[0] == '=' || line[0] == '?') && (line.size() == 1 || line[1] == ' '))) {
                error = QuoteEngineText(line);
                return FAILED_GARBAGE;
            }
            if (!line.empty()) {
                lines.push_back(std::move(line));
            } else if (!lines.empty()) {
                m_pending.erase(0, nEnd + 1);
                answer = std::move(lines);
                return FAILED_NONE;
            }
        }
        if (m_pending.size() > MAX_ANSWER || m_pending.size() - nStart > MAX_LINE) {
            error = FormatText("an answer over %zu bytes or a line over %zu", MAX_ANSWER, MAX_LINE);
            return FAILED_GARBAGE;
        }
        if (const EFailure failure = WaitFor(m_nFromEngine, POLLIN, nDeadlineMs, error, pStop);
            failure != FAILED_NONE)
            return failure;
        char buffer[4096];
        const ssize_t n = read(m_nFromEngine, buffer, sizeof buffer);
        if (n > 0) {
            m_pending.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            error = DescribeExit();
            return FAILED_EXIT;
        } else if (errno != EAGAIN && errno != EINTR) {
            error = FormatText("Cannot read from the engine: %s", std::strerror(errno));
            return FAILED_EXIT;
        }
    }
}

std::string CEngineProcess::DescribeExit()
{
    // The streams close a little before the process can be waited for, so it gets a moment before
    // it is said to be still there.
    if (!WaitForExit(m_pid, EXIT_GRACE_MS))
        return "The engine closed its standard streams";
    siginfo_t info{};
    waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT);
    // si_status holds the exit status here and the signal number otherwise, whether or not a core
    // was dumped.
    if (info.si_code == CLD_EXITED)
        return FormatText("The engine exited with status %d", info.si_status);
    return FormatText("The engine was killed by signal %d (%s)", info.si_status,
                      strsignal(info.si_status));
}

void CEngineProcess::Quit()
{
    if (!IsRunning())
        return;
    // Its children are looked for first: once it has ended they are no longer known as its.
    const std::vector<CProcessId> descendants = FindDescendants(m_pid);
    const char szQuit[] = "quit\n";
    WriteQuietly(m_nToEngine, szQuit, sizeof szQuit - 1);
    CloseFd(m_nToEngine);
    WaitForExit(m_pid, EXIT_GRACE_MS);
    End(descendants);
}

void CEngineProcess::Kill()
{
    End(IsRunning() ? FindDescendants(m_pid) : std::vector<CProcessId>());
}

void CEngineProcess::End(const std::vector<CProcessId>& descendants)
{
    if (m_pid > 0) {
        EndProcessTree(m_pid, descendants, KILL_GRACE_MS);
        // What it wrote last is still in the pipe.
        DrainErrors(ERROR_READS_PER_WAIT);
    }
    m_pid = -1;
    CloseFd(m_nToEngine);
    CloseFd(m_nFromEngine);
    CloseFd(m_nErrors);
    m_pending.clear();
}
