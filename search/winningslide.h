#pragma once

#include "engine/state.h"

// How many of the position's generated slides leave its player to move the winner (only whether
// any does, without bAll), and the index of the first in nFirst (-1 without one). A slide can end
// the game only when it captures at least as many pieces as the weaker opponent has.
int CountWinningSlides(const CState& state, bool bAll, int& nFirst);
// The index of the first winning slide, or -1.
int FindWinningSlide(const CState& state);
