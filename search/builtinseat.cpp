/*
 * Chooses the turn on a copy of the position, so the caller's position stays unchanged.
 */
#include "builtinseat.h"

CResult CBuiltInSeat::Choose(const CState& position, const CHistory&, CRandom& random, CMove& move,
                             const std::atomic<bool>*)
{
    CState state(position);
    state.ChooseMove(state.GetCurrentPlayer(), m_eStyle, random, move);
    return {};
}
