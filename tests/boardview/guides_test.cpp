// View > Guides as a player meets them: the last turn stays drawn as its arrow, during an
// animation's end too, until the next turn starts; a picked piece's landing cells carry a ring;
// the seat of the player to move is marked. Without the guides none of it shows. The guides are
// on at first and the window remembers them.
#include <QtTest>

#include "boardview/arrow.h"
#include "movelist/listcolours.h"
#include "playframe.h"
#include "shell/commandids.h"

namespace {

constexpr QRgb WHITE = qRgb(255, 255, 255);

}  // namespace

class CGuidesTest : public QObject, private CPlayFrame
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(UseScratch()); }
    void init() { QVERIFY(Start()); }
    void cleanup() { Stop(); }

    void theLastTurnStaysDrawn_data()
    {
        QTest::addColumn<bool>("bGuides");
        QTest::addColumn<int>("nSpeed");
        QTest::newRow("guides, drawn at once") << true << 0;
        QTest::newRow("guides, after an animation") << true << 3;
        QTest::newRow("no guides") << false << 0;
    }

    // Red, a computer, plays; Green, a person, is to move, and picks a piece.
    void theLastTurnStaysDrawn()
    {
        QFETCH(bool, bGuides);
        QFETCH(int, nSpeed);
        Controller()->SetGuides(bGuides);
        SetSeatStyle(*m_pDoc, PLAYER_RED, EStyle::Smart);
        SetSeatStyle(*m_pDoc, PLAYER_GREEN, EStyle::You);
        View()->SetAnimSpeed(nSpeed);
        Controller()->NewGame();
        RunScheduler(Controller());
        while (TickAnimation(View()))
            ;
        RunScheduler(Controller());
        QCOMPARE(Game().GetNumMoves(), 1);
        QCOMPARE(Status(), QString("Green to play."));

        // The middle of the last turn's shaft is the arrow's white.
        const CMove last = Game().GetMove(0);
        const std::optional<CArrow> arrow =
            MakeArrow(View()->GetLayout().m_nPieceRadius, View()->CellToPoint(last.GetFrom()),
                      View()->CellToPoint(last.GetTo()));
        QVERIFY(arrow && arrow->bShaft);
        const QPoint ptShaft = (arrow->ptShaftStart + arrow->ptHeadBase) / 2;
        QCOMPARE(PaneImage(View()).pixel(ptShaft) == WHITE, bGuides);
        if (!bGuides)
            QCOMPARE(CellsNotShowing(View(), Game().GetState()), QStringList());

        // Green picks a piece: the next turn has begun, and its landing cells carry a ring.
        const CState& working = Controller()->GetWorkingState();
        const CMove slide = working.GetMoves().front();
        SendMouse(View(), QEvent::MouseButtonPress, View()->CellToPoint(slide.GetFrom()));
        QVERIFY(Controller()->IsSliding());
        const QImage picked = PaneImage(View());
        const CBoardReference board(View()->size());
        QVERIFY(picked.pixel(ptShaft) != WHITE || !bGuides);
        const int nRing = View()->GetLayout().m_nPieceRadius / 3;
        for (const CCoord& cell : Controller()->GetLandingCells()) {
            const QPoint pt = View()->CellToPoint(cell) + QPoint(nRing, 0);
            QCOMPARE(picked.pixel(pt) == WHITE, bGuides);
            if (!bGuides)
                QCOMPARE(picked.pixel(pt), board.Board(pt));
        }
        QVERIFY(!Controller()->GetLandingCells().empty());
        SendMouse(View(), QEvent::MouseButtonRelease, View()->CellToPoint(slide.GetFrom()));
    }

    // The seat of the player to move has an edge of the player's colour; without the guides the
    // panels are as they always were.
    void thePlayerToMoveIsMarked()
    {
        CMoveView* pList = m_pFrame->GetMoveListView();
        const auto edge = [pList](int nPlayer) {
            return pList->viewport()->grab().toImage().pixel(90, 6 + 38 * (nPlayer - 1));
        };
        QCOMPARE(edge(PLAYER_RED), qRgb(240, 240, 255));
        Command(ID_VIEW_GUIDES)->trigger();
        QVERIFY(Controller()->HasGuides());
        QCOMPARE(edge(PLAYER_RED), PlayerColour(PLAYER_RED));
        QCOMPARE(edge(PLAYER_GREEN), qRgb(240, 240, 255));
        Command(ID_VIEW_GUIDES)->trigger();
        QCOMPARE(edge(PLAYER_RED), qRgb(240, 240, 255));
    }

    // On at first; the window keeps them as they were left.
    void theWindowRemembersThem()
    {
        {
            CKeldaDoc doc;
            CMainFrame frame(&doc);
            QVERIFY(frame.GetController()->HasGuides());
            QVERIFY(frame.GetCommand(ID_VIEW_GUIDES)->isChecked());
            frame.GetCommand(ID_VIEW_GUIDES)->trigger();
            frame.close();
        }
        CKeldaDoc doc;
        CMainFrame frame(&doc);
        QVERIFY(!frame.GetController()->HasGuides());
        QVERIFY(!frame.GetCommand(ID_VIEW_GUIDES)->isChecked());
    }

private:
    QAction* Command(int nId) const { return m_pFrame->GetCommand(nId); }
};

QTEST_MAIN(CGuidesTest)
#include "guides_test.moc"
