#pragma once

#include <vector>

#include "engine/move.h"
#include "engine/scorer.h"
#include "engine/state.h"

// The best complete turns of a position by the Smart or the Stupid score, as those styles choose.
// All drops of one slide leave the same piece counts, so the score of each drop of a slide is
// bounded from the counts alone; a slide whose bound cannot reach the best found so far is passed
// over without scoring its drops. The result is exactly that of scoring every turn.
class CBestTurns
{
public:
    // The state's slides must be generated (without drops). Fills the turns of the best score, in
    // the order the full list of generated turns holds them and with their winner flags, and
    // returns that score. The buffers are kept between calls, so that repeated searches allocate
    // nothing.
    double Find(const CState& state, CTurnScorer::EScore eScore);

    const std::vector<CMove>& GetTurns() const { return m_Best; }

private:
    struct CSlide
    {
        int m_nIndex;
        double m_dBound;
    };

    std::vector<CSlide> m_Slides;
    std::vector<CState> m_After;
    // A best turn and its place in the generated list.
    struct CTie
    {
        int m_nOrder;
        CMove m_Move;
    };
    static bool TieOrder(const CTie& a, const CTie& b);

    std::vector<CMove> m_Best;
    std::vector<CTie> m_Ties;
};
