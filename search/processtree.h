#pragma once

#include <sys/types.h>
#include <vector>

// The processes an outside engine leaves behind. An engine runs in a process group of its own and
// that group is killed with it; a child that left the group (setsid) is found instead through the
// tree of parents in /proc while the engine still lives, and killed by its number.

// A process, with the time it started, so that a number taken by another process since is known.
struct CProcessId
{
    pid_t m_pid = -1;
    unsigned long long m_nStart = 0;
};

// The living descendants of the process, at any depth (none where /proc cannot be read).
std::vector<CProcessId> FindDescendants(pid_t pid);

// Ends a process, its group and its descendants: SIGTERM to all, then, for what has not ended
// within nGraceMs, SIGKILL. Reaps the process and the descendants that have come back to this one
// as their subreaper.
void EndProcessTree(pid_t pid, const std::vector<CProcessId>& descendants, int nGraceMs);

// Makes this process the subreaper of its descendants (Linux): an orphan of an engine comes back
// to it rather than to init, so that KillOrphans finds it.
void AdoptOrphans();

// Kills every descendant of this process still living, and reaps them: at the end of a program
// whose engines have all been ended, what is left is what they left behind.
void KillOrphans();
