#include "analysis.h"

#include <algorithm>

EMark MarkForLoss(double dLoss)
{
    return dLoss >= BLUNDER_LOSS   ? EMark::Blunder
           : dLoss >= MISTAKE_LOSS ? EMark::Mistake
                                   : EMark::None;
}

const char* GetMarkName(EMark eMark)
{
    static const char* const NAMES[] = {"", "mistake", "blunder"};
    return NAMES[static_cast<int>(eMark)];
}

COpponentModel AllAlike()
{
    COpponentModel model;
    model.SearchAllAlike();
    return model;
}

bool JudgePosition(const CState& position, const COpponentModel& model, const CSearchBudget& budget,
                   std::uint64_t nSeed, const std::atomic<bool>* pStop,
                   CPositionJudgement& judgement, const std::optional<CMove>& slide)
{
    CExpertSearch search(budget, nSeed);
    search.SetModel(model);
    if (slide)
        search.KeepToSlide(*slide);
    CMove best;
    search.Analyse(position, best, pStop);
    if (pStop && pStop->load(std::memory_order_relaxed))
        return false;
    const CSearchReport& report = search.GetReport();
    judgement.m_nPlayouts = report.m_nPlayouts;
    judgement.m_Chances = report.m_Root;
    // The turns of a slide that ends the game differ only in drops that never come: the best
    // one's entry is found by its drop too.
    if (!report.m_bExact)
        for (const CSearchReport::CTurn& turn : report.m_Turns)
            if (turn.m_Turn == best && turn.m_Turn.GetDrop() == best.GetDrop())
                judgement.m_Chances = turn.m_Chances;
    if (best.GetPlayer() != PLAYER_NONE) {
        CState after(position);
        after.Apply(best, true, true);
    }
    judgement.m_Best = best;
    return true;
}

CTurnAnalysis JudgeTurn(int nTurn, const CState& position, const CMove& best, const CMove& played,
                        const CWinChances& before, const CWinChances& after)
{
    CTurnAnalysis turn;
    turn.m_nTurn = nTurn;
    turn.m_Position = position;
    turn.m_Played = played;
    turn.m_Best = best;
    turn.m_Before = before;
    turn.m_After = after;
    const int nMover = played.GetPlayer();
    turn.m_dLoss = std::max(0.0, before.m_dChance[nMover] - after.m_dChance[nMover]);
    turn.m_eMark = MarkForLoss(turn.m_dLoss);
    return turn;
}

CGameSummary CGameSummary::Of(const std::vector<CTurnAnalysis>& turns)
{
    CGameSummary summary;
    for (const CTurnAnalysis& turn : turns)
        summary.Add(turn);
    summary.Finish();
    return summary;
}

void CGameSummary::Add(const CTurnAnalysis& turn)
{
    CPlayerSummary& player = m_Player[turn.m_Played.GetPlayer()];
    ++player.m_nTurns;
    player.m_dMeanLoss += turn.m_dLoss;
    player.m_nMistakes += turn.m_eMark == EMark::Mistake ? 1 : 0;
    player.m_nBlunders += turn.m_eMark == EMark::Blunder ? 1 : 0;
}

void CGameSummary::Finish()
{
    for (CPlayerSummary& player : m_Player)
        player.m_dMeanLoss = player.m_nTurns > 0 ? player.m_dMeanLoss / player.m_nTurns : 0.0;
}
