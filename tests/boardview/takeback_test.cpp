// Taking back in the running program: Undo and Redo of whole turns with and without a person's
// seat, and a soak of review and take-back together.
#include <QScrollBar>
#include <random>

#include "shell/commandids.h"
#include "tests/boardview/historyfixture.h"
#include "tests/replay.h"

namespace {

// The game's position as its history gives it: the last turn's result, unless the player to move
// then had no legal turn and was eliminated, which the history does not record.
CState ReplayGame(const CGame& game)
{
    CState state = ReplayTurns(game, game.GetNumMoves());
    if (state.GetWinner() == 0 && game.GetState().GetWinner() != 0)
        state.Eliminate(state.GetCurrentPlayer());
    return state;
}

}  // namespace

class TakeBackTest : public QObject, CHistoryFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { UseScratch(); }
    void init() { Start(); }
    void cleanup() { Stop(); }

    void undoWithAPersonStopsBeforeTheirTurn()
    {
        // Red is played with the mouse, Green and Blue by the computer.
        Controller()->NewGame();
        QTRY_COMPARE(Status(), QString("Red to play."));
        QVERIFY(!Command(ID_EDIT_UNDO)->isEnabled());
        PlayRedTurn();
        const int nTurns = Game().GetNumMoves();
        QVERIFY(nTurns >= 2);
        const QByteArray after = Bytes(*m_pDoc);
        QVERIFY(m_pDoc->IsModified());
        QVERIFY(Command(ID_EDIT_UNDO)->isEnabled());
        QVERIFY(!Command(ID_EDIT_REDO)->isEnabled());

        QTest::keyClick(m_pFrame, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Game().GetNumMoves(), 0);
        QTRY_COMPARE(Status(), QString("Red to play."));
        CState start;
        start.SetUp();
        QVERIFY(Bytes(Controller()->GetWorkingState()) == Bytes(start));
        QVERIFY(Command(ID_EDIT_REDO)->isEnabled());

        QTest::keyClick(m_pFrame, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Game().GetNumMoves(), nTurns);
        QVERIFY(Bytes(*m_pDoc) == after);
        QTRY_COMPARE(Status(), QString("Red to play."));

        // Undo in the middle of a turn takes back the slide alone, then the turns.
        Slide();
        QTest::keyClick(m_pFrame, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!Controller()->IsDropPhase());
        QCOMPARE(Game().GetNumMoves(), nTurns);
        QVERIFY(Bytes(Controller()->GetWorkingState()) == Bytes(Game().GetState()));
        QTRY_COMPARE(Status(), QString("Red to play."));
        QTest::keyClick(m_pFrame, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Game().GetNumMoves(), 0);

        // A new turn leaves nothing to play again.
        PlayRedTurn();
        QVERIFY(!Command(ID_EDIT_REDO)->isEnabled());
        QVERIFY(!Controller()->CanRedo());
    }

    void undoWithoutAPersonWaits()
    {
        Open(DataFile("default.kld"));
        QVERIFY(!m_pDoc->IsModified());
        Command(ID_EDIT_UNDO)->trigger();
        QCOMPARE(Game().GetNumMoves(), 9);
        QCOMPARE(Status(), QString("Red to play: pick its style on the right to go on."));
        QVERIFY(m_pDoc->IsModified());
        QTest::qWait(100);
        QCOMPARE(Game().GetNumMoves(), 9);
        QVERIFY(Bytes(Game().GetState()) == Bytes(ReplayTurns(Game(), 9)));

        // Saved, the shortened game opens again.
        QString strError;
        QVERIFY2(m_pFrame->SaveDocumentFile(m_dir.filePath("undone.kld"), strError),
                 qPrintable(strError));
        QVERIFY(!m_pDoc->IsModified());
        const QByteArray saved = Bytes(*m_pDoc);
        m_pFrame->NewDocument();
        Open(m_dir.filePath("undone.kld"));
        QVERIFY(Bytes(*m_pDoc) == saved);
        QCOMPARE(m_pFrame->windowTitle(), QString("undone.kld - Kelda"));

        // The seat's style picked again takes the game up; Redo is then gone.
        Command(ID_EDIT_UNDO)->trigger();
        QVERIFY(Controller()->CanRedo());
        Controller()->PostScheduler();
        QTRY_VERIFY(Game().GetNumMoves() >= 9);
        QVERIFY(!Controller()->CanRedo());
    }

    void soakOfReviewAndTakeBack()
    {
        std::mt19937 random(2027);
        SetSeatStyle(*m_pDoc, PLAYER_GREEN, EStyle::Random);
        SetSeatStyle(*m_pDoc, PLAYER_BLUE, EStyle::Random);
        View()->SetAnimSpeed(ANIM_FAST);
        Controller()->NewGame();
        const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
                                Qt::Key_Escape};
        for (int i = 0; i < 1500; ++i) {
            switch (random() % 12) {
            case 0:
                Controller()->UndoTurn();
                break;
            case 1:
                Controller()->RedoTurn();
                break;
            case 2:
                Controller()->ReviewTurn(int(random() % (Game().GetNumMoves() + 2)));
                break;
            case 3:
            case 4:
                QTest::keyClick(random() % 2 ? static_cast<QWidget*>(View()) : List(),
                                keys[random() % 5]);
                break;
            case 5:
                if (random() % 8 == 0)
                    Command(ID_GAME_NEW)->trigger();
                break;
            case 6:
                SetSeatStyle(*m_pDoc, int(random() % 3) + 1, StyleOf(int(random() % 4)));
                Controller()->PostScheduler();
                break;
            case 7:
                Controller()->RestartTurn();
                break;
            default: {
                // A press, a drag or a drop somewhere on the board.
                const CCoord cell(int(random() % MAX_WIDTH), int(random() % MAX_WIDTH));
                if (random() % 2 && !Controller()->IsDropPhase() &&
                    !Controller()->GetWorkingState().GetMoves().empty())
                    DragFirstSlide();
                else if (IsValidCell(cell))
                    PressCell(cell);
                break;
            }
            }
            QCoreApplication::processEvents();
            QVERIFY(Bytes(Game().GetState()) == Bytes(ReplayGame(Game())));
            if (Controller()->IsReviewing())
                QVERIFY(Bytes(Controller()->GetReviewState()) ==
                        Bytes(ReplayTurns(Game(), Controller()->GetReviewTurn())));
            QCOMPARE(Command(ID_EDIT_UNDO)->isEnabled(), Controller()->CanUndo());
            QCOMPARE(Command(ID_EDIT_REDO)->isEnabled(), Controller()->CanRedo());
        }
    }
};

QTEST_MAIN(TakeBackTest)
#include "takeback_test.moc"
