/*
 * Runs one search at a time on a thread with its own copies of the position and history, then
 * passes the turn through the owner's event loop, where stale results are dropped.
 */
#include "expertworker.h"

#include <chrono>

namespace {

CSearchBudget DesktopBudget()
{
    CSearchBudget budget;
    budget.m_nPlayouts = 0;
    budget.m_nTimeMs = CExpertWorker::TIME_MS;
    // hardware_concurrency may return 0 when the count is unknown; one thread is used then.
    budget.m_nThreads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return budget;
}

}  // namespace

CExpertWorker::CExpertWorker(QObject* pParent)
    : QObject(pParent),
      m_search(DesktopBudget(),
               static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()))
{
}

CExpertWorker::~CExpertWorker()
{
    Cancel();
}

void CExpertWorker::Start(const CState& state, const CHistory& history)
{
    // Joining first keeps two threads off m_search; assigning to a still joinable std::thread
    // would end the program.
    Cancel();
    m_bStop = false;
    m_bThinking = true;
    const int nSearch = ++m_nSearch;
    m_thread = std::thread([this, state, history, nSearch] {
        m_search.Learn(history);
        CMove turn;
        m_search.Choose(state, turn, &m_bStop);
        // Back on the owner's thread; a worker destroyed meanwhile receives nothing.
        QMetaObject::invokeMethod(
            this,
            [this, turn, nSearch] {
                // A result queued before Cancel still arrives: m_bThinking is then false or, after
                // another Start, the numbers differ, say 1 against 2.
                if (nSearch != m_nSearch || !m_bThinking)
                    return;
                m_bThinking = false;
                emit TurnChosen(turn);
            },
            Qt::QueuedConnection);
    });
}

bool CExpertWorker::Cancel()
{
    const bool bWasThinking = m_bThinking;
    m_bThinking = false;
    m_bStop = true;
    if (m_thread.joinable())
        m_thread.join();
    return bWasThinking;
}
