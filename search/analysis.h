#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/move.h"
#include "engine/state.h"
#include "chancemodel.h"
#include "expert.h"
#include "opponentmodel.h"
#include "searchreport.h"

// The Expert's judgement of positions and of the turns played in them.
//
// A search of a position finds the Expert's best turn there and each player's rate of winning: the
// mean outcome of all its playouts, and of those through each turn; certain when the game is over
// or the player to move wins at once. The analysis of a game searches every player alike, as if
// each played as the Expert does. The chances of a position are its search's rates over all the
// playouts, calibrated (certain only when the game is over); those after a turn are the rates
// through the turn in the search of the position it was played in, calibrated with the position
// it leads to. A turn played is judged by what the mover lost with it, within that one search:
// the played turn is searched there beside the others with a share of the playouts of its own,
// and the loss is the mover's chance in the position minus its chance through the turn played
// (see LossOf); never below 0, and 0 when the turn played is the best.

// A turn that loses at least this much of the mover's chance is a mistake, at least the second a
// blunder.
constexpr double MISTAKE_LOSS = 0.10;
constexpr double BLUNDER_LOSS = 0.25;

enum class EMark { None, Mistake, Blunder };

EMark MarkForLoss(double dLoss);
// "", "mistake" or "blunder".
const char* GetMarkName(EMark eMark);

// The raw figures of one search that the loss of the turn judged in it comes from: the rates over
// all its playouts (the position's, most of them through the best turn) and through the turn
// judged, and the playouts of each (0 for rates certain without playouts).
struct CJudgedRates
{
    CWinChances m_Position;
    CWinChances m_Judged;
    long long m_nPlayouts = 0;
    long long m_nJudgedVisits = 0;
    // The turn judged is the search's best (or none was given): it loses nothing.
    bool m_bBest = true;
};

struct CPositionJudgement
{
    CWinChances m_Chances;
    // The Expert's turn, with its captures and winner flag as a played turn has them; an empty
    // turn when the game is over.
    CMove m_Best;
    // The chances through the turn given to be judged, from the same search (the best turn's when
    // it is the one, or when none was given).
    CWinChances m_Judged;
    // The chances over all the search's playouts.
    CWinChances m_Root;
    long long m_nPlayouts = 0;
    long long m_nJudgedVisits = 0;
    bool m_bJudgedIsBest = true;

    CJudgedRates GetRates() const
    {
        return {m_Root, m_Judged, m_nPlayouts, m_nJudgedVisits, m_bJudgedIsBest};
    }
};

// Judges a position with a search of the budget, seeded: with one thread and a playout budget
// the same seed gives the same judgement. The model tells the search how the players play (see
// COpponentModel); AllAlike() is the analysis's own. False when stopped (pStop set true from any
// thread), the judgement then unfinished. Given a slide already made, the best turn is the best of
// that slide's: its drop. Given a turn to judge, the search gives it visits of its own (see
// CExpertSearch::GiveVisitsTo) and m_Judged holds its chances.
bool JudgePosition(const CState& position, const COpponentModel& model, const CSearchBudget& budget,
                   std::uint64_t nSeed, const std::atomic<bool>* pStop,
                   CPositionJudgement& judgement, const std::optional<CMove>& slide = std::nullopt,
                   const std::optional<CMove>& judged = std::nullopt);
// The mover's loss by the turn judged in the position: its chance in the position as the search
// found it (over all its playouts, most of them through the best turn) minus its chance through
// the turn judged, both calibrated as the position's chances are (with its features), less what
// the playouts' noise alone could make of it: each of the mover's two rates is first moved
// NOISE_ALLOWANCE standard errors towards the other. Never below 0, and 0 for the best turn. (The
// best turn's own rate is biased upwards: it is the turn with the most visits, and has fewer
// playouts than the position.)
constexpr double NOISE_ALLOWANCE = 1.0;
double LossOf(const CJudgedRates& rates, const CChanceModel& calibration, const CState& position,
              const CChanceFeatures& features);
// The same on the playouts' own scale: the mover's rate in the position less that through the
// turn judged, never below 0 (how the players have played, for CPlayHistory).
double RawLossOf(const CJudgedRates& rates, int nMover);

// The model of a game's analysis: every player searched as the player to move is, so that each
// position is judged as if all three played as the Expert does, whoever moves there and whatever
// they played before. (A search that models the others by their turns so far favours the player
// to move, and the chances would leap at every turn.)
COpponentModel AllAlike();

struct CTurnAnalysis
{
    // The turn's number in the game, from 1, and the position it was played in.
    int m_nTurn = 0;
    CState m_Position;
    CMove m_Played;
    CMove m_Best;
    // The chances of the position the turn was played in, and those after the turn played (through
    // it, in the search of that position, calibrated with the position it leads to); the loss is
    // from the same search.
    CWinChances m_Before;
    CWinChances m_After;
    double m_dLoss = 0.0;
    // What the loss came from, and the value model's features of the positions before and after
    // the turn (for `analyse --raw`).
    CJudgedRates m_Rates;
    CChanceFeatures m_Features;
    CChanceFeatures m_AfterFeatures;
    EMark m_eMark = EMark::None;
};

// Judges turn nTurn (from 1), played in the position where the Expert's turn was best, with the
// chances before and after it, and the loss the search found.
CTurnAnalysis JudgeTurn(int nTurn, const CState& position, const CMove& best, const CMove& played,
                        const CWinChances& before, const CWinChances& after, double dLoss,
                        const CJudgedRates& rates = {});

// How one player played over the turns analysed.
struct CPlayerSummary
{
    int m_nTurns = 0;
    double m_dMeanLoss = 0.0;
    int m_nMistakes = 0;
    int m_nBlunders = 0;
};

// By player number; [0] unused.
struct CGameSummary
{
    CPlayerSummary m_Player[4];

    static CGameSummary Of(const std::vector<CTurnAnalysis>& turns);
    // Or turn by turn: each turn added, then the mean losses worked out once at the end.
    void Add(const CTurnAnalysis& turn);
    void Finish();
};
