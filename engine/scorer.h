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

private:
    // What the piece counts after a turn give its score: its winner and the material term.
    struct COutcome
    {
        int m_nWinner;
        double m_dThird;
        double m_dMaterial;
    };

    void PrepareSlide(const CMove& move);
    static COutcome GetOutcome(const CMove& move, const int nCount[4], int nWinner);
    // The score of the position the turn led to, given its outcome and survey.
    double ScoreOutcome(const CMove& move, const COutcome& outcome,
                        const CReachMap::CSurvey& survey) const;

    const CState& m_State;
    const EScore m_eScore;
    const CReachMap m_StateMap;
    // The slide last prepared (mover, start and landing cell), the position after it, its winner
    // (0 while the game goes on), its reach map and its tally for the candidate and the mover.
    CMove m_Slide;
    CState m_After;
    int m_nSlideWinner = PLAYER_NONE;
    CReachMap m_AfterMap;
    CReachMap::CTally m_Tally;
    // The outcome of the slide's drops on empty cells, once worked out (bunny 0 until then): the
    // same for all of them.
    int m_nDropBunny = PLAYER_NONE;
    COutcome m_DropOutcome = {};
};
