#include "expertadvisor.h"

#include <QMetaObject>
#include <chrono>

#include "boardview/seatworker.h"
#include "search/analysis.h"

CExpertAdvisor::CExpertAdvisor(QObject* pParent) : QObject(pParent)
{
}

CExpertAdvisor::~CExpertAdvisor()
{
    Cancel();
}

void CExpertAdvisor::Ask(const CState& position, const CHistory& history)
{
    Cancel();
    m_bStop = false;
    m_bThinking = true;
    const int nQuestion = ++m_nQuestion;
    const CSearchBudget budget = CSeatWorker::ExpertBudget();
    const auto nSeed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    m_thread = std::thread([this, position, history, budget, nSeed, nQuestion] {
        // The Expert plays the others as the game has shown them, as its seat does.
        COpponentModel model;
        model.Learn(history);
        CPositionJudgement judgement;
        if (!JudgePosition(position, model, budget, nSeed, &m_bStop, judgement))
            return;
        // Back on the owner's thread; an advisor destroyed meanwhile receives nothing.
        QMetaObject::invokeMethod(
            this,
            [this, position, judgement, nQuestion] {
                if (nQuestion != m_nQuestion || !m_bThinking)
                    return;
                m_bThinking = false;
                emit Answered(position, judgement.m_Best, judgement.m_Chances);
            },
            Qt::QueuedConnection);
    });
}

bool CExpertAdvisor::Cancel()
{
    const bool bWasThinking = m_bThinking;
    m_bThinking = false;
    m_bStop = true;
    if (m_thread.joinable())
        m_thread.join();
    return bWasThinking;
}
