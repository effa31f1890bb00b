// Drag feedback: the dragged piece and its arrow, repainting the area the drag has covered.
#include <QPainter>
#include <QTest>

#include "testview.h"

namespace {

constexpr QRgb RED_CENTRE = qRgb(211, 6, 6);

// A drag of Red's piece on (2, 4), centred on (280, 300) on an 800 x 600 pane, just pressed:
// the covered area is the square around the start cell.
struct CDragFixture : CShownView
{
    CDragFixture() : CShownView(QSize(800, 600))
    {
        view.SetDragStart(CCoord(2, 4), QRect(280 - 26, 300 - 26, 52, 52));
    }

    // The frame a drag step to pt should show: the game's position, the dragged piece and the
    // arrow from the start cell.
    QImage Expected(const QPoint& pt)
    {
        CCanvas canvas;
        canvas.Create(view.size());
        QPainter dc(&canvas.Draw(view.rect()));
        view.Redraw(&doc.GetGame()->GetState(), &dc);
        dc.end();
        view.DrawPiece(canvas, pt.x(), pt.y(), PLAYER_RED);
        view.DrawArrow(canvas, 280, 300, pt.x(), pt.y());
        return canvas.GetImage();
    }
};

// The pixels where two images differ, inside or outside a rectangle.
int CountDifferences(const QImage& a, const QImage& b, const QRect& rc, bool bInside)
{
    int nCount = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (rc.contains(x, y) == bInside && a.pixel(x, y) != b.pixel(x, y))
                ++nCount;
    return nCount;
}

}  // namespace

class CDragFeedbackTest : public QObject
{
    Q_OBJECT

private slots:
    void StepRepaintsOnlyTheCoveredArea();
    void WanderingAwayAndBack();
    void NeighboursReachingIntoTheAreaAreRedrawn();
    void BackOnTheStartPoint();
    void RedrawRectOnTheWindow();
};

void CDragFeedbackTest::StepRepaintsOnlyTheCoveredArea()
{
    CDragFixture drag;
    const QImage before = drag.view.OnScreen();
    drag.view.DragPieceTo(340, 300);
    QCOMPARE(drag.view.GetDragArea(), QRect(254, 274, 112, 52));
    const QImage after = drag.view.OnScreen();
    // The dragged piece, and the start cell still showing its piece under the arrow's tail.
    QCOMPARE(after.pixel(340, 300), RED_CENTRE);
    QCOMPARE(after.pixel(280, 300), RED_CENTRE);
    QCOMPARE(after.pixel(310, 300), qRgb(255, 255, 255));
    QCOMPARE(CountDifferences(after, before, drag.view.GetDragArea(), false), 0);
    QCOMPARE(
        CountDifferences(after, drag.Expected(QPoint(340, 300)), drag.view.GetDragArea(), true), 0);
}

void CDragFeedbackTest::WanderingAwayAndBack()
{
    CDragFixture drag;
    const QImage before = drag.view.OnScreen();
    const QPoint path[] = {{340, 300}, {400, 300}, {500, 400}, {450, 200}, {300, 310}};
    QRect rcCovered = drag.view.GetDragArea();
    for (const QPoint& pt : path) {
        drag.view.DragPieceTo(pt.x(), pt.y());
        rcCovered = rcCovered.united(QRect(pt - QPoint(26, 26), QSize(52, 52)));
        QCOMPARE(drag.view.GetDragArea(), rcCovered);
    }
    // Back near the start, the whole covered area shows a fresh frame: no stale piece or arrow
    // at the earlier places, and nothing outside it changed.
    const QImage after = drag.view.OnScreen();
    QCOMPARE(CountDifferences(after, drag.Expected(path[4]), rcCovered, true), 0);
    QCOMPARE(CountDifferences(after, before, rcCovered, false), 0);
    QCOMPARE(after.pixel(400, 300), qRgb(255, 166, 166));
}

void CDragFeedbackTest::NeighboursReachingIntoTheAreaAreRedrawn()
{
    // Red's piece on (2, 5) is centred on (250, 352), left of the covered area, but its disc
    // reaches into it. A step over it and back restores the disc, not the bare tile.
    CDragFixture drag;
    drag.view.DragPieceTo(280, 340);
    drag.view.DragPieceTo(280, 300);
    QVERIFY(!drag.view.GetDragArea().contains(250, 352));
    QVERIFY(drag.view.GetDragArea().contains(262, 352));
    const QImage& ball = drag.view.GetPieceImages().GetImage(PLAYER_RED);
    QCOMPARE(drag.view.OnScreen().pixel(262, 352), ball.pixel(26 + 12, 26));
}

void CDragFeedbackTest::BackOnTheStartPoint()
{
    // An arrow of length 0 has no direction: the piece alone is drawn.
    CDragFixture drag;
    drag.view.DragPieceTo(340, 300);
    drag.view.DragPieceTo(280, 300);
    const QImage after = drag.view.OnScreen();
    QCOMPARE(after.pixel(280, 300), RED_CENTRE);
    const QRect& rc = drag.view.GetDragArea();
    QCOMPARE(CountDifferences(after, drag.Expected(QPoint(280, 300)), rc, true), 0);
    int nArrowPixels = 0;
    for (int y = rc.top(); y <= rc.bottom(); ++y)
        for (int x = rc.left(); x <= rc.right(); ++x)
            nArrowPixels += after.pixel(x, y) == qRgb(255, 0, 0);
    QCOMPARE(nArrowPixels, 0);
}

void CDragFeedbackTest::RedrawRectOnTheWindow()
{
    // With no painter the restored cells go straight to the screen; cells far away stay.
    CDragFixture drag;
    CState state = drag.doc.GetGame()->GetState();
    state.SetCell(CCoord(4, 4), PLAYER_BLUE);
    state.SetCell(CCoord(0, 4), PLAYER_NONE);
    drag.view.RedrawRect(&state, QRect(400, 300, 1, 1), nullptr);
    const QImage after = drag.view.OnScreen();
    QCOMPARE(after.pixel(400, 300), qRgb(6, 6, 230));
    QCOMPARE(after.pixel(160, 300), RED_CENTRE);
}

QTEST_MAIN(CDragFeedbackTest)
#include "dragfeedback_test.moc"
