#include "expertadvisor.h"

#include "play/seatworker.h"
#include "search/analysis.h"
#include "search/ownchance.h"

CExpertAdvisor::CExpertAdvisor(QObject* pParent) : QObject(pParent) {}

CExpertAdvisor::~CExpertAdvisor() { Cancel(); }

void CExpertAdvisor::Ask(const CState& position, const CHistory& history,
                         const std::optional<CMove>& slide)
{
    const CSearchBudget budget = CSeatWorker::ExpertBudget();
    const std::uint64_t nSeed = CSeatWorker::ClockSeed();
    m_search.Start([this, position, history, budget, nSeed,
                    slide](const std::atomic<bool>* pStop) -> CBackgroundWork::Outcome {
        // The Expert plays the others as the game has shown them, as its seat does.
        COpponentModel model;
        model.Learn(history);
        CPositionJudgement judgement;
        if (!JudgePosition(position, model, budget, nSeed, pStop, judgement, slide))
            return {};
        // Its chance through its turn as it shows it: proved when the turn ends the game.
        judgement.m_Chances = COwnChanceMap::Fitted().Apply(judgement.m_Chances, position,
                                                            judgement.m_Best.IsWinner(), model);
        const bool bDrop = slide.has_value();
        return [this, position, judgement, bDrop] {
            emit Answered(position, judgement.m_Best, judgement.m_Chances, bDrop);
        };
    });
}

bool CExpertAdvisor::Cancel() { return m_search.Cancel(); }
