/*
 * Judges positions and turns by Expert search and sums up a game for each player. JudgePosition
 * runs one search and reads from its report the chances of the position, of the best turn and of
 * the judged one. LossOf turns such rates into a calibrated loss for the mover, after allowing for
 * the noise of the playouts. JudgeTurn marks a turn by the loss its caller passes in, and
 * CGameSummary adds up the turns so marked.
 */
#include "analysis.h"

#include <algorithm>
#include <cmath>

// A loss equal to a bound already earns its mark. The blunder's bound is tested first, so it has
// to be the larger one for a mistake to be possible.
EMark MarkForLoss(double dLoss)
{
    return dLoss >= BLUNDER_LOSS   ? EMark::Blunder
           : dLoss >= MISTAKE_LOSS ? EMark::Mistake
                                   : EMark::None;
}

const char* GetMarkName(EMark eMark)
{
    // Indexed by the mark's value, so the names must keep the order of EMark.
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

// The chances of the playouts through the root turn and their number, or the fallback with none
// when no playout went through it (the certain ones of a turn that wins at once are the report's
// own). The turns of a slide that ends the game differ only in drops that never come.
CWinChances ChancesThrough(const CSearchReport& report, const CMove& turn,
                           const CWinChances& fallback, long long& nVisits)
{
    // In an exact report a turn counts even without visits; otherwise a turn listed with none is
    // passed over and the fallback is used.
    for (const CSearchReport::CTurn& entry : report.m_Turns)
        if (SameTurn(entry.m_Turn, turn) && (entry.m_nVisits > 0 || report.m_bExact)) {
            nVisits = entry.m_nVisits;
            return entry.m_Chances;
        }
    nVisits = 0;
    return fallback;
}

// The rate moved by the allowance's standard errors (dSign towards the other rate); a rate
// without playouts is certain and stays.
double Allowed(double dRate, long long nVisits, double dSign)
{
    if (nVisits <= 0)
        return dRate;
    // The floor of 1 / nVisits keeps a rate of 0 or 1 from having no error at all: at 100 visits a
    // rate of 0.5 has an error of 0.05, and a rate of 1 still has 0.01.
    const double dError = std::sqrt(std::max(dRate * (1.0 - dRate), 1.0 / nVisits) / nVisits);
    return std::clamp(dRate + dSign * NOISE_ALLOWANCE * dError, 0.0, 1.0);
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
    // A stopped search returns before the judgement is touched, so the caller's earlier contents
    // stay as they were.
    if (pStop && pStop->load(std::memory_order_relaxed))
        return false;
    const CSearchReport& report = search.GetReport();
    judgement.m_nPlayouts = report.m_nPlayouts;
    // This also sets m_nJudgedVisits to the best turn's visits, which hold unless a different
    // judged turn replaces them below.
    judgement.m_Chances = ChancesThrough(report, best, report.m_Root, judgement.m_nJudgedVisits);
    judgement.m_bJudgedIsBest = !judged || SameTurn(*judged, best);
    judgement.m_Root =
        report.m_nPlayouts > 0 || report.m_bExact ? report.m_Root : judgement.m_Chances;
    // A judged turn that no playout reached takes the best turn's chances, with 0 visits to show
    // that they were not measured.
    judgement.m_Judged =
        judged && !SameTurn(*judged, best)
            ? ChancesThrough(report, *judged, judgement.m_Chances, judgement.m_nJudgedVisits)
            : judgement.m_Chances;
    judgement.m_Best = best;
    return true;
}

double RawLossOf(const CJudgedRates& rates, int nMover)
{
    return rates.m_bBest ? 0.0
                         : std::max(0.0, rates.m_Position.m_dChance[nMover] -
                                             rates.m_Judged.m_dChance[nMover]);
}

double LossOf(const CJudgedRates& rates, const CChanceModel& calibration, const CState& position,
              const CChanceFeatures& features)
{
    const int nMover = position.GetCurrentPlayer();
    // Without a raw loss the calibration is not asked, so it cannot make a loss out of none.
    if (RawLossOf(rates, nMover) <= 0.0)
        return 0.0;
    CWinChances positionRates = rates.m_Position;
    CWinChances judgedRates = rates.m_Judged;
    // The position's rate moves down and the judged turn's up, each by its own error, so a turn
    // with few visits needs a wider gap to show a loss. Only the mover's entries change.
    positionRates.m_dChance[nMover] =
        Allowed(rates.m_Position.m_dChance[nMover], rates.m_nPlayouts, -1.0);
    judgedRates.m_dChance[nMover] =
        Allowed(rates.m_Judged.m_dChance[nMover], rates.m_nJudgedVisits, 1.0);
    const CWinChances before = calibration.Apply(positionRates, features);
    const CWinChances after = calibration.Apply(judgedRates, features);
    // The two rates may have crossed when they were moved, which counts as no loss.
    return std::max(0.0, before.m_dChance[nMover] - after.m_dChance[nMover]);
}

CTurnAnalysis JudgeTurn(int nTurn, const CState& position, const CMove& best, const CMove& played,
                        const CWinChances& before, const CWinChances& after, double dLoss,
                        const CJudgedRates& rates)
{
    CTurnAnalysis turn;
    turn.m_nTurn = nTurn;
    turn.m_Position = position;
    turn.m_Played = played;
    turn.m_Best = best;
    turn.m_Before = before;
    turn.m_After = after;
    turn.m_dLoss = dLoss;
    turn.m_Rates = rates;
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

// Until Finish runs, m_dMeanLoss holds the sum of the losses and not their mean.
void CGameSummary::Add(const CTurnAnalysis& turn)
{
    CPlayerSummary& player = m_Player[turn.m_Played.GetPlayer()];
    ++player.m_nTurns;
    player.m_dMeanLoss += turn.m_dLoss;
    player.m_nMistakes += turn.m_eMark == EMark::Mistake ? 1 : 0;
    player.m_nBlunders += turn.m_eMark == EMark::Blunder ? 1 : 0;
}

// Call it once, after the last Add: losses of 0.1 and 0.3 become 0.2, and a second call would
// divide again. A player without turns gets 0 instead of a division by zero.
void CGameSummary::Finish()
{
    for (CPlayerSummary& player : m_Player)
        player.m_dMeanLoss = player.m_nTurns > 0 ? player.m_dMeanLoss / player.m_nTurns : 0.0;
}
