#include "analysisrunner.h"

#include <QThread>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The calling thread yields to every thread of normal priority, the Expert's searches among them,
// but is never held back entirely: it may hold a lock (the allocator's) that they wait for. Not
// the scheduler's idle class, which on a busy machine can keep such a thread off the cores for
// good and so stall the whole program.
void LowerThisThread()
{
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), CAnalysisRunner::LOWEST_NICE);
}

}  // namespace

CAnalysisRunner::CAnalysisRunner(QObject* pParent) : QObject(pParent) {}

CAnalysisRunner::~CAnalysisRunner() { Stop(); }

void CAnalysisRunner::Follow(const CGame& game)
{
    if (!m_pAnalysis) {
        const int nThreads = std::max(1, QThread::idealThreadCount());
        for (int t = 0; t < nThreads; ++t)
            m_works.push_back(std::make_unique<CBackgroundWork>());
        // Back on this object's thread, through the first worker; once the workers are gone,
        // nothing more arrives.
        CBackgroundWork* pReporter = m_works.front().get();
        m_pAnalysis =
            std::make_unique<CGameAnalysis>(CSearchBudget(), 0, [this, pReporter](int nPosition) {
                pReporter->Report([this, nPosition] { emit PositionAnalysed(nPosition); });
            });
        CGameAnalysis* pAnalysis = m_pAnalysis.get();
        for (const std::unique_ptr<CBackgroundWork>& pWork : m_works)
            pWork->Start([pAnalysis](const std::atomic<bool>*) {
                LowerThisThread();
                while (pAnalysis->Work(true)) {
                }
                return CBackgroundWork::Outcome();
            });
    }
    m_pAnalysis->Follow(game);
}

void CAnalysisRunner::Stop()
{
    if (!m_pAnalysis)
        return;
    m_pAnalysis->Close();
    m_works.clear();
    m_pAnalysis.reset();
}
