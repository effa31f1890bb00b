/*
 * Tries the generated slides on copies of the position and counts those that leave the mover the
 * winner, after one capture test that can spare all the copying.
 */
#include "winningslide.h"

#include <algorithm>

#include "engine/geometry.h"

int CountWinningSlides(const CState& state, bool bAll, int& nFirst)
{
    nFirst = -1;
    const int nPlayer = state.GetCurrentPlayer();
    const std::vector<CMove>& slides = state.GetMoves();
    int nWeakest = CBoardGeometry::CELLS;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        if (p != nPlayer)
            nWeakest = std::min(nWeakest, state.GetCount(p));
    // Only slides[0] is tested, so this relies on no later slide capturing more: with 2 captures
    // against a weakest opponent of 3, the whole list is dropped.
    if (slides.empty() || slides[0].GetCaptures() < nWeakest)
        return 0;
    int nCount = 0;
    for (std::size_t i = 0; i < slides.size() && (bAll || nCount == 0); ++i) {
        CState after(state);
        CMove slide = slides[i];
        after.Apply(slide, true, false);
        if (after.GetWinner() == nPlayer && nCount++ == 0)
            nFirst = static_cast<int>(i);
    }
    return nCount;
}

int FindWinningSlide(const CState& state)
{
    int nFirst = -1;
    CountWinningSlides(state, false, nFirst);
    return nFirst;
}
