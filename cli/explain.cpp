/*
 * Prints on the standard output what an Expert search found for a position: a line for each
 * opponent with the class the model gives it, a line with the chances at the root, and the most
 * visited root turns. Chances are printed either raw or passed through OwnChances and rounded, as
 * the caller asks.
 */
#include "explain.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/coord.h"
#include "search/ownchance.h"

namespace {

// Root turns listed at most.
constexpr std::size_t MAX_TURNS = 5;

// "0.612 0.201 0.187": the chances of Red, Green and Blue.
std::string ChancesText(const CWinChances& chances)
{
    const double* dChance = chances.m_dChance;
    // Three chances from 0 to 1 take 17 characters; snprintf would cut a longer text rather than
    // run past the buffer.
    char szText[64];
    std::snprintf(szText, sizeof szText, "%.3f %.3f %.3f", dChance[PLAYER_RED],
                  dChance[PLAYER_GREEN], dChance[PLAYER_BLUE]);
    return szText;
}

}  // namespace

void PrintExplanation(const CExpertSearch& search, const CState& position, bool bRaw)
{
    const int nPlayer = position.GetCurrentPlayer();
    const COpponentModel& model = search.GetModel();
    // Relies on the player constants following one another from Red to Blue.
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        if (p == nPlayer)
            continue;
        const COpponentModel::EClass eClass = model.Get(p);
        std::printf("opponent: %s %s", g_pszNames[p], COpponentModel::GetName(eClass));
        if (eClass == COpponentModel::RANDOM || eClass == COpponentModel::THINKING)
            std::printf(", chance of Random %.2f", model.GetRandomChance(p));
        // The weights stand in the fixed order of the labels: Smart, Stupid, Random, thinking.
        if (model.IsMixture(p)) {
            const COpponentModel::CWeights weights = model.GetWeights(p, nPlayer);
            std::printf(", weights Smart %.2f Stupid %.2f Random %.2f thinking %.2f",
                        weights.m_dStyle[0], weights.m_dStyle[1], weights.m_dStyle[2],
                        weights.m_dStyle[3]);
        }
        std::printf("\n");
    }
    const CSearchReport& report = search.GetReport();
    // Used for the root and for each turn, so that both lines always show the same kind of number.
    const auto shown = [&](const CWinChances& raw, bool bExact) {
        if (bRaw)
            return raw;
        CWinChances chances = OwnChances(search, position, raw, bExact);
        // Rounded to three places, the number that ChancesText prints.
        for (double& dChance : chances.m_dChance)
            dChance = ShownChance(dChance, 3);
        return chances;
    };
    std::printf("chances: Red Green Blue %s playouts %lld\n",
                ChancesText(shown(report.m_Root, report.m_bExact)).c_str(), search.GetPlayouts());
    // A copy, since the search's own report must keep its order and length.
    std::vector<CSearchReport::CTurn> turns = report.m_Turns;
    // Stable, so turns with equal visits stay in the order of the report.
    std::stable_sort(turns.begin(), turns.end(),
                     [](const CSearchReport::CTurn& a, const CSearchReport::CTurn& b) {
                         return a.m_nVisits > b.m_nVisits;
                     });
    // After the sort the unvisited turns are all at the end: visits of 40, 0 and 12 become 40, 12,
    // 0, and the last is dropped.
    while (!turns.empty() && turns.back().m_nVisits == 0)
        turns.pop_back();
    // The minimum keeps resize from adding empty turns to a short list.
    turns.resize(std::min(turns.size(), MAX_TURNS));
    // A turn that wins has an exact result of its own, even when the root's is not exact.
    for (const CSearchReport::CTurn& turn : turns)
        std::printf(
            "turn: %s-%s %s visits %lld chances %s\n", turn.m_Turn.GetFrom().GetLabel().c_str(),
            turn.m_Turn.GetTo().GetLabel().c_str(), turn.m_Turn.GetDrop().GetLabel().c_str(),
            turn.m_nVisits,
            ChancesText(shown(turn.m_Chances, report.m_bExact || turn.m_Turn.IsWinner())).c_str());
}
