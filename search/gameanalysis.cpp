#include "gameanalysis.h"

#include <algorithm>
#include <optional>

#include "engine/timeline.h"
#include "searchrandom.h"

// A search running on some thread: it is asked to stop, and its result is dropped, when its
// position goes away.
struct CGameAnalysis::CSearch
{
    int m_nUnit = 0;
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
    CTimeline timeline;
    timeline.Reset(game);
    const int nFirst = timeline.GetFirstTurn();
    const int nTurns = game.GetNumMoves();
    const CHistory& history = game.GetHistory();

    std::lock_guard<std::mutex> lock(m_Mutex);
    // The positions reached by the turns the two games share are the same, but for the last one,
    // which may be a loaded position or follow a player's elimination: the kept positions and the
    // last ones are compared.
    std::size_t nSame = 0;
    while (nSame < history.size() && nSame < m_History.size() &&
           history[nSame] == m_History[nSame] &&
           history[nSame].GetDrop() == m_History[nSame].GetDrop())
        ++nSame;
    const int nOld = static_cast<int>(m_Units.size());
    int nKeep = 0;
    if (nFirst == m_nFirst && nSame >= static_cast<std::size_t>(nFirst))
        nKeep = std::min(nOld, static_cast<int>(nSame) - nFirst + 1);
    // The search of a position judges the turn played there: where that turn changed (a live
    // game's last position once a turn is played there), the last position kept needs its loss
    // found again, and a search of it under way is dropped.
    int nAgain = -1;
    if (nKeep > 0) {
        const std::size_t nAt = static_cast<std::size_t>(nFirst + nKeep - 1);
        if (nAt >= nSame && (nAt < m_History.size() || nAt < history.size()))
            nAgain = nKeep - 1;
    }
    CState state = timeline.PositionAfter(game, nFirst);
    std::vector<CState> kept;
    for (int n = nFirst; n <= nTurns; ++n) {
        const int k = n - nFirst;
        if (k % POSITION_EVERY == 0) {
            kept.push_back(state);
            if (k < nKeep && !m_Kept[k / POSITION_EVERY].IsSamePosition(state))
                nKeep = k;
        }
        // Between kept positions that agree, the same turns lead to the same positions; the last
        // one of either game is its own.
        const CState& position = n == nTurns ? game.GetState() : state;
        if (k < nKeep && k == nOld - 1 && !m_Last.IsSamePosition(position))
            nKeep = k;
        else if (k < nKeep && n == nTurns && !state.IsSamePosition(position))
            nKeep = k;
        if (n < nTurns) {
            CMove move = history[n];
            state.Apply(move, true, true);
        }
    }
    for (CSearch* pSearch : m_Running)
        if (pSearch->m_nUnit >= nKeep || pSearch->m_nUnit == nAgain) {
            pSearch->m_bDropped = true;
            pSearch->m_bStop = true;
        }
    const std::size_t nUnits = static_cast<std::size_t>(nTurns - nFirst + 1);
    m_Units.resize(static_cast<std::size_t>(nKeep));
    m_Units.resize(nUnits);
    m_BestTurns.resize(static_cast<std::size_t>(nKeep));
    m_BestTurns.resize(nUnits);
    m_History = history;
    m_nFirst = nFirst;
    if (nAgain >= 0) {
        CUnit& unit = m_Units[nAgain];
        unit.m_bBusy = false;
        // A turn that was the best loses nothing, and its chances are known without a search
        // when the one before judged the best turn too.
        unit.m_bLossKnown = SameTurn(PlayedAt(nAgain), m_BestTurns[nAgain]) && unit.m_Rates.m_bBest;
    }
    m_Kept = std::move(kept);
    m_Last = game.GetState();
    m_nCursor = 0;
    m_nAnalysedTurns = 0;
    // Each turn counted once (a Recount of every position would pass each one REACH times).
    for (int k = 0; k < static_cast<int>(nUnits); ++k) {
        m_Units[k].m_bCounted = IsTurnKnown(k);
        m_nAnalysedTurns += m_Units[k].m_bCounted ? 1 : 0;
    }
    m_Changed.notify_all();
}

