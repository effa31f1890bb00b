#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "analysis.h"
#include "chancemodel.h"
#include "engine/game.h"

// The Expert's analysis of a whole game, shared by any number of threads that each run one search
// at a time (Work). Every position of the game is judged by one search, which gives its chances and
// judges the turn played there beside the others (see analysis.h): a position whose turn changes
// is searched again. The figures are kept raw and calibrated when they are read, with how the
// players had played up to the position (CPlayHistory): a search changes what is known of the
// positions up to REACH after it. Each search is seeded from the seed and
// the position's number, so with one thread a search and a playout budget the results do not
// depend on how many threads share the work, nor on their order.
//
// The analysis follows a game as it changes: what it knows of the turns that stay is kept, and
// the searches of positions that went away are stopped at once.
//
// A game may run to millions of turns: the work per position stays the same however long it is.
// The next search is found from a cursor past the positions done, the analysed turns are counted
// as they become known, and a position is kept as its results alone; the position itself is
// played again from the nearest of every POSITION_EVERY-th position, which are kept.
class CGameAnalysis
{
public:
    static constexpr int POSITION_EVERY = 32;
    // The search of a position changes what is known of the positions up to this many after it
    // (its own turns, and how the players had played up to the later ones).
    static constexpr int REACH = CPlayHistory::TURNS + 1;

    // Called on the thread that ran a search, after its result is in, with the number of the
    // position (the turns before it).
    using CNotify = std::function<void(int nPosition)>;

    CGameAnalysis(const CSearchBudget& budget, std::uint64_t nSeed, CNotify notify = {});
    ~CGameAnalysis() { Close(); }
    CGameAnalysis(const CGameAnalysis&) = delete;
    CGameAnalysis& operator=(const CGameAnalysis&) = delete;

    // The map from the playouts' rates to the chances reported (CChanceModel::Fitted() by
    // default); set before the first Follow.
    void SetCalibration(const CChanceModel& calibration) { m_Calibration = calibration; }
    // Takes the game as it stands now. Only turns whose positions are known can be analysed (see
    // CTimeline: a file whose turns do not lead to its position shows only that position).
    void Follow(const CGame& game);
    // Runs the next search on the calling thread and returns true. When there is none to run it
    // waits: with bKeepWaiting until there is (a Follow) or Close; otherwise only while searches
    // running on other threads may give rise to more. Returns false when it ends without a search.
    bool Work(bool bKeepWaiting);
    // Stops every search at once; Work returns false from now on.
    void Close();

    // The turns of the game followed, and the first of them whose position is known.
    int GetTurns() const;
    int GetFirstTurn() const;
    // The judgement of the position after nPosition turns, with the position's chances, once they
    // are known.
    bool GetPosition(int nPosition, CPositionJudgement& judgement) const;
    // Turn nTurn (from 1), once both its positions and, when needed, the best turn's are known.
    bool GetTurn(int nTurn, CTurnAnalysis& turn) const;
    // Every turn analysed so far, in order: handed one by one to visit (which must not call back
    // into the analysis), or all together.
    void VisitAnalysedTurns(const std::function<void(const CTurnAnalysis&)>& visit) const;
    std::vector<CTurnAnalysis> GetAnalysedTurns() const;
    // How many turns are analysed so far, and whether every search is done.
    int CountAnalysedTurns() const;
    bool IsComplete() const;

private:
    // What is known of one position of the game; its best turn is kept in m_BestTurns.
    struct CUnit
    {
        // The rates over all the playouts of the search (certain where the game is over).
        CWinChances m_Root;
        // What the search of this position found of the turn played here, for its loss.
        CJudgedRates m_Rates;
        int m_nPlayouts = 0;
        // The loss is that of the turn played here now (none is needed where none was played).
        bool m_bLossKnown = false;
        bool m_bJudged = false;
        // The game is over here: the chances are certain.
        bool m_bOver = false;
        // A search of this position is running.
        bool m_bBusy = false;
        // The turn into this position is counted among the analysed ones.
        bool m_bCounted = false;
    };
    struct CSearch;

    std::uint64_t SeedOf(int nPosition) const;
    // The caller holds the lock in all of these; positions are counted from m_nFirst.
    // The next search to run, or -1.
    int FindWork() const;
    bool IsDone(int k) const;
    CState PositionOf(int k) const;
    CMove PlayedAt(int k) const;
    bool NeedsLoss(int k) const;
    // Whether the losses of the turns that make up how the players had played up to position k
    // are known, and the value model's features of the position with them.
    bool IsHistoryKnown(int k) const;
    CChanceFeatures FeaturesAt(int k, const CState& position) const;
    CWinChances Calibrated(const CWinChances& raw, bool bOver,
                           const CChanceFeatures& features) const;
    // The chances of position k, calibrated with its features.
    bool GetChancesLocked(int k, const CChanceFeatures& features, CWinChances& chances) const;
    bool IsTurnKnown(int k) const;
    CTurnAnalysis TurnAt(int k, const CState& before) const;
    // Counts again whether the turns into positions k to k + REACH are analysed.
    void Recount(int k);

    CSearchBudget m_Budget;
    std::uint64_t m_nSeed;
    CChanceModel m_Calibration = CChanceModel::Fitted();
    CNotify m_Notify;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_bClosed = false;
    CHistory m_History;
    int m_nFirst = 0;
    // One per position from the first known one to the last.
    std::vector<CUnit> m_Units;
    // The Expert's best turn at each position (an empty turn where the game is over).
    CHistory m_BestTurns;
    // Every POSITION_EVERY-th position as the turns lead to it, from the first, and the last one
    // as the game has it (it may follow the elimination of a player left without a turn).
    std::vector<CState> m_Kept;
    CState m_Last;
    // No position before the cursor needs a search.
    mutable int m_nCursor = 0;
    int m_nAnalysedTurns = 0;
    std::vector<CSearch*> m_Running;
};
