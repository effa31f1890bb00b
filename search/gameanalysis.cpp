/*
 * Judges the positions of a game in the background and derives from them how good its turns were.
 * Follow matches the list of positions to the game and keeps earlier results where it can. Work,
 * which several threads may call, takes one position, searches it with the lock released and
 * stores the result. A position needs one search of itself and, if its best turn was not the one
 * played, a second after that turn. One mutex guards the shared data; the stop flags are atomic,
 * as a running search reads them without it.
 */
#include "gameanalysis.h"

#include <algorithm>

#include "engine/timeline.h"
#include "searchrandom.h"

// One position of the game and what is known of it.
struct CGameAnalysis::CUnit
{
    int m_nPosition = 0;
    CState m_State;
    // The turn played here; an empty turn at the last position.
    CMove m_Played;
    bool m_bJudged = false;
    CPositionJudgement m_Judgement;
    // The chances after the Expert's best turn, searched unless that turn was played.
    bool m_bAfterBestKnown = false;
    CWinChances m_AfterBest;
    // A search of this position is running, and it is asked to stop when the position is dropped.
    bool m_bBusy = false;
    // Once set this stays set, whereas m_bStop is cleared when a search begins.
    bool m_bDropped = false;
    std::atomic<bool> m_bStop{false};
};

CGameAnalysis::CGameAnalysis(const CSearchBudget& budget, std::uint64_t nSeed, CNotify notify)
    : m_Budget(budget),
      m_nSeed(nSeed),
      m_Notify(std::move(notify))
{
}

void CGameAnalysis::Follow(const CGame& game)
{
    // The timeline depends on the game alone, so it is built before the lock is taken.
    CTimeline timeline;
    timeline.Reset(game);
    const int nFirst = timeline.GetFirstTurn();
    const int nTurns = game.GetNumMoves();
    const CHistory& history = game.GetHistory();

    std::lock_guard<std::mutex> lock(m_Mutex);
    // The positions reached by the turns the two games share are the same, but for the last one,
    // which may be a loaded position or follow a player's elimination: each kept one is compared.
    std::size_t nSame = 0;
    // The drop is compared besides the turn itself, since the same slide with another drop leads
    // to another position.
    while (nSame < history.size() && nSame < m_History.size() &&
           history[nSame] == m_History[nSame] &&
           history[nSame].GetDrop() == m_History[nSame].GetDrop())
        ++nSame;
    std::size_t nKeep = 0;
    // The shared turns lead to one position more than their number: with nFirst 2 and nSame 5,
    // positions 2 to 5 are shared, which is 5 - 2 + 1 = 4. The test before it keeps the unsigned
    // subtraction from wrapping.
    if (nFirst == m_nFirst && nSame >= static_cast<std::size_t>(nFirst))
        nKeep = std::min(m_Units.size(), nSame - nFirst + 1);
    // A kept position whose best turn was the one played has its chances from the position after
    // it; should that one go, they stay on as the chances after the best turn.
    for (std::size_t k = 0; k < nKeep && k + 1 < m_Units.size(); ++k) {
        CUnit& unit = *m_Units[k];
        const CUnit& next = *m_Units[k + 1];
        if (unit.m_bJudged && next.m_bJudged && !unit.m_bAfterBestKnown &&
            SameTurn(unit.m_Played, unit.m_Judgement.m_Best)) {
            unit.m_AfterBest = next.m_Judgement.m_Chances;
            unit.m_bAfterBestKnown = true;
        }
    }
    CState state = timeline.PositionAfter(game, nFirst);
    std::vector<std::shared_ptr<CUnit>> units;
    for (int n = nFirst; n <= nTurns; ++n) {
        if (n == nTurns)
            state = game.GetState();
        const std::size_t k = static_cast<std::size_t>(n - nFirst);
        // The first position that differs ends the kept part, so all later ones get new units as
        // well.
        if (k < nKeep && !m_Units[k]->m_State.IsSamePosition(state))
            nKeep = k;
        // Units are shared pointers because a worker may still be searching one that is dropped
        // here; its own pointer keeps the unit alive until then.
        std::shared_ptr<CUnit> unit = k < nKeep ? m_Units[k] : std::make_shared<CUnit>();
        unit->m_nPosition = n;
        unit->m_State = state;
        // A kept position can get another played turn, for instance after a turn was taken back,
        // and may then need the search after its best turn.
        unit->m_Played = n < nTurns ? history[n] : CMove();
        units.push_back(std::move(unit));
        if (n < nTurns) {
            CMove move = history[n];
            state.Apply(move, true, true);
        }
    }
    for (std::size_t k = nKeep; k < m_Units.size(); ++k) {
        m_Units[k]->m_bDropped = true;
        m_Units[k]->m_bStop = true;
    }
    m_Units = std::move(units);
    m_History = history;
    m_nFirst = nFirst;
    m_Changed.notify_all();
}

