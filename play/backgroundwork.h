#pragma once

#include <QObject>
#include <atomic>
#include <functional>

#include "search/searchthread.h"

// The desktop's one way to run work off the user interface's thread: one piece of work at a time
// on a thread of its own, whose outcome comes back on the thread that owns this object. Starting
// a piece cancels the one before; the work watches a stop flag that Cancel raises, and Cancel
// waits for its thread, which ends soon after (a search within a playout). The outcome of a piece
// that was cancelled, or that ends after this object is gone, is dropped. Start, Cancel and
// IsRunning are for the owner's thread only.
class CBackgroundWork : public QObject
{
public:
    // What the owner's thread does with the work's result; empty for nothing.
    using Outcome = std::function<void()>;
    // The work itself, on its own thread: it watches the stop flag and returns its outcome.
    using Work = std::function<Outcome(const std::atomic<bool>* pStop)>;

    explicit CBackgroundWork(QObject* pParent = nullptr);
    // Cancels a running piece and waits for its thread.
    ~CBackgroundWork() override;

    void Start(Work work);
    // Stops a running piece and drops its outcome; false when none was running.
    bool Cancel();
    bool IsRunning() const { return m_thread.IsThinking(); }

    // From the work's thread while it runs: a report for the owner's thread, delivered while
    // this object lives.
    void Report(Outcome report);

private:
    CSearchThread m_thread;
};
