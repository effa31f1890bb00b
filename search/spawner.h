#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Starts a program as an outside engine: without a shell, searched on the PATH when its name has no
// slash, with the three descriptors given as its standard streams and no others, no blocked
// signals, the default action for a broken pipe, and a process group of its own.
//
// The program is told to die when this process does (PR_SET_PDEATHSIG). That signal follows the
// thread that forked rather than the process, so every program is forked by one thread that lives
// as long as the process: an engine started from a search's short-lived thread outlives that thread.
//
// Returns the process number, or -1 with the error number of the failure in nError.
pid_t SpawnEngine(const std::vector<std::string>& words, const int streams[3], int& nError);
