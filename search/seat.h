#pragma once

#include <atomic>

#include "engine/history.h"
#include "engine/move.h"
#include "engine/random.h"
#include "engine/result.h"
#include "engine/state.h"

// One style of play for the computer's seats: given the game as it stands (the position and the
// turns that led there) it chooses the turn of the player to move.
//
// - Some styles search (the Expert; an engine of another program) and take long enough that the
//   desktop program runs Choose on a worker thread, passing a stop flag that it sets from its own
//   thread to end the search soon. The others choose at once on the caller's thread and never
//   look at the flag. Searches() says which kind a style is.
// - Choosing does not play the turn: the caller plays it (CGame::PlayChosenTurn), and an empty
//   turn eliminates the player, who had none.
// - One object may play several seats: it chooses for whoever is to move in the position it is
//   given, and keeps what it learns (the Expert's generator) from one choice to the next. It is
//   used from one thread at a time.
// - A new style is one class that implements this and one entry in the table of search/styles.h.
class CSeat
{
public:
    virtual ~CSeat() = default;

    // True when choosing takes long enough to belong on a worker thread.
    virtual bool Searches() const = 0;

    // Sets move to the turn chosen for the position's player to move, or to an empty turn when
    // that player has none. The engine's own styles draw from the game's generator, random. A stop request (*pStop set true, from any thread; pStop may be null)
    // ends a search soon with the best turn found so far. A failure means the style could not
    // choose at all and says why; move is then empty.
    virtual CResult Choose(const CState& position, const CHistory& history, CRandom& random,
                           CMove& move, const std::atomic<bool>* pStop) = 0;
};
