#pragma once

#include <optional>
#include <string>

#include "engine/move.h"
#include "engine/state.h"
#include "engine/timeline.h"

class CGame;

// Looking back over the game, and the timeline it looks back on: which earlier turn is shown and
// the position after it, whether play is to go on when the review ends, and the turns Undo has
// taken back. The board view asks it what to show and say; it draws nothing itself.
class CReview
{
public:
    // A new or loaded game: no review, nothing taken back, its turns replayed once.
    void Start(const CGame& game);

    bool IsReviewing() const { return m_nTurn >= 0; }
    int GetTurn() const { return m_nTurn; }
    const CState& GetState() const { return m_state; }
    // The turn whose slide the shown position is marked with: none for the start, or for a
    // loaded position that its turns do not lead to.
    std::optional<CMove> GetShownTurn(const CGame& game) const;

    // Begins a review; bResumePlay tells whether play was under way.
    void Begin(bool bResumePlay) { m_bResumePlay = bResumePlay; }
    // Shows the position after turn nTurn, kept within the turns that can be shown, and returns
    // what the status bar says about it.
    std::string Show(const CGame& game, int nTurn);
    // Ends the review; true when play is to go on.
    bool Leave();
    // During a review play waits and goes on when it ends; true when it must wait.
    bool HoldPlay();

    // The positions of earlier turns and the turns taken back.
    CTimeline& GetTimeline() { return m_timeline; }
    const CTimeline& GetTimeline() const { return m_timeline; }
    // Whether the turns before the first known one were said to be out of reach, and the text
    // that says it, once.
    bool IsFirstTurnTold() const { return m_bFirstTurnTold; }
    std::string TellFirstTurn();

private:
    CTimeline m_timeline;
    int m_nTurn = -1;            // the turn shown, -1 in the live game
    CState m_state;              // the position after that turn
    bool m_bResumePlay = false;  // play was under way when review began, or was asked for during it
    bool m_bFirstTurnTold = false;
};
