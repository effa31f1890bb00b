// A turn typed as text, and the game told in words: the typed turn goes through a person's turn
// as on the board, with the board's refusals, and the sentences a screen reader is given.
#include <QtTest>

#include "document/keldadoc.h"
#include "engine/game.h"
#include "play/gamecontroller.h"
#include "play/spokentext.h"
#include "play/typedturn.h"

namespace {

// Three people at the table, on the seeded opening: Red to move.
struct CTypedPlay
{
    CKeldaDoc doc;
    CGameController controller{&doc};
    QStringList status;

    CTypedPlay()
    {
        doc.GetGame()->GetRandom().Seed(7);
        QObject::connect(&controller, &CGameController::StatusText,
                         [this](const QString& strText) { status << strText; });
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
            controller.SetSeatStyle(p, EStyle::You);
        controller.NewGame();
        QCoreApplication::sendPostedEvents(&controller, CGameController::ID_SCHEDULER);
    }
    QString Status() const { return status.isEmpty() ? QString() : status.back(); }
    bool Enter(const char* pszText, QString& strError)
    {
        return EnterTypedTurn(controller, pszText, strError);
    }
};

}  // namespace

class CTypedTurnTest : public QObject
{
    Q_OBJECT

private slots:
    void PlaysAWholeTurn()
    {
        CTypedPlay play;
        QString strError;
        QVERIFY(play.Enter("D2-D7 A1", strError));
        QVERIFY(strError.isEmpty());
        const CGame& game = play.controller.GetGame();
        QCOMPARE(game.GetNumMoves(), 1);
        const CMove turn = game.GetMove(0);
        QCOMPARE(turn.GetFrom(), CCoord(1, 3));
        QCOMPARE(turn.GetTo(), CCoord(6, 3));
        QCOMPARE(turn.GetDrop(), CCoord(0, 0));
        QVERIFY(!play.controller.IsDropPhase());
        QCOMPARE(DescribeTurn(turn), QString("Red: D2 to D7, captures 2, drops on A1"));
        QCOMPARE(DescribeListRow(1, turn), QString("1. Red D2 to D7, 2 captured, Green next"));
        QCOMPARE(DescribePosition(game),
                 QString("Red 9, Green 7, Blue 10 pieces. Green to play. Last turn, 1: Red: D2 "
                         "to D7, captures 2, drops on A1."));
    }

    // Each wrong turn is refused as on the board, and the game stays as it was.
    void RefusesAsTheBoard()
    {
        const struct
        {
            const char* pszTurn;
            const char* pszError;   // for a text that is no turn
            const char* pszStatus;  // the board's refusal otherwise
        } cases[] = {
            {"D2 D7", "Not a turn of this board: write FROM-TO DROP, as D2-D7 F5.", ""},
            {"Z9-D7 A1", "Not a turn of this board: write FROM-TO DROP, as D2-D7 F5.", ""},
            {"A3-A5 A1", "", "That is not your piece."},
            {"E5-E6 A1", "", "That is not your piece."},
            {"C1-C5 A1", "", "Another piece captures more opponent's pieces than this one."},
            {"D2-D6 A1", "", "That is not a valid move."},
            {"D2-D7 A3", "", "The bunny piece must be dropped at an empty point."},
        };
        for (const auto& c : cases) {
            CTypedPlay play;
            QString strError;
            QVERIFY2(!play.Enter(c.pszTurn, strError), c.pszTurn);
            QCOMPARE(strError, QString(c.pszError));
            if (*c.pszStatus)
                QCOMPARE(play.Status(), QString(c.pszStatus));
            QCOMPARE(play.controller.GetGame().GetNumMoves(), 0);
        }
    }

    // Without its drop the slide waits for it, as on the board; a turn typed then starts afresh.
    void SlideWithoutDropWaits()
    {
        CTypedPlay play;
        QString strError;
        QVERIFY(play.Enter("D2-D7", strError));
        QVERIFY(play.controller.IsDropPhase());
        QCOMPARE(play.Status(), QString("Red to drop a Blue bunny piece."));
        QVERIFY(play.Enter("D2-D7 A1", strError));
        QCOMPARE(play.controller.GetGame().GetNumMoves(), 1);
        QCOMPARE(play.controller.GetGame().GetMove(0).GetDrop(), CCoord(0, 0));
    }

    void CellsInWords()
    {
        CTypedPlay play;
        const CState& state = play.controller.GetGame().GetState();
        QCOMPARE(DescribeCell(state, CCoord(1, 3)), QString("Red piece on a blue tile"));
        QCOMPARE(DescribeCell(state, CCoord(0, 0)), QString("empty green tile"));
        QCOMPARE(DescribePosition(play.controller.GetGame()),
                 QString("Red 9, Green 9, Blue 9 pieces. Red to play. No turn played yet."));
    }
};

QTEST_GUILESS_MAIN(CTypedTurnTest)
#include "typedturn_test.moc"
