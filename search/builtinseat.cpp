/*
 * Works on a copy of the const position and lets its ChooseMove fill in the turn.
 */
#include "builtinseat.h"

CResult CBuiltInSeat::Choose(const CState& position, const CHistory&, CMove& move,
                             const std::atomic<bool>*)
{
    CState state(position);
    state.ChooseMove(state.GetCurrentPlayer(), m_nStyle, move);
    return {};
}
