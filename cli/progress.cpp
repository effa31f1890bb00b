#include "progress.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

void RunWithProgress(const std::function<void()>& work,
                     const std::function<std::string()>& describe, int nDelayMs)
{
    if (!isatty(STDERR_FILENO)) {
        work();
        return;
    }
    std::atomic<bool> bDone = false;
    std::thread worker([&] {
        work();
        bDone = true;
    });
    const auto start = std::chrono::steady_clock::now();
    bool bShown = false;
    while (!bDone) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (bDone || std::chrono::steady_clock::now() - start < std::chrono::milliseconds(nDelayMs))
            continue;
        std::fprintf(stderr, "\r%s", describe().c_str());
        bShown = true;
    }
    worker.join();
    if (bShown || nDelayMs == 0)
        std::fprintf(stderr, "\r%s\n", describe().c_str());
}
