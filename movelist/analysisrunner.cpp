#include "analysisrunner.h"

#include <QMetaObject>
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
        // Back on this object's thread; a runner gone meanwhile receives nothing.
        m_pAnalysis = std::make_unique<CGameAnalysis>(CSearchBudget(), 0, [this](int nPosition) {
            QMetaObject::invokeMethod(
                this, [this, nPosition] { emit PositionAnalysed(nPosition); },
                Qt::QueuedConnection);
        });
        CGameAnalysis* pAnalysis = m_pAnalysis.get();
        const int nThreads = std::max(1, QThread::idealThreadCount());
        for (int t = 0; t < nThreads; ++t) {
            QThread* pThread = QThread::create([pAnalysis] {
                LowerThisThread();
                while (pAnalysis->Work(true)) {
                }
            });
            pThread->start();
            m_threads.push_back(pThread);
        }
    }
    m_pAnalysis->Follow(game);
}

void CAnalysisRunner::Stop()
{
    if (!m_pAnalysis)
        return;
    m_pAnalysis->Close();
    for (QThread* pThread : m_threads) {
        pThread->wait();
        delete pThread;
    }
    m_threads.clear();
    m_pAnalysis.reset();
}
