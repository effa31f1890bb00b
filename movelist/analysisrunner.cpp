#include "analysisrunner.h"

#include <QMetaObject>
#include <QThread>

CAnalysisRunner::CAnalysisRunner(QObject* pParent) : QObject(pParent)
{
}

CAnalysisRunner::~CAnalysisRunner()
{
    Stop();
}

void CAnalysisRunner::Follow(const CGame& game)
{
    if (!m_pAnalysis) {
        // Back on this object's thread; a runner gone meanwhile receives nothing.
        m_pAnalysis = std::make_unique<CGameAnalysis>(CSearchBudget(), 0, [this](int nPosition) {
            QMetaObject::invokeMethod(this, [this, nPosition] { emit PositionAnalysed(nPosition); },
                                      Qt::QueuedConnection);
        });
        CGameAnalysis* pAnalysis = m_pAnalysis.get();
        const int nThreads = std::max(1, QThread::idealThreadCount());
        for (int t = 0; t < nThreads; ++t) {
            QThread* pThread = QThread::create([pAnalysis] {
                while (pAnalysis->Work(true)) {
                }
            });
            // On Linux the idle priority is the scheduler's idle class: these threads run only
            // on cores that nothing else wants.
            pThread->start(QThread::IdlePriority);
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
