// Game > Ask the Expert and View > Win Chances: the Expert's turn for the player to move with its
// chance of winning, and the pane of every player's chances over the game, which follows the game
// by itself. A question whose position is gone is dropped.
#include <QAction>
#include <QCoreApplication>
#include <cmath>

#include "boardview/keldaview.h"
#include "commandids.h"
#include "document/keldadoc.h"
#include "engine/game.h"
#include "expertadvisor.h"
#include "mainframe.h"
#include "movelist/winchancepane.h"
#include "play/announcements.h"
#include "play/gamecontroller.h"
#include "play/words.h"
#include "search/ownchance.h"

namespace {

// As Suggest Move says when there is no turn to suggest.
const char* const NO_TURN_TEXT =
    QT_TRANSLATE_NOOP("CMainFrame", "Sorry, I can;t see nay moves at the moment.");
const char* const THINKING_TEXT = QT_TRANSLATE_NOOP("CMainFrame", "The Expert is thinking.");

// What an answer about a position under review begins with: the turn it follows.
QString AtTurn(int nTurn)
{
    return nTurn == 0 ? CMainFrame::tr("At the start: ")
                      : CMainFrame::tr("At turn %1: ").arg(nTurn);
}

}  // namespace

// The Expert judges the position on the board: the one under review, or the live game's.
const CState& CMainFrame::AskedPosition() const
{
    return m_pController->IsReviewing() ? m_pController->GetReviewState()
                                        : m_pDoc->GetGame()->GetState();
}

void CMainFrame::ConnectExpertCommands()
{
    ConnectCommand(ID_GAME_ASK_EXPERT, [this] { OnAskExpert(); });
    ConnectCommand(ID_VIEW_WIN_CHANCES,
                   [this] { m_pWinChances->setVisible(m_pWinChances->isHidden()); });
    connect(m_pAdvisor, &CExpertAdvisor::Answered, this, &CMainFrame::OnExpertAnswered);
}

void CMainFrame::UpdateExpertCommands()
{
    m_commands[ID_VIEW_WIN_CHANCES]->setChecked(!m_pWinChances->isHidden());
}

// In the drop phase of a person's turn the Expert is asked for the drop of the slide made.
std::optional<CMove> CMainFrame::AskedSlide() const
{
    if (m_pController->IsReviewing() || !m_pController->IsDropPhase())
        return std::nullopt;
    return m_pController->GetPendingTurn();
}

void CMainFrame::OnAskExpert()
{
    CState position = AskedPosition();
    const QString strAt =
        m_pController->IsReviewing() ? AtTurn(m_pController->GetReviewTurn()) : QString();
    if (position.GetWinner() != 0 ||
        position.GenerateMoves(position.GetCurrentPlayer(), true) == 0) {
        m_pAdvisor->Cancel();
        SetStatusText(strAt + (position.GetWinner() != 0
                                   ? QCoreApplication::translate("Announcements", GAME_OVER_HINT)
                                   : tr(NO_TURN_TEXT)));
        return;
    }
    SetStatusText(tr(THINKING_TEXT));
    // The turns that led to the position tell the Expert how the players play.
    CHistory history = m_pDoc->GetGame()->GetHistory();
    if (m_pController->IsReviewing())
        history.resize(std::min<std::size_t>(history.size(), m_pController->GetReviewTurn()));
    m_pAdvisor->Ask(position, history, AskedSlide());
}

void CMainFrame::OnExpertAnswered(const CState& position, const CMove& turn,
                                  const CWinChances& chances, bool bDrop)
{
    // The game went on, another was opened, another turn is under review or the slide is no
    // longer waiting for its drop while the Expert thought: the answer is for nothing on the
    // board.
    const std::optional<CMove> slide = AskedSlide();
    if (!position.IsSamePosition(AskedPosition()) || bDrop != slide.has_value() ||
        (slide && !(*slide == turn)))
        return;
    const bool bReviewing = m_pController->IsReviewing();
    const QString strAt = bReviewing ? AtTurn(m_pController->GetReviewTurn()) : QString();
    const int nPercent =
        static_cast<int>(std::lround(ShownChance(chances.m_dChance[turn.GetPlayer()], 2) * 100.0));
    const QString strBunny = PlayerName(turn.GetBunny());
    const QString strDrop = QString::fromStdString(turn.GetDrop().GetLabel());
    const QString strAdvice =
        bDrop ? tr("The Expert suggests you drop a %1 piece at %2 (win chance %3%).")
                    .arg(strBunny, strDrop)
                    .arg(nPercent)
              : tr("The Expert suggests you move from %1 to %2, and drop a %3 piece at %4 (win "
                   "chance %5%).")
                    .arg(QString::fromStdString(turn.GetFrom().GetLabel()),
                         QString::fromStdString(turn.GetTo().GetLabel()), strBunny, strDrop)
                    .arg(nPercent);
    SetStatusText(strAt + strAdvice);
    // The board marks the turn over the live game; an earlier position keeps its own turn's arrow.
    if (!bReviewing)
        m_pBoardView->ShowSuggestedSlide(turn);
}
