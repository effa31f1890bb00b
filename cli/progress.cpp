#include "progress.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unistd.h>

void RunWithProgress(const std::function<void()>& work,
                     const std::function<std::string()>& describe, int nDelayMs)
{
    if (!isatty(STDERR_FILENO)) {
        work();
        return;
    }
    // The line is written again every 100 ms; work that is done wakes the wait at once, so that
    // quick work does not wait out the rest of the 100 ms.
    std::mutex mutex;
    std::condition_variable done;
    bool bDone = false;
    std::thread worker([&] {
        work();
        const std::lock_guard lock(mutex);
        bDone = true;
        done.notify_one();
    });
    const auto start = std::chrono::steady_clock::now();
    bool bShown = false;
    for (std::unique_lock lock(mutex);
         !done.wait_for(lock, std::chrono::milliseconds(100), [&] { return bDone; });) {
        if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(nDelayMs))
            continue;
        std::fprintf(stderr, "\r%s", describe().c_str());
        bShown = true;
    }
    worker.join();
    if (bShown || nDelayMs == 0)
        std::fprintf(stderr, "\r%s\n", describe().c_str());
}
