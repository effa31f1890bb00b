// Looking back over the game: the board shows the position after an earlier turn with the turn's
// slide as an arrow, the move list highlights its row and the status bar tells what the turn did.
// Meanwhile the game waits: the board takes no mouse play and computer seats do not move, and
// End takes up the game again where it was.
#include <algorithm>
#include <utility>

#include "document/keldadoc.h"
#include "engine/format.h"
#include "engine/game.h"
#include "engine/settings.h"
#include "keldaview.h"
#include "movelist/moveview.h"
#include "shell/keldaapp.h"

namespace {

std::string DescribeTurn(int nTurn, const CMove& move, const CState& after)
{
    const std::string slide = FormatText("Turn %d: %s moved from %s to %s", nTurn,
                                         g_pszNames[move.GetPlayer()], move.GetFrom().GetLabel().c_str(),
                                         move.GetTo().GetLabel().c_str());
    if (move.IsWinner())
        return slide + FormatText(" and captured %d. %s wins.", move.GetCaptures(),
                                  g_pszNames[after.GetWinner()]);
    return slide + FormatText(", captured %d and dropped a %s piece at %s.", move.GetCaptures(),
                              g_pszNames[move.GetBunny()], move.GetDrop().GetLabel().c_str());
}

}  // namespace

void CKeldaView::ReviewTurn(int nTurn)
{
    const int nFirst = m_timeline.GetFirstTurn();
    nTurn = std::min(nTurn, m_pGame->GetNumMoves());
    const bool bBeforeFirst = nTurn < nFirst;
    nTurn = std::max(nTurn, nFirst);
    if (!IsReviewing()) {
        m_bResumePlay = PausePlay();
        // A slide not yet completed by its drop is not part of the game: it is given up.
        ResetTurnState();
    }
    m_nReviewTurn = nTurn;
    m_reviewState = m_timeline.PositionAfter(*m_pGame, nTurn);
    OnDraw(nullptr);
    if (m_pMoveView)
        m_pMoveView->SetHighlightedTurn(nTurn);

    if (bBeforeFirst && !m_bFirstTurnTold)
        TellFirstTurn();
    else if (nTurn == 0)
        CKeldaApp::SetStatusText("The starting position.");
    else if (nTurn == nFirst)
        CKeldaApp::SetStatusText(FormatText("Turn %d: the position as it was loaded.", nTurn).c_str());
    else
        CKeldaApp::SetStatusText(
            DescribeTurn(nTurn, m_pGame->GetMove(nTurn - 1), m_reviewState).c_str());
}

bool CKeldaView::OnReviewKey(int nKey)
{
    const int nLast = m_pGame->GetNumMoves();
    switch (nKey) {
    case Qt::Key_Left:
        if (IsReviewing())
            ReviewTurn(m_nReviewTurn - 1);
        else if (nLast > 0)
            ReviewTurn(nLast - 1);
        return true;
    case Qt::Key_Right:
        // Stepping past the last turn is the game itself.
        if (IsReviewing() && m_nReviewTurn < nLast)
            ReviewTurn(m_nReviewTurn + 1);
        else
            EndReview();
        return true;
    case Qt::Key_Home:
        ReviewTurn(0);
        return true;
    case Qt::Key_End:
    case Qt::Key_Escape:
        EndReview();
        return true;
    default:
        return false;
    }
}

void CKeldaView::EndReview()
{
    if (!IsReviewing())
        return;
    const bool bResume = LeaveReview();
    Redraw(&m_state, nullptr);
    RefreshMoveList(nullptr);
    if (bResume)
        PostScheduler();
    else
        GoOnOrWait();
}

bool CKeldaView::LeaveReview()
{
    if (!IsReviewing())
        return false;
    m_nReviewTurn = -1;
    if (m_pMoveView)
        m_pMoveView->SetHighlightedTurn(0);
    return std::exchange(m_bResumePlay, false);
}

void CKeldaView::StartTimeline()
{
    LeaveReview();
    m_bFirstTurnTold = false;
    m_timeline.Reset(*m_pGame);
}

bool CKeldaView::HoldPlayForReview()
{
    if (!IsReviewing())
        return false;
    m_bResumePlay = true;
    return true;
}

void CKeldaView::ComposeReview()
{
    ComposeFrame(&m_reviewState);
    // The start and a loaded position that its turns do not lead to have no turn to show.
    if (m_nReviewTurn > m_timeline.GetFirstTurn()) {
        const CMove move = m_pGame->GetMove(m_nReviewTurn - 1);
        const QPoint ptFrom = m_layout.CellToPoint(move.GetFrom());
        const QPoint ptTo = m_layout.CellToPoint(move.GetTo());
        DrawArrow(m_workCanvas, ptFrom.x(), ptFrom.y(), ptTo.x(), ptTo.y());
    }
}

void CKeldaView::TellFirstTurn()
{
    m_bFirstTurnTold = true;
    CKeldaApp::SetStatusText(FormatText("The turns before turn %d do not lead to the position that "
                                        "was loaded, so they cannot be shown or taken back.",
                                        m_timeline.GetFirstTurn())
                                 .c_str());
}

void CKeldaView::GoOnOrWait()
{
    const int p = m_pGame->GetCurrentPlayer();
    // The scheduler announces a person, or the end of the game.
    if (m_pGame->GetState().GetWinner() != 0 || g_Settings.GetStyle(p) == STYLE_YOU) {
        PostScheduler();
        return;
    }
    CKeldaApp::SetStatusText(
        FormatText("%s to play: pick its style on the right to go on.", g_pszNames[p]).c_str());
}

void CKeldaView::OnTurnsChanged()
{
    m_pDoc->SetModifiedFlag();
    emit TurnsChanged();
}
