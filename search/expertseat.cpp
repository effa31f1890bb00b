#include "expertseat.h"

CResult CExpertSeat::Choose(const CState& position, const CHistory& history, CRandom&, CMove& move,
                            const std::atomic<bool>* pStop)
{
    m_search.Learn(history);
    m_search.Choose(position, move, pStop);
    return {};
}
