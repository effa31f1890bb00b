#include "processtree.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <map>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>

namespace {

struct CProcessEntry
{
    CProcessId m_id;
    pid_t m_nParent = -1;
};

// The parent and the start time of a process from its /proc/PID/stat line: the name in
// parentheses may hold spaces and parentheses itself, so the fields are counted from the last
// closing one.
bool ReadEntry(pid_t pid, CProcessEntry& entry)
{
    char szPath[64];
    std::snprintf(szPath, sizeof szPath, "/proc/%d/stat", static_cast<int>(pid));
    std::FILE* pFile = std::fopen(szPath, "r");
    if (!pFile)
        return false;
    char szLine[1024];
    const bool bRead = std::fgets(szLine, sizeof szLine, pFile) != nullptr;
    std::fclose(pFile);
    const char* pEnd = bRead ? std::strrchr(szLine, ')') : nullptr;
    if (!pEnd)
        return false;
    // After the name: the state, the parent, then 18 more fields up to the start time.
    int nParent = -1;
    unsigned long long nStart = 0;
    if (std::sscanf(pEnd + 1,
                    " %*c %d %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s "
                    "%*s %*s %*s %llu",
                    &nParent, &nStart) != 2)
        return false;
    entry.m_id = {pid, nStart};
    entry.m_nParent = nParent;
    return true;
}

std::vector<CProcessEntry> ReadProcesses()
{
    std::vector<CProcessEntry> entries;
    DIR* pDir = opendir("/proc");
    if (!pDir)
        return entries;
    while (const dirent* pEntry = readdir(pDir)) {
        char* pEnd = nullptr;
        const long nPid = std::strtol(pEntry->d_name, &pEnd, 10);
        CProcessEntry entry;
        if (nPid > 0 && *pEnd == '\0' && ReadEntry(static_cast<pid_t>(nPid), entry))
            entries.push_back(entry);
    }
    closedir(pDir);
    return entries;
}

// True while the number still names the process it named (not ended, or ended but not reaped).
bool IsSame(const CProcessId& id)
{
    CProcessEntry entry;
    return ReadEntry(id.m_pid, entry) && entry.m_id.m_nStart == id.m_nStart;
}

void Signal(const std::vector<CProcessId>& processes, int nSignal)
{
    for (const CProcessId& id : processes)
        if (IsSame(id))
            kill(id.m_pid, nSignal);
}

// True once the process has ended; it stays a zombie until it is reaped.
bool HasEnded(pid_t pid)
{
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

void Reap(pid_t pid)
{
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

std::vector<CProcessId> FindDescendants(pid_t pid)
{
    std::multimap<pid_t, CProcessId> children;
    for (const CProcessEntry& entry : ReadProcesses())
        children.emplace(entry.m_nParent, entry.m_id);
    std::vector<CProcessId> found;
    std::vector<pid_t> parents = {pid};
    while (!parents.empty()) {
        const pid_t parent = parents.back();
        parents.pop_back();
        const auto [begin, end] = children.equal_range(parent);
        for (auto it = begin; it != end; ++it) {
            found.push_back(it->second);
            parents.push_back(it->second.m_pid);
        }
    }
    return found;
}

void EndProcessTree(pid_t pid, const std::vector<CProcessId>& descendants, int nGraceMs)
{
    kill(-pid, SIGTERM);
    Signal(descendants, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nGraceMs);
    while (!HasEnded(pid) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    kill(-pid, SIGKILL);
    Signal(descendants, SIGKILL);
    Reap(pid);
    // The descendants that came back to this process and have ended are reaped; those still
    // dying are by KillOrphans, and reaping the others is their parents' business.
    for (const CProcessId& id : descendants)
        waitpid(id.m_pid, nullptr, WNOHANG);
}

void AdoptOrphans() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

void KillOrphans()
{
    const std::vector<CProcessId> orphans = FindDescendants(getpid());
    if (orphans.empty())
        return;
    Signal(orphans, SIGKILL);
    // Reaped as they end; one that cannot be killed (it is another user's) does not hold up the
    // end of the program beyond a moment.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t reaped = waitpid(-1, nullptr, WNOHANG);
        if (reaped < 0 && errno == ECHILD)
            return;
        if (reaped <= 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
