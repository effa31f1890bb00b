/*
 * Runs a search on its own thread, joining the previous one before the next starts and numbering
 * searches so that a dropped outcome is refused.
 */
#include "searchthread.h"

CSearchThread::~CSearchThread() { Cancel(); }

void CSearchThread::Start(Work work)
{
    Cancel();
    m_bStop = false;
    m_bThinking = true;
    const int nSearch = ++m_nSearch;
    m_thread = std::thread([this, work = std::move(work), nSearch] { work(&m_bStop, nSearch); });
}

bool CSearchThread::Cancel()
{
    const bool bWasThinking = m_bThinking;
    m_bThinking = false;
    m_bStop = true;
    // Finish does not join, so the thread may have ended long ago and still need it.
    if (m_thread.joinable())
        m_thread.join();
    return bWasThinking;
}

bool CSearchThread::Finish(int nSearch)
{
    if (nSearch != m_nSearch || !m_bThinking)
        return false;
    m_bThinking = false;
    return true;
}
