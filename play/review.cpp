/*
 * Works out which earlier turn is on show, the position after it and the sentence describing it.
 * Turn n is the game's move n - 1, and turn 0 is the start. Begin only stores whether to resume;
 * Show makes the review active by setting m_nTurn, and Leave ends it and hands the stored answer
 * back.
 */
#include "review.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "engine/game.h"
#include "words.h"

namespace {

std::string DescribeTurn(int nTurn, const CMove& move, const CState& after)
{
    const QString from = QString::fromStdString(move.GetFrom().GetLabel());
    const QString to = QString::fromStdString(move.GetTo().GetLabel());
    if (move.IsWinner())
        return QCoreApplication::translate(
                   "Review", "Turn %1: %2 moved from %3 to %4 and captured %5. %6 wins.")
            .arg(nTurn)
            .arg(PlayerName(move.GetPlayer()), from, to)
            .arg(move.GetCaptures())
            .arg(PlayerName(after.GetWinner()))
            .toStdString();
    // Each arg call fills the lowest markers left: %1, then %2 to %4, then %5, then %6 and %7, so
    // the calls must keep this order.
    return QCoreApplication::translate(
               "Review",
               "Turn %1: %2 moved from %3 to %4, captured %5 and dropped a %6 piece at %7.")
        .arg(nTurn)
        .arg(PlayerName(move.GetPlayer()), from, to)
        .arg(move.GetCaptures())
        .arg(PlayerName(move.GetBunny()), QString::fromStdString(move.GetDrop().GetLabel()))
        .toStdString();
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
    // With first turn 4, turn 4 has no arrow and turn 5 gives move 4; the live game's -1 gives
    // none either.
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
    // Tested before the loaded position, because both tests match when the first turn is 0.
    if (nTurn == 0)
        return QCoreApplication::translate("Review", "The starting position.").toStdString();
    if (nTurn == nFirst)
        return QCoreApplication::translate("Review", "Turn %1: the position as it was loaded.")
            .arg(nTurn)
            .toStdString();
    return DescribeTurn(nTurn, game.GetMove(nTurn - 1), m_state);
}

bool CReview::Leave()
{
    if (!IsReviewing())
        return false;
    m_nTurn = -1;
    // Reading the flag also clears it, so one review resumes play at most once.
    return std::exchange(m_bResumePlay, false);
}

bool CReview::HoldPlay()
{
    if (!IsReviewing())
        return false;
    // The held request is remembered here; Leave returns it, and EndReview then posts the
    // scheduler.
    m_bResumePlay = true;
    return true;
}

std::string CReview::TellFirstTurn()
{
    m_bFirstTurnTold = true;
    return QCoreApplication::translate(
               "Review",
               "The turns before turn %1 do not lead to the position that was loaded, so they "
               "cannot be shown or taken back.")
        .arg(m_timeline.GetFirstTurn())
        .toStdString();
}
