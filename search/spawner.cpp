#include "spawner.h"

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <linux/close_range.h>
#include <mutex>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

struct CSpawnRequest
{
    char* const* m_pArgv = nullptr;
    const int* m_pStreams = nullptr;
    pid_t m_pid = -1;
    int m_nError = 0;
    bool m_bDone = false;
};

// The child's failure: its error number goes to the report pipe.
[[noreturn]] void Fail(int nReport)
{
    const int nError = errno;
    [[maybe_unused]] const ssize_t n = write(nReport, &nError, sizeof nError);
    _exit(127);
}

// In the child, between fork and exec: only calls that are safe in a child of a process with
// threads.
[[noreturn]] void RunChild(const CSpawnRequest& request, pid_t parent, int nReport)
{
    signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    setpgid(0, 0);
    // Dies with this process; a parent that is gone already (the child now belongs to another)
    // will not send it.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
        Fail(nReport);
    // The streams go above 2 first, so that none is overwritten by another's move.
    int moved[3];
    for (int i = 0; i < 3; ++i)
        if ((moved[i] = fcntl(request.m_pStreams[i], F_DUPFD_CLOEXEC, 3)) < 0)
            Fail(nReport);
    for (int i = 0; i < 3; ++i)
        if (dup2(moved[i], i) < 0)
            Fail(nReport);
    // Every other descriptor closes on exec, the report pipe with them.
    if (syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC) != 0)
        for (int fd = 3; fd < 4096; ++fd)
            fcntl(fd, F_SETFD, FD_CLOEXEC);
    execvp(request.m_pArgv[0], request.m_pArgv);
    Fail(nReport);
}

// Forks one request: the parent learns the child's fate from the report pipe, which closes
// without a word when exec succeeds.
void Fork(CSpawnRequest& request)
{
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        request.m_nError = errno;
        return;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0)
        RunChild(request, parent, report[1]);
    const int nForkError = errno;
    close(report[1]);
    if (pid < 0) {
        close(report[0]);
        request.m_nError = nForkError;
        return;
    }
    // The group is set on both sides, so that it exists whichever runs first.
    setpgid(pid, pid);
    int nError = 0;
    ssize_t n;
    while ((n = read(report[0], &nError, sizeof nError)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (n == static_cast<ssize_t>(sizeof nError)) {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        request.m_nError = nError;
        return;
    }
    request.m_pid = pid;
}

// The thread that forks, and the requests waiting for it.
class CSpawner
{
public:
    CSpawner()
    {
        std::thread([this] { Serve(); }).detach();
    }

    void Spawn(CSpawnRequest& request)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_pRequest == nullptr; });
        m_pRequest = &request;
        m_changed.notify_all();
        m_changed.wait(lock, [&request] { return request.m_bDone; });
    }

private:
    void Serve()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_pRequest != nullptr; });
            CSpawnRequest& request = *std::exchange(m_pRequest, nullptr);
            Fork(request);
            request.m_bDone = true;
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    CSpawnRequest* m_pRequest = nullptr;
};

// One for the whole process, made on first use and never destroyed: its thread must outlive every
// engine, and a program that ends does not wait for it.
CSpawner& GetSpawner()
{
    static CSpawner* const s_pSpawner = new CSpawner;
    return *s_pSpawner;
}

}  // namespace

pid_t SpawnEngine(const std::vector<std::string>& words, const int streams[3], int& nError)
{
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    CSpawnRequest request;
    request.m_pArgv = argv.data();
    request.m_pStreams = streams;
    GetSpawner().Spawn(request);
    nError = request.m_nError;
    return request.m_pid;
}
