#include "timeline.h"

#include <algorithm>

#include "game.h"
#include "seats.h"

namespace {

// Plays a recorded turn when it is a complete legal turn of the player to move: one of the best
// slides, the candidate and bunny that follow from it, and a drop on a cell left empty (a turn
// that ends the game drops nothing). Returns false, the position then undefined, otherwise.
bool PlayIfLegal(CState& state, const CMove& recorded)
{
    const int p = state.GetCurrentPlayer();
    if (state.GetWinner() != 0 || recorded.GetPlayer() != p)
        return false;
    state.GenerateMoves(p, false);
    if (!state.IsLegalMove(recorded) || recorded.GetCandidate() != TileOwner(recorded.GetTo()) ||
        recorded.GetBunny() != OtherPlayer(p, recorded.GetCandidate()))
        return false;
    CState slid(state);
    CMove move = recorded;
    slid.Apply(move, true, false);
    if (!move.IsWinner() && (!IsValidCell(move.GetDrop()) || slid.GetCell(move.GetDrop()) != 0))
        return false;
    state.Apply(move, true, true);
    return true;
}

// Whether the turns lead from the start to the stored position. A game can also end by
// eliminating the player to move, who had no legal turn; the history does not record that.
bool ReplaysTo(const CHistory& history, const CState& stored)
{
    CState state;
    state.SetUp();
    for (const CMove move : history)
        if (!PlayIfLegal(state, move))
            return false;
    if (state.IsSamePosition(stored))
        return true;
    const int p = state.GetCurrentPlayer();
    if (state.GetWinner() != 0 || state.GenerateMoves(p, false) != 0)
        return false;
    state.Eliminate(p);
    return state.IsSamePosition(stored);
}

}  // namespace

void CTimeline::Reset(const CGame& game)
{
    m_undone.clear();
    m_nUndoneAt = 0;
    if (ReplaysTo(game.GetHistory(), game.GetState())) {
        m_nFirstTurn = 0;
        m_first.SetUp();
    } else {
        m_nFirstTurn = game.GetNumMoves();
        m_first = game.GetState();
    }
}

CState CTimeline::PositionAfter(const CGame& game, int nTurns) const
{
    nTurns = std::clamp(nTurns, m_nFirstTurn, game.GetNumMoves());
    CState state = m_first;
    for (int i = m_nFirstTurn; i < nTurns; ++i) {
        CMove move = game.GetMove(i);
        state.Apply(move, true, true);
    }
    return state;
}

int CTimeline::CountUndo(const CGame& game, const CSeats& seats) const
{
    const int nMoves = game.GetNumMoves();
    if (nMoves <= m_nFirstTurn)
        return 0;
    if (!seats.HasPersonSeat())
        return 1;
    int nKeep = nMoves - 1;
    while (nKeep > m_nFirstTurn && !seats.IsPersonSeat(game.GetMove(nKeep).GetPlayer()))
        --nKeep;
    return nMoves - nKeep;
}

void CTimeline::Undo(CGame& game, int nTurns)
{
    nTurns = std::min(nTurns, game.GetNumMoves() - m_nFirstTurn);
    if (nTurns <= 0)
        return;
    // After a new turn, what was taken back before it can no longer be played again.
    if (!CanRedo(game))
        m_undone.clear();
    const int nKeep = game.GetNumMoves() - nTurns;
    CHistory& group = m_undone.emplace_back();
    for (int i = nKeep; i < game.GetNumMoves(); ++i)
        group.push_back(game.GetMove(i));
    game.TakeBack(nKeep, PositionAfter(game, nKeep));
    m_nUndoneAt = nKeep;
}

bool CTimeline::CanRedo(const CGame& game) const
{
    return !m_undone.empty() && game.GetNumMoves() == m_nUndoneAt;
}

int CTimeline::Redo(CGame& game)
{
    if (!CanRedo(game))
        return 0;
    const CHistory group = std::move(m_undone.back());
    m_undone.pop_back();
    for (CMove move : group)
        game.PlayTurn(move);
    m_nUndoneAt = game.GetNumMoves();
    return static_cast<int>(group.size());
}
