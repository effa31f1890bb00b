#include "expertadvisor.h"

#include "play/seatworker.h"
#include "search/analysis.h"

CExpertAdvisor::CExpertAdvisor(QObject* pParent) : QObject(pParent) {}

CExpertAdvisor::~CExpertAdvisor() { Cancel(); }

void CExpertAdvisor::Ask(const CState& position, const CHistory& history)
{
    const CSearchBudget budget = CSeatWorker::ExpertBudget();
    const std::uint64_t nSeed = CSeatWorker::ClockSeed();
    m_search.Start([this, position, history, budget,
                    nSeed](const std::atomic<bool>* pStop) -> CBackgroundWork::Outcome {
        // The Expert plays the others as the game has shown them, as its seat does.
        COpponentModel model;
        model.Learn(history);
        CPositionJudgement judgement;
        if (!JudgePosition(position, model, budget, nSeed, pStop, judgement))
            return {};
        return [this, position, judgement] {
            emit Answered(position, judgement.m_Best, judgement.m_Chances);
        };
    });
}

bool CExpertAdvisor::Cancel() { return m_search.Cancel(); }
