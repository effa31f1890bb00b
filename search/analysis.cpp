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

namespace {

// The chances of the playouts through the root turn, or the fallback when no playout went through
// it (the certain ones of a turn that wins at once are the report's own). The turns of a slide
// that ends the game differ only in drops that never come.
CWinChances ChancesThrough(const CSearchReport& report, const CMove& turn,
                           const CWinChances& fallback)
{
    for (const CSearchReport::CTurn& entry : report.m_Turns)
        if (SameTurn(entry.m_Turn, turn) && (entry.m_nVisits > 0 || report.m_bExact))
            return entry.m_Chances;
    return fallback;
}

}  // namespace

bool JudgePosition(const CState& position, const COpponentModel& model, const CSearchBudget& budget,
                   std::uint64_t nSeed, const std::atomic<bool>* pStop,
                   CPositionJudgement& judgement, const std::optional<CMove>& slide,
                   const std::optional<CMove>& judged)
{
    CExpertSearch search(budget, nSeed);
    search.SetModel(model);
    if (slide)
        search.KeepToSlide(*slide);
    if (judged)
        search.GiveVisitsTo(*judged);
    CMove best;
    search.Analyse(position, best, pStop);
    if (pStop && pStop->load(std::memory_order_relaxed))
        return false;
    const CSearchReport& report = search.GetReport();
    judgement.m_nPlayouts = report.m_nPlayouts;
    judgement.m_Chances = ChancesThrough(report, best, report.m_Root);
    judgement.m_Judged = judged && !SameTurn(*judged, best)
                             ? ChancesThrough(report, *judged, judgement.m_Chances)
                             : judgement.m_Chances;
    judgement.m_Best = best;
    return true;
}

double LossOf(const CPositionJudgement& judgement, const CChanceCalibration& calibration,
              const CState& position)
{
    const int nMover = position.GetCurrentPlayer();
    const CWinChances best = calibration.Apply(judgement.m_Chances, position, false);
    const CWinChances judged = calibration.Apply(judgement.m_Judged, position, false);
    return std::max(0.0, best.m_dChance[nMover] - judged.m_dChance[nMover]);
}

CTurnAnalysis JudgeTurn(int nTurn, const CState& position, const CMove& best, const CMove& played,
                        const CWinChances& before, const CWinChances& after, double dLoss)
{
    CTurnAnalysis turn;
    turn.m_nTurn = nTurn;
    turn.m_Position = position;
    turn.m_Played = played;
    turn.m_Best = best;
    turn.m_Before = before;
    turn.m_After = after;
    turn.m_dLoss = dLoss;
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
