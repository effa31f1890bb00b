#pragma once

#include <atomic>
#include <functional>

// Ctrl+C (SIGINT) and SIGTERM for the commands that play or analyse for long: the signal does not
// end the program but raises a stop flag, so that the command stops its work, prints what it has
// done and exits with 128 and the signal's number. A second signal ends the program at once.
//
// The signals are taken by a thread of their own (sigwait), so nothing runs in a signal handler.

// Blocks the two signals and starts the thread that takes them. Call it before any other thread is
// started, so that all of them inherit the blocked signals.
void CatchInterrupts();

// The stop flag: true once a signal has come.
const std::atomic<bool>& InterruptFlag();

// The exit code of an interrupted run (130 for SIGINT, 143 for SIGTERM); 0 while none has come.
int InterruptExitCode();

// While it lives, an interrupt also calls stop (once, on the signals' thread), for work that does
// not look at the flag itself.
class CInterruptCall
{
public:
    explicit CInterruptCall(std::function<void()> stop);
    ~CInterruptCall();
    CInterruptCall(const CInterruptCall&) = delete;
    CInterruptCall& operator=(const CInterruptCall&) = delete;

private:
    std::function<void()> m_stop;
};
