#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "analysis.h"
#include "engine/game.h"

// The Expert's analysis of a whole game, shared by any number of threads that each run one search
// at a time (Work). Every position of the game is judged, and where a turn other than the Expert's
// best was played, or none yet, the position after the best turn too: its chances are the
// position's (see analysis.h). Each search is seeded from the seed and
// the position's number, so with one thread a search and a playout budget the results do not
// depend on how many threads share the work, nor on their order.
//
// The analysis follows a game as it changes: what it knows of the turns that stay is kept, and
// the searches of positions that went away are stopped at once.
class CGameAnalysis
{
public:
    // Called on the thread that ran a search, after its result is in, with the number of the
    // position (the turns before it).
    using CNotify = std::function<void(int nPosition)>;

    CGameAnalysis(const CSearchBudget& budget, std::uint64_t nSeed, CNotify notify = {});
    ~CGameAnalysis() { Close(); }
    CGameAnalysis(const CGameAnalysis&) = delete;
    CGameAnalysis& operator=(const CGameAnalysis&) = delete;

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
    // Every turn analysed so far, in order.
    std::vector<CTurnAnalysis> GetAnalysedTurns() const;
    // How many turns are analysed so far, and whether every search is done.
    int CountAnalysedTurns() const;
    bool IsComplete() const;

private:
    struct CUnit;

    std::uint64_t SeedOf(int nPosition, bool bAfterBest) const;
    // The next search to run, or nullptr; the caller holds the lock.
    std::shared_ptr<CUnit> FindWork() const;
    bool IsBusy() const;
    const CUnit* GetUnit(int nPosition) const;
    bool NeedsAfterBest(const CUnit& unit) const;
    bool GetChancesLocked(int nPosition, CWinChances& chances) const;
    bool GetTurnLocked(int nTurn, CTurnAnalysis& turn) const;

    CSearchBudget m_Budget;
    std::uint64_t m_nSeed;
    CNotify m_Notify;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_bClosed = false;
    CHistory m_History;
    int m_nFirst = 0;
    // One per position from the first known one to the last, by number minus m_nFirst.
    std::vector<std::shared_ptr<CUnit>> m_Units;
};
