// The Expert in the desktop program: it thinks off the user-interface thread, its turn is then
// played and shown as every computer turn, and the commands that change the game drop its search.
#include <QAction>
#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

#include "boardview/keldaview.h"
#include "engine/game.h"
#include "tests/seatstyles.h"
#include "movelist/moveview.h"
#include "shell/commandids.h"
#include "tests/boardview/playframe.h"
#include "tests/succeeded.h"

namespace {

constexpr int ANIM_NONE = 0;
// Longer than the Expert ever thinks about a turn.
constexpr int LONGER_THAN_A_SEARCH_MS = 600;

QAction* Command(const CMainFrame& frame, int nId)
{
    for (QAction* pAction : frame.findChildren<QAction*>())
        if (pAction->data().toInt() == nId)
            return pAction;
    return nullptr;
}

QComboBox* Selector(const CMoveView& view, int nPlayer)
{
    for (QComboBox* pCombo : view.findChildren<QComboBox*>())
        if (pCombo->property("nID").toInt() == CMoveView::IDC_STYLE_BASE + nPlayer)
            return pCombo;
    return nullptr;
}

// A seat's style picked from its selector, as the user's pick arrives.
void ChooseStyle(const CMainFrame& frame, int nPlayer, EStyle eStyle)
{
    const int nStyle = StyleNumber(eStyle);
    QComboBox* pCombo = Selector(*frame.GetMoveListView(), nPlayer);
    QVERIFY(pCombo);
    pCombo->setCurrentIndex(nStyle);
    emit pCombo->activated(nStyle);
}

}  // namespace

class ExpertPlayTest : public QObject, private CPlayFrame
{
    Q_OBJECT

    // Red is the Expert, the other seats Random; New Game starts Red's search. The scheduler's
    // message returns at once, with the Expert still thinking and no turn played.
    void StartExpertThinking()
    {
        SetSeatStyle(*m_pDoc, PLAYER_RED, EStyle::Expert);
        SetSeatStyle(*m_pDoc, PLAYER_GREEN, EStyle::Random);
        SetSeatStyle(*m_pDoc, PLAYER_BLUE, EStyle::Random);
        m_pFrame->GetMoveListView()->OnInitialUpdate();
        View()->SetAnimSpeed(ANIM_NONE);
        Controller()->NewGame();
        RunScheduler(Controller());
        QVERIFY(Controller()->IsThinking());
        QCOMPARE(Game().GetNumMoves(), 0);
    }

    // No turn arrives from the dropped search, and nothing is thinking any more.
    void ExpectSearchDropped(int nMoves)
    {
        QTest::qWait(LONGER_THAN_A_SEARCH_MS);
        QCOMPARE(Game().GetNumMoves(), nMoves);
        QVERIFY(!Controller()->IsThinking());
    }

private slots:
    void initTestCase() { QVERIFY(UseScratch()); }
    void init() { QVERIFY(Start()); }
    void cleanup() { Stop(); }

    void selectorsOfferTheExpert()
    {
        QComboBox* pCombo = Selector(*m_pFrame->GetMoveListView(), PLAYER_BLUE);
        QVERIFY(pCombo);
        QCOMPARE(pCombo->count(), 5);
        QCOMPARE(pCombo->itemText(StyleNumber(EStyle::Expert)), QString("Expert"));
        ChooseStyle(*m_pFrame, PLAYER_BLUE, EStyle::Expert);
        QVERIFY(m_pDoc->GetSeats().GetStyle(PLAYER_BLUE) == EStyle::Expert);
    }

    // The scheduler's message returns while the Expert thinks; its turn comes later, and the game
    // goes on to its end with every turn a legal one.
    void expertTurnsArriveLater()
    {
        StartExpertThinking();
        QTRY_VERIFY_WITH_TIMEOUT(Game().GetNumMoves() > 0, 5000);
        QCOMPARE(Game().GetMove(0).GetPlayer(), PLAYER_RED);
        QTRY_VERIFY_WITH_TIMEOUT(Game().GetState().GetWinner() != 0 && !Controller()->IsThinking(),
                                 60000);
        CState replay;
        replay.SetUp();
        for (CMove move : Game().GetHistory()) {
            replay.GenerateMoves(replay.GetCurrentPlayer(), true);
            QVERIFY(replay.IsLegalMove(move));
            replay.Apply(move, true, true);
        }
    }

    void newGameDropsTheSearch()
    {
        StartExpertThinking();
        Controller()->NewGame();
        QCOMPARE(Game().GetNumMoves(), 0);
        QVERIFY(!Controller()->IsThinking());
        // The new game's own search starts and plays the new game's first turn.
        QTRY_VERIFY_WITH_TIMEOUT(Game().GetNumMoves() > 0, 5000);
        QCOMPARE(Game().GetMove(0).GetPlayer(), PLAYER_RED);
    }

    void styleChangeDropsTheSearch()
    {
        StartExpertThinking();
        const int nMoves = Game().GetNumMoves();
        ChooseStyle(*m_pFrame, PLAYER_RED, EStyle::You);
        ExpectSearchDropped(nMoves);
    }

    void fileCommandsDropTheSearch()
    {
        StartExpertThinking();
        Command(*m_pFrame, ID_FILE_NEW)->trigger();
        ExpectSearchDropped(0);

        QTemporaryDir dir;
        const QString strPath = dir.filePath("start.kld");
        std::string error;
        QVERIFY2(Succeeded(m_pDoc->OnSaveDocument(strPath.toStdString()), error), error.c_str());
        StartExpertThinking();
        QString strError;
        QVERIFY2(m_pFrame->OpenDocumentFile(strPath, strError), qPrintable(strError));
        ExpectSearchDropped(0);
    }

    // Restart Turn starts the Expert's turn afresh.
    void restartTurnStartsTheSearchAgain()
    {
        StartExpertThinking();
        Controller()->RestartTurn();
        QVERIFY(!Controller()->IsThinking());
        QTRY_VERIFY(Controller()->IsThinking());
        QTRY_VERIFY_WITH_TIMEOUT(Game().GetNumMoves() > 0, 5000);
    }

    // Undo takes back turns with the Expert thinking about the next: its search is dropped and
    // the computer's seat waits, as after every Undo.
    void undoDropsTheSearch()
    {
        SetSeatStyle(*m_pDoc, PLAYER_RED, EStyle::Random);
        SetSeatStyle(*m_pDoc, PLAYER_GREEN, EStyle::Expert);
        SetSeatStyle(*m_pDoc, PLAYER_BLUE, EStyle::Random);
        View()->SetAnimSpeed(ANIM_NONE);
        Controller()->NewGame();
        // Red's turn is played on the spot; the next scheduler message starts Green's search.
        RunScheduler(Controller());
        QCOMPARE(Game().GetNumMoves(), 1);
        RunScheduler(Controller());
        QVERIFY(Controller()->IsThinking());
        Controller()->UndoTurn();
        QVERIFY(!Controller()->IsThinking());
        ExpectSearchDropped(Game().GetNumMoves());
    }

    void exitStopsTheSearch()
    {
        StartExpertThinking();
        QVERIFY(m_pFrame->close());
        QVERIFY(!Controller()->IsThinking());
    }
};

QTEST_MAIN(ExpertPlayTest)
#include "expertplay_test.moc"
