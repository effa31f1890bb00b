#include "expertadvisor.h"

#include <QMetaObject>

#include "play/seatworker.h"
#include "search/analysis.h"

CExpertAdvisor::CExpertAdvisor(QObject* pParent) : QObject(pParent) {}

CExpertAdvisor::~CExpertAdvisor() { Cancel(); }

void CExpertAdvisor::Ask(const CState& position, const CHistory& history)
{
    const CSearchBudget budget = CSeatWorker::ExpertBudget();
    const std::uint64_t nSeed = CSeatWorker::ClockSeed();
    m_search.Start(
        [this, position, history, budget, nSeed](const std::atomic<bool>* pStop, int nQuestion) {
            // The Expert plays the others as the game has shown them, as its seat does.
            COpponentModel model;
            model.Learn(history);
            CPositionJudgement judgement;
            if (!JudgePosition(position, model, budget, nSeed, pStop, judgement))
                return;
            // Back on the owner's thread; an advisor destroyed meanwhile receives nothing.
            QMetaObject::invokeMethod(
                this,
                [this, position, judgement, nQuestion] {
                    if (m_search.Finish(nQuestion))
                        emit Answered(position, judgement.m_Best, judgement.m_Chances);
                },
                Qt::QueuedConnection);
        });
}

bool CExpertAdvisor::Cancel() { return m_search.Cancel(); }
