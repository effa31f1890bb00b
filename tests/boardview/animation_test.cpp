// A computer turn as the board pane shows it, frame by frame: the sliding piece leaves its cell,
// the arrow follows it, the pieces about to be captured blink in their rhythm, and the finished
// turn is drawn at the end. Presses wait until the animation is over.
#include <QtTest>
#include <cmath>
#include <cstdlib>

#include "boardview/animation.h"
#include "playframe.h"

class CAnimationTest : public QObject, private CPlayFrame
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void FramesOfAComputerTurn_data();
    void FramesOfAComputerTurn();
    void PressesWaitForTheAnimation();

private:
    // Red, a computer, plays its first turn; the animation has started but shows nothing yet.
    void StartComputerTurn(int nSpeed);
};

void CAnimationTest::initTestCase() { QVERIFY(UseScratch()); }

void CAnimationTest::init() { QVERIFY(Start()); }

void CAnimationTest::cleanup() { Stop(); }

void CAnimationTest::StartComputerTurn(int nSpeed)
{
    // Every Red slide from the start lands on a Green tile: Green, a person, moves next and
    // nothing plays after Red's turn.
    SetSeatStyle(*m_pDoc, PLAYER_RED, EStyle::Smart);
    SetSeatStyle(*m_pDoc, PLAYER_GREEN, EStyle::You);
    View()->SetAnimSpeed(nSpeed);
    Controller()->NewGame();
    RunScheduler(Controller());
    QVERIFY(View()->IsAnimating());
    QCOMPARE(Game().GetNumMoves(), 1);
    QCOMPARE(Status(), QString("Red to play."));
}

void CAnimationTest::FramesOfAComputerTurn_data()
{
    QTest::addColumn<bool>("bFlash");
    QTest::newRow("captures flash") << true;
    QTest::newRow("captures stay") << false;
}

void CAnimationTest::FramesOfAComputerTurn()
{
    QFETCH(bool, bFlash);
    const CBoardReference board(View()->size());
    if (!bFlash)
        View()->OnFlashCaptures();
    CState before;
    before.SetUp();
    StartComputerTurn(ANIM_SLOW);
    const CMove turn = Game().GetMove(0);
    const CState& after = Game().GetState();
    const std::vector<CCoord> captured = CapturedCells(before, after);
    QVERIFY(!captured.empty());

    const QPoint a = View()->CellToPoint(turn.GetFrom());
    const QPoint b = View()->CellToPoint(turn.GetTo());
    const double dLength = std::hypot(b.x() - a.x(), b.y() - a.y());
    const int r = board.view.GetLayout().m_nPieceRadius;
    // A point of the start cell on the far side from the slide, clear of the moving piece and of
    // the arrow's head once the piece has travelled a radius.
    const QPoint ptBehind = a - ((b - a) * ((r - 4) / dLength));
    const int n = View()->CountAnimFrames(turn);
    QVERIFY(n >= 6);
    // At Slow, the pieces about to be captured show for three frames, then hide for three.
    const char* const pszRhythm = "sssHHH";
    for (int i = 0; i < n; ++i) {
        QVERIFY(TickAnimation(View()));
        const QImage frame = PaneImage(View());
        const QString strFrame = QStringLiteral("frame %1 of %2").arg(i).arg(n);
        const double t = double(i + 1) / n;
        const QPoint ptPiece(a.x() + int((b.x() - a.x()) * t + 0.5),
                             a.y() + int((b.y() - a.y()) * t + 0.5));
        QVERIFY2(frame.pixel(ptPiece) == board.Piece(PLAYER_RED), qPrintable(strFrame));
        const double dTravelled = std::hypot(ptPiece.x() - a.x(), ptPiece.y() - a.y());
        if (dTravelled > r)
            QVERIFY2(frame.pixel(ptBehind) == board.Board(ptBehind), qPrintable(strFrame));
        // The arrow's white core, halfway between the start and the piece, once both are clear.
        if (dTravelled >= 2 * r + 4)
            QVERIFY2(frame.pixel((a + ptPiece) / 2) == qRgb(255, 255, 255), qPrintable(strFrame));
        const bool bHidden = bFlash && pszRhythm[i % 6] == 'H';
        for (const CCoord& cell : captured) {
            const QPoint pt = View()->CellToPoint(cell);
            QVERIFY2(frame.pixel(pt) == board.Cell(cell, bHidden ? 0 : before.GetCell(cell)),
                     qPrintable(strFrame + (bHidden ? " hides " : " shows ") +
                                QString::fromStdString(cell.GetLabel())));
        }
    }
    QVERIFY(View()->IsAnimating());

    // The tick after the last frame draws the finished turn, the dropped piece included.
    QVERIFY(TickAnimation(View()));
    QVERIFY(!View()->IsAnimating());
    QCOMPARE(CellsNotShowing(View(), after), QStringList());
}

void CAnimationTest::PressesWaitForTheAnimation()
{
    // Green, the person to move next, presses one of its pieces while Red's turn is shown.
    StartComputerTurn(ANIM_SLOW);
    CCoord green;
    ForEachCellByRow([&](int x, int y) {
        if (!green.IsSet() && Game().GetState().GetCell(x, y) == PLAYER_GREEN)
            green = CCoord(x, y);
    });
    QVERIFY(TickAnimation(View()));
    const QImage shown = PaneImage(View());
    for (QEvent::Type type :
         {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease})
        SendMouse(View(), type, View()->CellToPoint(green));
    QCOMPARE(Status(), QString("Red to play."));
    QVERIFY(!Controller()->IsDropPhase());
    QCOMPARE(PaneImage(View()), shown);
    QCOMPARE(Game().GetNumMoves(), 1);
    QVERIFY(View()->IsAnimating());
}

QTEST_MAIN(CAnimationTest)
#include "animation_test.moc"