bool CGameAnalysis::Work(bool bKeepWaiting)
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    std::shared_ptr<CUnit> unit;
    for (;;) {
        if (m_bClosed)
            return false;
        if ((unit = FindWork()))
            break;
        // While another worker is busy it is too early to leave: its result may show that a second
        // search of that position is needed.
        if (!bKeepWaiting && !IsBusy())
            return false;
        m_Changed.wait(lock);
    }
    // A unit that is already judged was picked for its second search, the one after the best turn.
    const bool bAfterBest = unit->m_bJudged;
    const int n = unit->m_nPosition;
    unit->m_bBusy = true;
    // Clearing the flag loses no request: m_bClosed was tested under this same lock, and a dropped
    // unit is no longer in the list.
    unit->m_bStop = false;
    // The search gets a copy, because Follow may write to the unit's state while the lock is
    // released.
    CState position = unit->m_State;
    if (bAfterBest) {
        CMove best = unit->m_Judgement.m_Best;
        position.Apply(best, true, true);
    }
    lock.unlock();

    CPositionJudgement judgement;
    const bool bDone = JudgePosition(position, AllAlike(), m_Budget, SeedOf(n, bAfterBest),
                                     &unit->m_bStop, judgement);

    lock.lock();
    unit->m_bBusy = false;
    // A search can finish although its position was dropped meanwhile; its result is then thrown
    // away.
    const bool bStored = bDone && !unit->m_bDropped;
    if (bStored && bAfterBest) {
        unit->m_bAfterBestKnown = true;
        unit->m_AfterBest = judgement.m_Chances;
    } else if (bStored) {
        unit->m_bJudged = true;
        unit->m_Judgement = judgement;
    }
    m_Changed.notify_all();
    // The callback runs without the lock, so it may call the getters, which take the same mutex.
    lock.unlock();
    if (bStored && m_Notify)
        m_Notify(n);
    // True means that a search was run, even one that was stopped, and that the caller may ask for
    // more work.
    return true;
}

void CGameAnalysis::Close()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_bClosed = true;
    for (const std::shared_ptr<CUnit>& unit : m_Units)
        unit->m_bStop = true;
    m_Changed.notify_all();
}

std::uint64_t CGameAnalysis::SeedOf(int nPosition, bool bAfterBest) const
{
    // The seed depends on the position and the kind of search, not on which worker runs it or
    // when. Position 3 contributes 6 for itself and 7 for the position after its best turn.
    std::uint64_t n =
        (m_nSeed << 32) ^ (2 * static_cast<std::uint64_t>(nPosition) + (bAfterBest ? 1 : 0));
    return CSearchRandom::SplitMix(n);
}

// A finished position has no best turn; where the best turn was played, the next position is the
// one after it.
bool CGameAnalysis::NeedsAfterBest(const CUnit& unit) const
{
    return unit.m_bJudged && unit.m_Judgement.m_Best.GetPlayer() != PLAYER_NONE &&
           !SameTurn(unit.m_Played, unit.m_Judgement.m_Best);
}

