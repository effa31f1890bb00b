#pragma once

#include <atomic>
#include <functional>
#include <thread>

// Runs one search at a time on a thread of its own for an owner that takes the outcome back on
// its own thread. Starting a search cancels the one before; the search watches a stop flag that
// Cancel raises and then waits for the thread, which ends within a playout. Each search carries a
// number, so that an outcome that comes back after its search was dropped is recognised.
// Start, Cancel and Finish are for the owner's thread only.
class CSearchThread
{
public:
    // The work of a search: the stop flag to watch and the number of the search.
    using Work = std::function<void(const std::atomic<bool>* pStop, int nSearch)>;

    CSearchThread() = default;
    CSearchThread(const CSearchThread&) = delete;
    CSearchThread& operator=(const CSearchThread&) = delete;
    // Cancels a running search and waits for its thread.
    ~CSearchThread();

    // Cancels any search running and starts the work on a new thread.
    void Start(Work work);
    // Stops a running search at once and drops its outcome; false when none was running.
    bool Cancel();
    // Takes the outcome of search nSearch: true, and nothing is thinking any more, when it is the
    // one running; false when it was dropped.
    bool Finish(int nSearch);
    bool IsThinking() const { return m_bThinking; }

private:
    std::thread m_thread;
    std::atomic<bool> m_bStop = false;
    // Counts the searches started.
    int m_nSearch = 0;
    bool m_bThinking = false;
};