bool CGameAnalysis::Work(bool bKeepWaiting)
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    int k = -1;
    for (;;) {
        if (m_bClosed)
            return false;
        if ((k = FindWork()) >= 0)
            break;
        if (!bKeepWaiting && m_Running.empty())
            return false;
        m_Changed.wait(lock);
    }
    CSearch search;
    search.m_nUnit = k;
    // A position is judged, and judged again when the turn played there changed.
    const bool bLossAgain = m_Units[k].m_bJudged;
    const int n = m_nFirst + k;
    m_Units[k].m_bBusy = true;
    const CState position = PositionOf(k);
    m_Running.push_back(&search);

    const CMove played = PlayedAt(k);
    std::optional<CMove> judged;
    if (played.GetPlayer() != PLAYER_NONE)
        judged = played;
    lock.unlock();

    CPositionJudgement judgement;
    const bool bDone = JudgePosition(position, AllAlike(), m_Budget, SeedOf(n), &search.m_bStop,
                                     judgement, std::nullopt, judged);
    // The figures are kept raw: the chances and the loss are calibrated when they are read, with
    // how the players had played up to the position.
    const CJudgedRates rates = judgement.GetRates();

    lock.lock();
    m_Running.erase(std::find(m_Running.begin(), m_Running.end(), &search));
    // A position that went away may have been given to another one meanwhile.
    const bool bStored = bDone && !search.m_bDropped;
    if (!search.m_bDropped) {
        CUnit& unit = m_Units[k];
        unit.m_bBusy = false;
        if (bStored && bLossAgain) {
            unit.m_bLossKnown = true;
            unit.m_Rates = rates;
        } else if (bStored) {
            unit.m_bJudged = true;
            unit.m_Root = judgement.m_Root;
            unit.m_Rates = rates;
            unit.m_bOver = judgement.m_Best.GetPlayer() == PLAYER_NONE;
            unit.m_bLossKnown = true;
            unit.m_nPlayouts = static_cast<int>(judgement.m_nPlayouts);
            m_BestTurns.Set(static_cast<std::size_t>(k), judgement.m_Best);
        }
        Recount(k);
    }
    m_Changed.notify_all();
    lock.unlock();
    if (bStored && m_Notify)
        m_Notify(n);
    return true;
}

void CGameAnalysis::Close()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_bClosed = true;
    for (CSearch* pSearch : m_Running)
        pSearch->m_bStop = true;
    m_Changed.notify_all();
}

std::uint64_t CGameAnalysis::SeedOf(int nPosition) const
{
    std::uint64_t n = (m_nSeed << 32) ^ (2 * static_cast<std::uint64_t>(nPosition));
    return CSearchRandom::SplitMix(n);
}

CState CGameAnalysis::PositionOf(int k) const
{
    if (k + 1 == static_cast<int>(m_Units.size()))
        return m_Last;
    const int nKept = k / POSITION_EVERY;
    CState state = m_Kept[static_cast<std::size_t>(nKept)];
    for (int i = nKept * POSITION_EVERY; i < k; ++i) {
        CMove move = m_History[static_cast<std::size_t>(m_nFirst + i)];
        state.Apply(move, true, true);
    }
    return state;
}

// The turn played at a position; an empty turn at the last one.
CMove CGameAnalysis::PlayedAt(int k) const
{
    return k + 1 < static_cast<int>(m_Units.size())
               ? m_History[static_cast<std::size_t>(m_nFirst + k)]
               : CMove();
}

bool CGameAnalysis::NeedsLoss(int k) const
{
    return PlayedAt(k).GetPlayer() != PLAYER_NONE && !m_Units[k].m_bLossKnown;
}

bool CGameAnalysis::IsDone(int k) const { return m_Units[k].m_bJudged && !NeedsLoss(k); }

int CGameAnalysis::FindWork() const
{
    const int nUnits = static_cast<int>(m_Units.size());
    while (m_nCursor < nUnits && IsDone(m_nCursor))
        ++m_nCursor;
    // Past the cursor only the positions being searched, and the few done meanwhile, are passed.
    for (int k = m_nCursor; k < nUnits; ++k)
        if (!m_Units[k].m_bBusy && !IsDone(k))
            return k;
    return -1;
}

bool CGameAnalysis::IsHistoryKnown(int k) const
{
    for (int j = std::max(0, k - CPlayHistory::TURNS); j < k; ++j)
        if (!m_Units[j].m_bLossKnown)
            return false;
    return true;
}

CChanceFeatures CGameAnalysis::FeaturesAt(int k, const CState& position) const
{
    CPlayHistory history;
    for (int j = std::max(0, k - CPlayHistory::TURNS); j < k; ++j) {
        const int nPlayer = PlayedAt(j).GetPlayer();
        history.Add(nPlayer, RawLossOf(m_Units[j].m_Rates, nPlayer));
    }
    return CChanceFeatures::Of(position, m_nFirst + k, history);
}