// The chances of a position are those after its best turn, and the caller must hold the lock. They
// come from the position itself when it is finished, from m_AfterBest when another turn was
// played, and otherwise from the next position. On false, chances may have been written and means
// nothing.
bool CGameAnalysis::GetChancesLocked(int nPosition, CWinChances& chances) const
{
    const CUnit* pUnit = GetUnit(nPosition);
    if (!pUnit || !pUnit->m_bJudged)
        return false;
    if (pUnit->m_Judgement.m_Best.GetPlayer() == PLAYER_NONE) {
        chances = pUnit->m_Judgement.m_Chances;
        return true;
    }
    if (NeedsAfterBest(*pUnit)) {
        chances = pUnit->m_AfterBest;
        return pUnit->m_bAfterBestKnown;
    }
    const CUnit* pNext = GetUnit(nPosition + 1);
    if (!pNext || !pNext->m_bJudged)
        return false;
    chances = pNext->m_Judgement.m_Chances;
    return true;
}

std::shared_ptr<CGameAnalysis::CUnit> CGameAnalysis::FindWork() const
{
    // The earliest position with open work comes first; busy ones are passed over so that no two
    // workers take the same.
    for (const std::shared_ptr<CUnit>& unit : m_Units)
        if (!unit->m_bBusy &&
            (!unit->m_bJudged || (NeedsAfterBest(*unit) && !unit->m_bAfterBestKnown)))
            return unit;
    return nullptr;
}

bool CGameAnalysis::IsBusy() const
{
    return std::any_of(m_Units.begin(), m_Units.end(),
                       [](const auto& unit) { return unit->m_bBusy; });
}

const CGameAnalysis::CUnit* CGameAnalysis::GetUnit(int nPosition) const
{
    // Positions are numbered by turns of the game, units from 0: with m_nFirst 4, position 6 is
    // unit 2 and position 3 gives null.
    const int k = nPosition - m_nFirst;
    return k >= 0 && k < static_cast<int>(m_Units.size()) ? m_Units[k].get() : nullptr;
}

int CGameAnalysis::GetTurns() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return static_cast<int>(m_History.size());
}

int CGameAnalysis::GetFirstTurn() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_nFirst;
}

bool CGameAnalysis::GetPosition(int nPosition, CPositionJudgement& judgement) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const CUnit* pUnit = GetUnit(nPosition);
    if (!pUnit || !pUnit->m_bJudged)
        return false;
    judgement = pUnit->m_Judgement;
    return GetChancesLocked(nPosition, judgement.m_Chances);
}

bool CGameAnalysis::GetTurnLocked(int nTurn, CTurnAnalysis& turn) const
{
    // Turn n leads from position n - 1 to position n, so both must be known before it can be
    // judged.
    const CUnit* pBefore = GetUnit(nTurn - 1);
    const CUnit* pAfter = GetUnit(nTurn);
    CWinChances before;
    if (!pBefore || !pAfter || !pAfter->m_bJudged || !GetChancesLocked(nTurn - 1, before))
        return false;
    turn = JudgeTurn(nTurn, pBefore->m_State, pBefore->m_Judgement.m_Best, pBefore->m_Played,
                     before, pAfter->m_Judgement.m_Chances);
    return true;
}

bool CGameAnalysis::GetTurn(int nTurn, CTurnAnalysis& turn) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return GetTurnLocked(nTurn, turn);
}

std::vector<CTurnAnalysis> CGameAnalysis::GetAnalysedTurns() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::vector<CTurnAnalysis> turns;
    CTurnAnalysis turn;
    // The first turn that can be judged is the one after position m_nFirst, as no earlier position
    // is held.
    for (int t = m_nFirst + 1; t <= static_cast<int>(m_History.size()); ++t)
        if (GetTurnLocked(t, turn))
            turns.push_back(turn);
    return turns;
}

int CGameAnalysis::CountAnalysedTurns() const
{
    return static_cast<int>(GetAnalysedTurns().size());
}

bool CGameAnalysis::IsComplete() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // FindWork passes over busy units, so both questions are needed to know that nothing is left.
    return !IsBusy() && !FindWork();
}
