#include "boardannouncer.h"

#include "boardaccessible.h"
#include "engine/game.h"
#include "keldaview.h"
#include "play/announcements.h"
#include "play/gamecontroller.h"
#include "play/spokentext.h"

CBoardAnnouncer::CBoardAnnouncer(CGameController* pController, CKeldaView* pView)
    : QObject(pView),
      m_pController(pController),
      m_pView(pView),
      m_nTurns(pController->GetGame().GetNumMoves())
{
    // Direct connections: each message is spoken in the order it is shown.
    constexpr Qt::ConnectionType direct = Qt::DirectConnection;
    connect(pController, &CGameController::StatusText, this, &CBoardAnnouncer::OnStatusText,
            direct);
    connect(pView, &CKeldaView::StatusText, this, &CBoardAnnouncer::OnStatusText, direct);
    connect(pController, &CGameController::TurnsChanged, this, &CBoardAnnouncer::OnTurnsChanged,
            direct);
    connect(
        pController, &CGameController::SlideShown, this,
        [this](int, const CMove& slide, const CState&) {
            // Said after the request for the drop, which has just been shown.
            Announce(QStringLiteral("%1; %2").arg(DescribeTurn(slide), m_strLast));
        },
        direct);
    connect(
        pController, &CGameController::SeatThinking, this,
        [this](int nPlayer) {
            Announce(QStringLiteral("%1 is thinking.").arg(QString::fromUtf8(g_pszNames[nPlayer])));
        },
        direct);
    connect(
        pController, &CGameController::GameOver, this,
        [this](int) {
            Announce(QStringLiteral("Game over. %1")
                         .arg(QString::fromStdString(
                             GameOverSentence(m_pController->GetGame().GetState()))));
        },
        direct);
}

void CBoardAnnouncer::OnTurnsChanged()
{
    // A turn added to the game is told with the message that follows it; a turn taken back, or
    // another game, is told by the messages alone.
    const CGame& game = m_pController->GetGame();
    const int nTurns = game.GetNumMoves();
    m_strTurn = nTurns == m_nTurns + 1 ? DescribeTurn(game.GetMove(nTurns - 1)) : QString();
    m_nTurns = nTurns;
}

void CBoardAnnouncer::OnStatusText(const QString& strText)
{
    if (m_strTurn.isEmpty()) {
        Announce(strText);
        return;
    }
    Announce(QStringLiteral("%1; %2").arg(m_strTurn, strText));
    m_strTurn.clear();
}

void CBoardAnnouncer::Announce(const QString& strText)
{
    m_strLast = strText;
    if (CBoardAccessible* pAccessible = CBoardAccessible::Of(m_pView))
        pAccessible->Announce(strText);
}
