#include "review.h"

#include <algorithm>
#include <utility>

#include "engine/format.h"
#include "engine/game.h"

namespace {

std::string DescribeTurn(int nTurn, const CMove& move, const CState& after)
{
    const std::string slide =
        FormatText("Turn %d: %s moved from %s to %s", nTurn, g_pszNames[move.GetPlayer()],
                   move.GetFrom().GetLabel().c_str(), move.GetTo().GetLabel().c_str());
    if (move.IsWinner())
        return slide + FormatText(" and captured %d. %s wins.", move.GetCaptures(),
                                  g_pszNames[after.GetWinner()]);
    return slide + FormatText(", captured %d and dropped a %s piece at %s.", move.GetCaptures(),
                              g_pszNames[move.GetBunny()], move.GetDrop().GetLabel().c_str());
}

}  // namespace

void CReview::Start(const CGame& game)
{
    Leave();
    m_bFirstTurnTold = false;
    m_timeline.Reset(game);
}

std::optional<CMove> CReview::GetShownTurn(const CGame& game) const
{
    if (m_nTurn <= m_timeline.GetFirstTurn())
        return std::nullopt;
    return game.GetMove(m_nTurn - 1);
}

std::string CReview::Show(const CGame& game, int nTurn)
{
    const int nFirst = m_timeline.GetFirstTurn();
    nTurn = std::min(nTurn, game.GetNumMoves());
    const bool bBeforeFirst = nTurn < nFirst;
    nTurn = std::max(nTurn, nFirst);
    m_nTurn = nTurn;
    m_state = m_timeline.PositionAfter(game, nTurn);
    if (bBeforeFirst && !m_bFirstTurnTold)
        return TellFirstTurn();
    if (nTurn == 0)
        return "The starting position.";
    if (nTurn == nFirst)
        return FormatText("Turn %d: the position as it was loaded.", nTurn);
    return DescribeTurn(nTurn, game.GetMove(nTurn - 1), m_state);
}

bool CReview::Leave()
{
    if (!IsReviewing())
        return false;
    m_nTurn = -1;
    return std::exchange(m_bResumePlay, false);
}

bool CReview::HoldPlay()
{
    if (!IsReviewing())
        return false;
    m_bResumePlay = true;
    return true;
}

std::string CReview::TellFirstTurn()
{
    m_bFirstTurnTold = true;
    return FormatText("The turns before turn %d do not lead to the position that was loaded, so "
                      "they cannot be shown or taken back.",
                      m_timeline.GetFirstTurn());
}
