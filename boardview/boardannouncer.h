#pragma once

#include <QObject>
#include <QString>

class CGameController;
class CKeldaView;

// Speaks the game to a screen reader through the board: every status message (a piece picked up,
// a refusal, the next player), each turn played with its slide, captures and drop, together with
// the announcement that follows it ("Green: B6 to G6, captures 2, drops on E8; Red to play."), a
// person's slide waiting for its drop, a seat that thinks and the end of the game.
class CBoardAnnouncer : public QObject
{
    Q_OBJECT

public:
    CBoardAnnouncer(CGameController* pController, CKeldaView* pView);

    // The last announcement, as a reader was given it.
    const QString& GetLastAnnouncement() const { return m_strLast; }

private:
    void OnStatusText(const QString& strText);
    void OnTurnsChanged();
    void Announce(const QString& strText);

    CGameController* m_pController;
    CKeldaView* m_pView;
    int m_nTurns = 0;   // the game's turns when last looked at
    QString m_strTurn;  // a turn just played, said with the next message
    QString m_strLast;
};
