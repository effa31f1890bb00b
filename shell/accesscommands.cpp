// The commands for playing without the board's picture: Game > Describe Position says where the
// game stands, Game > Enter Turn plays a turn typed in the engine protocol's notation, and
// View > Tile Marks marks every tile and piece with the letter of its colour.
#include <QAction>
#include <QInputDialog>

#include "boardview/boardaccessible.h"
#include "boardview/keldaview.h"
#include "commandids.h"
#include "mainframe.h"
#include "movelist/moveview.h"
#include "play/gamecontroller.h"
#include "play/spokentext.h"
#include "play/typedturn.h"

namespace {

// What the board's reader is told besides the game's own messages.
void Announce(CKeldaView* pBoard, const QString& strText)
{
    if (CBoardAccessible* pAccessible = CBoardAccessible::Of(pBoard))
        pAccessible->Announce(strText);
}

}  // namespace

void CMainFrame::ConnectAccessCommands()
{
    ConnectCommand(ID_GAME_DESCRIBE_POSITION, [this] { OnDescribePosition(); });
    ConnectCommand(ID_GAME_ENTER_TURN, [this] { OnEnterTurn(); });
    ConnectCommand(ID_VIEW_TILE_MARKS, [this] { SetTileMarks(!m_pBoardView->IsTileMarks()); });
    // The move list follows the board's marks, as the stored settings left them.
    m_pMoveView->SetTileMarks(m_pBoardView->IsTileMarks());
}

void CMainFrame::UpdateAccessCommands()
{
    m_commands[ID_VIEW_TILE_MARKS]->setChecked(m_pBoardView->IsTileMarks());
}

void CMainFrame::OnDescribePosition()
{
    const QString strText = DescribePosition(m_pController->GetGame());
    SetStatusText(strText);
    Announce(m_pBoardView, strText);
}

void CMainFrame::OnEnterTurn()
{
    bool bOk = false;
    const QString strTurn = QInputDialog::getText(
        this, QStringLiteral("Enter Turn"),
        QStringLiteral("Turn, as D2-D7 F5 (from D2 to D7, the bunny piece dropped on F5):"),
        QLineEdit::Normal, QString(), &bOk);
    if (!bOk)
        return;
    QString strError;
    if (!EnterTypedTurn(*m_pController, strTurn.trimmed().toStdString(), strError) &&
        !strError.isEmpty()) {
        SetStatusText(strError);
        Announce(m_pBoardView, strError);
    }
    // The reader's focus goes back to the board, where the turn is shown.
    SetActivePane(true, Qt::OtherFocusReason);
}

void CMainFrame::SetTileMarks(bool bMarks)
{
    m_pBoardView->SetTileMarks(bMarks);
    m_pMoveView->SetTileMarks(bMarks);
}