CWinChances CGameAnalysis::Calibrated(const CWinChances& raw, bool bOver,
                                      const CChanceFeatures& features) const
{
    return bOver ? raw : m_Calibration.Apply(raw, features);
}

bool CGameAnalysis::GetChancesLocked(int k, const CChanceFeatures& features,
                                     CWinChances& chances) const
{
    if (k < 0 || k >= static_cast<int>(m_Units.size()) || !m_Units[k].m_bJudged)
        return false;
    chances = Calibrated(m_Units[k].m_Root, m_Units[k].m_bOver, features);
    return true;
}

// The turn into position k is known once both its positions are judged, with the turn played in the
// first, and the losses that tell how the players had played up to either position.
bool CGameAnalysis::IsTurnKnown(int k) const
{
    return k >= 1 && k < static_cast<int>(m_Units.size()) && m_Units[k].m_bJudged &&
           m_Units[k - 1].m_bJudged && !NeedsLoss(k - 1) && IsHistoryKnown(k - 1) &&
           IsHistoryKnown(k);
}

CTurnAnalysis CGameAnalysis::TurnAt(int k, const CState& before) const
{
    CState after = before;
    if (k + 1 == static_cast<int>(m_Units.size())) {
        after = m_Last;
    } else {
        CMove move = PlayedAt(k - 1);
        after.Apply(move, true, true);
    }
    const CChanceFeatures features = FeaturesAt(k - 1, before);
    const CChanceFeatures afterFeatures = FeaturesAt(k, after);
    CWinChances chances;
    GetChancesLocked(k - 1, features, chances);
    const CUnit& unit = m_Units[k - 1];
    CTurnAnalysis turn =
        JudgeTurn(m_nFirst + k, before, m_BestTurns[static_cast<std::size_t>(k - 1)],
                  PlayedAt(k - 1), chances,
                  m_Units[k].m_bOver ? m_Units[k].m_Root
                                     : Calibrated(unit.m_Rates.m_Judged, false, afterFeatures),
                  LossOf(unit.m_Rates, m_Calibration, before, features), unit.m_Rates);
    turn.m_Features = features;
    turn.m_AfterFeatures = afterFeatures;
    return turn;
}

void CGameAnalysis::Recount(int k)
{
    const int nLast = std::min(k + REACH, static_cast<int>(m_Units.size()) - 1);
    for (int i = k; i <= nLast; ++i) {
        const bool bKnown = IsTurnKnown(i);
        if (bKnown != m_Units[i].m_bCounted) {
            m_Units[i].m_bCounted = bKnown;
            m_nAnalysedTurns += bKnown ? 1 : -1;
        }
    }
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
    const int k = nPosition - m_nFirst;
    if (k < 0 || k >= static_cast<int>(m_Units.size()) || !m_Units[k].m_bJudged)
        return false;
    judgement.m_Best = m_BestTurns[static_cast<std::size_t>(k)];
    judgement.m_nPlayouts = m_Units[k].m_nPlayouts;
    return IsHistoryKnown(k) &&
           GetChancesLocked(k, FeaturesAt(k, PositionOf(k)), judgement.m_Chances);
}

bool CGameAnalysis::GetTurn(int nTurn, CTurnAnalysis& turn) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const int k = nTurn - m_nFirst;
    if (!IsTurnKnown(k))
        return false;
    turn = TurnAt(k, PositionOf(k - 1));
    return true;
}

void CGameAnalysis::VisitAnalysedTurns(const std::function<void(const CTurnAnalysis&)>& visit) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Units.empty())
        return;
    // The positions before the turns, played one after another from the first.
    CState before = m_Kept.front();
    for (int k = 1; k < static_cast<int>(m_Units.size()); ++k) {
        if (IsTurnKnown(k))
            visit(TurnAt(k, before));
        CMove move = m_History[static_cast<std::size_t>(m_nFirst + k - 1)];
        before.Apply(move, true, true);
    }
}

std::vector<CTurnAnalysis> CGameAnalysis::GetAnalysedTurns() const
{
    std::vector<CTurnAnalysis> turns;
    VisitAnalysedTurns([&turns](const CTurnAnalysis& turn) { turns.push_back(turn); });
    return turns;
}

int CGameAnalysis::CountAnalysedTurns() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_nAnalysedTurns;
}

bool CGameAnalysis::IsComplete() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Running.empty() && FindWork() < 0;
}
