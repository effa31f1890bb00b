#include "interrupt.h"

#include <csignal>
#include <mutex>
#include <pthread.h>
#include <set>
#include <thread>

namespace {

// What the signals' thread shares with the program; one for the process, as the signals are.
struct CInterruptState
{
    std::atomic<bool> m_bStop = false;
    std::atomic<int> m_nSignal = 0;
    std::mutex m_mutex;
    std::set<const std::function<void()>*> m_calls;
};

// Never destroyed: the signals' thread may still wait when the program ends.
CInterruptState& State()
{
    static CInterruptState* const s_pState = new CInterruptState;
    return *s_pState;
}

// The two signals, but one that the program was started with ignored (a job in the background of
// a script, say) stays ignored.
sigset_t Interrupts()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (int nSignal : {SIGINT, SIGTERM}) {
        struct sigaction action
        {};
        if (sigaction(nSignal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN)
            sigaddset(&signals, nSignal);
    }
    return signals;
}

void TakeSignals(sigset_t signals)
{
    CInterruptState& state = State();
    for (;;) {
        int nSignal = 0;
        if (sigwait(&signals, &nSignal) != 0)
            continue;
        if (state.m_bStop.load()) {
            // The second: the default action, which ends the program.
            std::signal(nSignal, SIG_DFL);
            pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
            raise(nSignal);
            continue;
        }
        std::lock_guard lock(state.m_mutex);
        state.m_nSignal = nSignal;
        state.m_bStop = true;
        for (const std::function<void()>* pCall : state.m_calls)
            (*pCall)();
    }
}

}  // namespace

void CatchInterrupts()
{
    const sigset_t signals = Interrupts();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    State();
    std::thread(TakeSignals, signals).detach();
}

const std::atomic<bool>& InterruptFlag() { return State().m_bStop; }

int InterruptExitCode()
{
    const int nSignal = State().m_nSignal.load();
    return nSignal == 0 ? 0 : 128 + nSignal;
}

CInterruptCall::CInterruptCall(std::function<void()> stop) : m_stop(std::move(stop))
{
    CInterruptState& state = State();
    std::lock_guard lock(state.m_mutex);
    if (state.m_bStop.load())
        m_stop();
    state.m_calls.insert(&m_stop);
}

CInterruptCall::~CInterruptCall()
{
    CInterruptState& state = State();
    std::lock_guard lock(state.m_mutex);
    state.m_calls.erase(&m_stop);
}
