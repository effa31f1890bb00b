// View > Win Chances and Game > Ask the Expert as a user meets them: the pane is hidden until
// asked for and remembered, fills in the background, follows the game through Undo and Redo, and
// a click on it reviews the turn; the Expert's suggestion comes after "thinking", with its chance,
// and its arrow stays on the board until the next press.
#include <QAction>
#include <QRegularExpression>
#include <QtTest>

#include "boardview/keldaview.h"
#include "engine/game.h"
#include "tests/seatstyles.h"
#include "movelist/moveview.h"
#include "movelist/winchancepane.h"
#include "search/analysis.h"
#include "shell/commandids.h"
#include "tests/boardview/playframe.h"

namespace {

// Long enough for the analysis of a recorded game on a busy machine.
constexpr int ANALYSIS_TIMEOUT_MS = 60000;

double Sum(const CWinChances& chances)
{
    return chances.m_dChance[PLAYER_RED] + chances.m_dChance[PLAYER_GREEN] +
           chances.m_dChance[PLAYER_BLUE];
}

}  // namespace

class WinChancesTest : public QObject, private CPlayFrame
{
    Q_OBJECT

    QAction* Command(int nId) const { return m_pFrame->GetCommand(nId); }
    CWinChancePane* Pane() const { return m_pFrame->findChild<CWinChancePane*>(); }

    bool OpenRecorded(const char* pszName)
    {
        QString strError;
        return m_pFrame->OpenDocumentFile(QStringLiteral(KELDA_TEST_DATA "/") + pszName, strError);
    }

    void ShowPane()
    {
        Command(ID_VIEW_WIN_CHANCES)->trigger();
        QVERIFY(Pane()->isVisible());
        QVERIFY(Command(ID_VIEW_WIN_CHANCES)->isChecked());
    }

private slots:
    void initTestCase() { QVERIFY(UseScratch()); }
    void init() { QVERIFY(Start()); }
    void cleanup() { Stop(); }

    // Hidden at the first start, so that the window is as it always was; shown, it is
    // remembered for the next start, and hidden again likewise.
    void HiddenUntilAskedForAndRemembered()
    {
        QVERIFY(Pane()->isHidden());
        QVERIFY(!Command(ID_VIEW_WIN_CHANCES)->isChecked());
        QCOMPARE(Pane()->CountAnalysedTurns(), 0);
        for (bool bShown : {true, false}) {
            Command(ID_VIEW_WIN_CHANCES)->trigger();
            QCOMPARE(Pane()->isHidden(), !bShown);
            QVERIFY(m_pFrame->close());
            Stop();
            QVERIFY(Start());
            QCOMPARE(Pane()->isHidden(), !bShown);
            QCOMPARE(Command(ID_VIEW_WIN_CHANCES)->isChecked(), bShown);
        }
    }

    // A finished game fills the pane to its last turn: the three chances sum to 1 everywhere and
    // the end is the winner's. A click on the turn with the biggest drop reviews that turn, as a
    // click on its row in the move list does.
    void FillsAndAClickReviewsTheTurn()
    {
        QVERIFY(OpenRecorded("smart.kld"));
        const int nTurns = Game().GetNumMoves();
        ShowPane();
        QTRY_COMPARE_WITH_TIMEOUT(Pane()->CountAnalysedTurns(), nTurns, ANALYSIS_TIMEOUT_MS);
        for (int n = 0; n <= nTurns; ++n) {
            QVERIFY(Pane()->GetChances(n));
            QVERIFY(qAbs(Sum(*Pane()->GetChances(n)) - 1.0) < 1e-9);
        }
        QCOMPARE(Pane()->GetChances(nTurns)->m_dChance[Game().GetState().GetWinner()], 1.0);

        int nDrop = 1;
        double dDrop = -1.0;
        for (int t = 1; t <= nTurns; ++t) {
            const int nMover = Game().GetMove(t - 1).GetPlayer();
            const double d = Pane()->GetChances(t - 1)->m_dChance[nMover] -
                             Pane()->GetChances(t)->m_dChance[nMover];
            if (d > dDrop) {
                dDrop = d;
                nDrop = t;
            }
        }
        const QPoint pt = Pane()->PointOf(nDrop, Game().GetMove(nDrop - 1).GetPlayer()).toPoint();
        QCOMPARE(Pane()->PositionAt(pt), nDrop);
        QTest::mouseClick(Pane(), Qt::LeftButton, {}, pt);
        QVERIFY(Controller()->IsReviewing());
        QCOMPARE(Controller()->GetReviewTurn(), nDrop);
        QCOMPARE(m_pFrame->GetMoveListView()->GetHighlightedTurn(), nDrop);
    }

