// Game > Ask the Expert and View > Win Chances: the Expert's turn for the player to move with its
// chance of winning, and the pane of every player's chances over the game, which follows the game
// by itself. A question whose position is gone is dropped.
#include <QAction>

#include "boardview/keldaview.h"
#include "commandids.h"
#include "document/keldadoc.h"
#include "engine/format.h"
#include "engine/game.h"
#include "expertadvisor.h"
#include "mainframe.h"
#include "movelist/winchancepane.h"

namespace {

// As Suggest Move says when there is no turn to suggest.
const char* const NO_TURN_TEXT = "Sorry, I can;t see nay moves at the moment.";
const char* const THINKING_TEXT = "The Expert is thinking.";

}  // namespace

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

void CMainFrame::OnAskExpert()
{
    const CGame& game = *m_pDoc->GetGame();
    CState position = game.GetState();
    if (position.GetWinner() != 0 ||
        position.GenerateMoves(position.GetCurrentPlayer(), true) == 0) {
        m_pAdvisor->Cancel();
        SetStatusText(QString::fromUtf8(NO_TURN_TEXT));
        return;
    }
    SetStatusText(QString::fromUtf8(THINKING_TEXT));
    m_pAdvisor->Ask(position, game.GetHistory());
}

void CMainFrame::OnExpertAnswered(const CState& position, const CMove& turn,
                                  const CWinChances& chances)
{
    // The game went on, or another was opened, while the Expert thought: the answer is for
    // nothing on the board.
    if (!position.IsSamePosition(m_pDoc->GetGame()->GetState()))
        return;
    const int nPercent = static_cast<int>(chances.m_dChance[turn.GetPlayer()] * 100.0 + 0.5);
    SetStatusText(QString::fromStdString(FormatText(
        "The Expert suggests you move from %s to %s, and drop a %s piece at %s (win chance %d%%).",
        turn.GetFrom().GetLabel().c_str(), turn.GetTo().GetLabel().c_str(),
        g_pszNames[turn.GetBunny()], turn.GetDrop().GetLabel().c_str(), nPercent)));
    m_pBoardView->ShowSuggestedSlide(turn);
}
