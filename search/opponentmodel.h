#pragma once

#include "engine/history.h"

// What the search has learnt about each player from the turns of the game so far. A player whose
// every turn was one of the best by the Smart score (or every one by the Stupid score) is expected
// to go on so: the search then spreads that player's replies evenly over its best turns by that
// score, as those styles pick among equal scores. Anyone else (a person, the Random style, or a
// player who has not moved yet) may play anything; the search keeps apart those who have not
// moved yet, about whom it knows nothing.
class COpponentModel
{
public:
    enum { UNKNOWN = 0, SMART = 1, STUPID = 2 };

    // Replays the turns from the starting position, as far as they are the legal turns of the
    // player to move there.
    void Learn(const CHistory& history);
    // UNKNOWN, SMART or STUPID.
    int Get(int nPlayer) const { return m_nModel[nPlayer]; }
    // Whether the player has made a turn among those learnt from.
    bool HasMoved(int nPlayer) const { return m_bMoved[nPlayer]; }
    // Every player is searched as the searching player is, whatever the game has shown of them:
    // the search then judges a position as if each player played as the Expert does, which is
    // what an analysis of the game wants. Learning leaves this as it is.
    void SearchAllAlike() { m_bAllAlike = true; }
    // Whether the player is searched as the searching player nSelf is.
    bool IsSearchedAsSelf(int nPlayer, int nSelf) const { return nPlayer == nSelf || m_bAllAlike; }

private:
    int m_nModel[4] = {UNKNOWN, UNKNOWN, UNKNOWN, UNKNOWN};
    bool m_bMoved[4] = {false, false, false, false};
    bool m_bAllAlike = false;
};