    // Undo takes the last turn off the pane at once, what stays is kept, and Redo brings it back
    // to be analysed again.
    void FollowsUndoAndRedo()
    {
        QVERIFY(OpenRecorded("default.kld"));
        ShowPane();
        QTRY_COMPARE_WITH_TIMEOUT(Pane()->CountAnalysedTurns(), 10, ANALYSIS_TIMEOUT_MS);
        const CWinChances before = *Pane()->GetChances(9);
        Command(ID_EDIT_UNDO)->trigger();
        QCOMPARE(Game().GetNumMoves(), 9);
        QCOMPARE(Pane()->CountAnalysedTurns(), 9);
        QVERIFY(!Pane()->GetChances(10));
        QVERIFY(Pane()->GetChances(9));
        QCOMPARE(Pane()->GetChances(9)->m_dChance[PLAYER_RED], before.m_dChance[PLAYER_RED]);
        Command(ID_EDIT_REDO)->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(Pane()->CountAnalysedTurns(), 10, ANALYSIS_TIMEOUT_MS);
        QCOMPARE(Pane()->GetChances(10)->m_dChance[PLAYER_RED], 1.0);
    }

    // In a person's turn: "thinking" at once, then the suggestion with its chance, its slide
    // drawn on the board until the next press there. With the game over there is nothing to
    // suggest.
    void AskTheExpert()
    {
        SetSeatStyle(*m_pDoc, PLAYER_RED, EStyle::You);
        m_pFrame->GetMoveListView()->OnInitialUpdate();
        Controller()->NewGame();
        RunScheduler(Controller());
        const QImage board = PaneImage(View());
        Command(ID_GAME_ASK_EXPERT)->trigger();
        QCOMPARE(Status(), QStringLiteral("The Expert is thinking."));
        QTRY_VERIFY_WITH_TIMEOUT(Status().startsWith(QStringLiteral("The Expert suggests")),
                                 ANALYSIS_TIMEOUT_MS);
        const QRegularExpression text(QStringLiteral(
            "^The Expert suggests you move from [A-I][1-9] to [A-I][1-9], and drop a (Green|Blue) piece at "
            "[A-I][1-9] \\(win chance ([0-9]|[1-9][0-9]|100)%\\)\\.$"));
        QVERIFY2(text.match(Status()).hasMatch(), qPrintable(Status()));
        QVERIFY(PaneImage(View()) != board);
        // A press on an empty cell of the board.
        SendMouse(View(), QEvent::MouseButtonPress, View()->CellToPoint(CCoord(4, 4)));
        SendMouse(View(), QEvent::MouseButtonRelease, View()->CellToPoint(CCoord(4, 4)));
        QVERIFY(PaneImage(View()) == board);
        QCOMPARE(Game().GetNumMoves(), 0);

        // A finished game has nothing to suggest.
        QVERIFY(OpenRecorded("smart.kld"));
        Command(ID_GAME_ASK_EXPERT)->trigger();
        QCOMPARE(Status(), QStringLiteral("The game is over."));
    }

    // In the drop phase the Expert answers with the drop for the slide made, and rings it.
    void AskTheExpertForTheDrop()
    {
        SetSeatStyle(*m_pDoc, PLAYER_RED, EStyle::You);
        m_pFrame->GetMoveListView()->OnInitialUpdate();
        Controller()->NewGame();
        RunScheduler(Controller());
        const CMove slide = Controller()->GetWorkingState().GetMoves().back();
        QVERIFY(Controller()->PressOnCell(slide.GetFrom()));
        Controller()->SetSlideTo(slide.GetTo());
        Controller()->EndSlide();
        QVERIFY(Controller()->IsDropPhase());
        Command(ID_GAME_ASK_EXPERT)->trigger();
        const QRegularExpression text(
            QStringLiteral("^The Expert suggests you drop a (Green|Blue) piece at ([A-I][1-9]) "
                           "\\(win chance ([0-9]|[1-9][0-9]|100)%\\)\\.$"));
        QTRY_VERIFY_WITH_TIMEOUT(text.match(Status()).hasMatch(), ANALYSIS_TIMEOUT_MS);
        // The cell is empty after the slide, and ringed in white.
        const QString strDrop = text.match(Status()).captured(2);
        const CCoord drop(strDrop[1].digitValue() - 1, strDrop[0].unicode() - 'A');
        QCOMPARE(Controller()->GetWorkingState().GetCell(drop), 0);
        const QPoint pt =
            View()->CellToPoint(drop) + QPoint(View()->GetLayout().m_nPieceRadius / 3, 0);
        QCOMPARE(PaneImage(View()).pixel(pt), qRgb(255, 255, 255));
    }

    // During a review the Expert judges the position on the board, and says which it is; the
    // last turn of a finished game leaves nothing to judge.
    void AskTheExpertInAReview()
    {
        QVERIFY(OpenRecorded("smart.kld"));
        const int nLast = Game().GetNumMoves();
        Controller()->ReviewTurn(nLast);
        Command(ID_GAME_ASK_EXPERT)->trigger();
        QCOMPARE(Status(), QStringLiteral("At turn %1: The game is over.").arg(nLast));
        Controller()->ReviewTurn(2);
        Command(ID_GAME_ASK_EXPERT)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(
            Status().startsWith(QStringLiteral("At turn 2: The Expert suggests you move from")),
            ANALYSIS_TIMEOUT_MS);
        QVERIFY(Controller()->IsReviewing());
    }
};

QTEST_MAIN(WinChancesTest)
#include "winchances_test.moc"
