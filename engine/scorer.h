#pragma once

#include "move.h"
#include "reachmap.h"
#include "state.h"
#include "style.h"

// Scores complete turns of one position (their cells on the board) as the computer players do,
// "Stupid" or "Smart". Turns of the same slide should come one
// after another, as the generated list holds them: the position after a slide and its reach map
// are worked out once and shared by all the drops of that slide.
class CTurnScorer
{
public:
    // Which score the turns get. A caller that wants a seat's score picks it by the seat's style.
    enum EScore { SMART, STUPID };
    // The Stupid style's score, or else the Smart one (the style of every other seat).
    static constexpr EScore ScoreOf(EStyle eStyle)
    {
        return eStyle == EStyle::Stupid ? STUPID : SMART;
    }

    // The position must outlive the scorer.
    CTurnScorer(const CState& state, EScore eScore);
    CTurnScorer(const CTurnScorer&) = delete;
    CTurnScorer& operator=(const CTurnScorer&) = delete;

    double Score(const CMove& move);
    // An upper bound of the scores of every drop of the move's slide (on the cells empty after
    // it), from the piece counts alone: cheaper than scoring one drop.
    double GetBound(const CMove& move);
    // The same bound, given the position after the slide.
    static double GetSlideBound(const CMove& slide, const CState& after, EScore eScore);

private:
    // What the piece counts after a turn give its score: its winner and the material term.
    struct COutcome
    {
        int m_nWinner;
        // All three players' pieces, and a third of them.
        int m_nPieces;
        double m_dThird;
        double m_dMaterial;
    };

    // Works out the counts after the move's slide unless it is the slide prepared.
    void PrepareFor(const CMove& move);
    void PrepareSlide(const CMove& move);
    // The reach map and tally of the position after the slide, wanted only once a drop is scored.
    void PrepareTally();
    static double GetBound(const CMove& slide, const int nCountAfter[4], int nWinner,
                           EScore eScore);
    static COutcome GetOutcome(const CMove& move, const int nCount[4], int nWinner);
    // The score of the position the turn led to, given its outcome and survey.
    double ScoreOutcome(const CMove& move, const COutcome& outcome,
                        const CReachMap::CSurvey& survey) const;

    const CState& m_State;
    const EScore m_eScore;
    const CReachMap m_StateMap;
    // The slide last prepared (mover, start and landing cell), the cells it captures, the piece
    // counts after it, its winner (0 while the game goes on), the bound of its drops' scores,
    // and the reach map and tally of the position after it, once m_bTallied.
    CMove m_Slide;
    CCellSet m_Captured;
    int m_nCount[4] = {};
    int m_nSlideWinner = PLAYER_NONE;
    double m_dSlideBound = 0.0;
    bool m_bTallied = false;
    CReachMap m_AfterMap;
    CReachMap::CTally m_Tally;
    // The outcome of the slide's drops on empty cells, once worked out (bunny 0 until then): the
    // same for all of them.
    int m_nDropBunny = PLAYER_NONE;
    COutcome m_DropOutcome = {};
};
