#pragma once

#include <atomic>
#include <thread>

// A lock of one byte for sections of a few instructions that many threads rarely want at once
// (a node of the search tree while it grows, the search's totals). It spins, and yields when a
// holder takes long (one descheduled by the machine's other work).
class CSpinLock
{
public:
    void lock()
    {
        for (int nSpins = 0; m_bHeld.exchange(true, std::memory_order_acquire);)
            while (m_bHeld.load(std::memory_order_relaxed))
                if (++nSpins > 64)
                    std::this_thread::yield();
    }
    void unlock() { m_bHeld.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_bHeld = false;
};
