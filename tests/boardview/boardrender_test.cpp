// Composed frames of the board view: background, outline, tiles, pieces and labels, how they
// reach the screen, and what the view draws before and without a layout.
#include <QPainter>
#include <QTest>

#include "testview.h"
#include "play/gamecontroller.h"

namespace {

constexpr QRgb LABEL_TEXT = qRgb(100, 50, 0);

int CountPixels(const QImage& image, const QRect& rc, QRgb rgb)
{
    int nCount = 0;
    for (int y = rc.top(); y <= rc.bottom(); ++y)
        for (int x = rc.left(); x <= rc.right(); ++x)
            nCount += image.pixel(x, y) == rgb;
    return nCount;
}

// The board as the view's OnDraw composes it, on a printer-like image of the client size.
QImage Printed(CKeldaView& view)
{
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter dc(&image);
    view.PaintBoard(dc);
    return image;
}

// Plays the first of the complete turns open to the player to move.
CMove PlayFirstTurn(CGame& game)
{
    CState state = game.GetState();
    state.GenerateMoves(state.GetCurrentPlayer(), true);
    CMove move = state.GetMoves().front();
    game.PlayTurn(move);
    return move;
}

}  // namespace

class CBoardRenderTest : public QObject
{
    Q_OBJECT

private slots:
    void FramePixels_data();
    void FramePixels();
    void FrameReachesTheScreen();
    void LabelsOnAndOff();
    void RefreshShowsTheGamesPosition();
    void SuccessiveFramesMatchAFreshComposition();
    void ResizeRebuildsAtTheNewSize();
    void NothingBeforeTheFirstLayout();
    void EmptyClientArea();
    void PaneAFewPixelsHigh();
};

void CBoardRenderTest::FramePixels_data()
{
    QTest::addColumn<QPoint>("pt");
    QTest::addColumn<QRgb>("rgb");
    // 800 x 600: s = 60, r = 26, C = (400, 300); the starting position.
    const QRgb background = qRgb(250, 250, 240), fill = qRgb(250, 210, 40), black = qRgb(0, 0, 0);
    QTest::newRow("background, corner") << QPoint(0, 0) << background;
    QTest::newRow("background, right") << QPoint(799, 300) << background;
    QTest::newRow("outline, top side") << QPoint(400, 19) << black;
    QTest::newRow("board fill") << QPoint(400, 30) << fill;
    // The left corner is rounded: the corner point itself lies outside the outline.
    QTest::newRow("rounded left corner") << QPoint(75, 300) << background;
    QTest::newRow("outline near left corner") << QPoint(81, 300) << black;
    // The middle row spans C.x - 270 to C.x + 270; its end tiles are Blue and Green.
    QTest::newRow("fill left of the tiles") << QPoint(129, 300) << fill;
    QTest::newRow("left tile edge") << QPoint(130, 300) << black;
    QTest::newRow("light bevel, Blue tile") << QPoint(131, 300) << qRgb(198, 243, 255);
    QTest::newRow("dark bevel, Green tile") << QPoint(669, 300) << qRgb(25, 127, 64);
    QTest::newRow("right tile edge") << QPoint(670, 300) << black;
    QTest::newRow("fill right of the tiles") << QPoint(671, 300) << fill;
    // Empty tiles in the three colours, then pieces of the three players.
    QTest::newRow("Red tile (4, 4)") << QPoint(400, 300) << qRgb(255, 166, 166);
    QTest::newRow("Green tile (5, 4)") << QPoint(460, 300) << qRgb(51, 255, 129);
    QTest::newRow("Blue tile (6, 4)") << QPoint(520, 300) << qRgb(27, 204, 255);
    QTest::newRow("Red piece (2, 4)") << QPoint(280, 300) << qRgb(211, 6, 6);
    QTest::newRow("Green piece (4, 0)") << QPoint(520, 92) << qRgb(6, 216, 6);
    QTest::newRow("Blue piece (8, 8)") << QPoint(520, 508) << qRgb(6, 6, 230);
    QTest::newRow("highlight of (2, 4)") << QPoint(280 - 9, 300 - 9) << qRgb(254, 254, 254);
}

void CBoardRenderTest::FramePixels()
{
    QFETCH(QPoint, pt);
    QFETCH(QRgb, rgb);
    CShownView shown(QSize(800, 600));
    QCOMPARE(shown.view.OnScreen().pixel(pt), rgb);
}

void CBoardRenderTest::FrameReachesTheScreen()
{
    // The first paint shows exactly the frame OnDraw composes.
    CShownView shown(QSize(800, 600));
    QCOMPARE(shown.view.OnScreen(), Printed(shown.view));
}

void CBoardRenderTest::LabelsOnAndOff()
{
    CShownView shown(QSize(800, 600));
    CTestView& view = shown.view;
    const QImage withLabels = view.OnScreen();
    // Every letter A to I and digit 1 to 9 shows in the label colour near its anchor: letters
    // left of each row, digits above each column's topmost cell.
    // s = 60: the anchors are shifted by (-3, -10) for letters and (-8, -7) for digits.
    const QSize sizeLabel(30, 30);
    for (int i = 0; i < 9; ++i) {
        const QPoint ptLetter = view.CellToPoint(CCoord(i < 5 ? -1 : i - 5, i));
        const QPoint ptDigit = view.CellToPoint(CCoord(i, i < 5 ? -1 : i - 5));
        for (const QPoint& pt : {ptLetter + QPoint(-3, -10), ptDigit + QPoint(-8, -7)})
            QVERIFY2(CountPixels(withLabels, QRect(pt, sizeLabel), LABEL_TEXT) > 0,
                     qPrintable(QStringLiteral("label %1").arg(i)));
    }

    // Show Labels repaints at once without them, and back again to the same picture.
    view.OnShowLabels();
    QVERIFY(!view.IsShowLabels());
    QCoreApplication::processEvents();
    const QImage withoutLabels = view.OnScreen();
    QCOMPARE(CountPixels(withoutLabels, withoutLabels.rect(), LABEL_TEXT), 0);
    QVERIFY(withoutLabels != withLabels);
    view.OnShowLabels();
    QCoreApplication::processEvents();
    QCOMPARE(view.OnScreen(), withLabels);
}

void CBoardRenderTest::RefreshShowsTheGamesPosition()
{
    CShownView shown(QSize(800, 600));
    CTestView& view = shown.view;
    const QImage before = view.OnScreen();
    // Play Red's first legal turn on the game: the pane keeps the old picture until Refresh,
    // which draws the game's position straight to the screen.
    const CMove move = PlayFirstTurn(*shown.doc.GetGame());
    QCOMPARE(view.OnScreen(), before);
    view.OnRefresh();
    const QImage after = view.OnScreen();
    const QPoint ptFrom = view.CellToPoint(move.GetFrom());
    const QPoint ptTo = view.CellToPoint(move.GetTo());
    QCOMPARE(before.pixel(ptFrom), qRgb(211, 6, 6));
    QCOMPARE(after.pixel(ptTo), qRgb(211, 6, 6));
    QVERIFY(after.pixel(ptFrom) != qRgb(211, 6, 6));
}

void CBoardRenderTest::SuccessiveFramesMatchAFreshComposition()
{
    // Frames repaint only where pictures differ from the board. Whatever came before, a full
    // redraw must show exactly what a view composing its first frame shows.
    CShownView shown(QSize(800, 600));
    CTestView& view = shown.view;
    CGame& game = *shown.doc.GetGame();
    auto fresh = [&] {
        CTestView other(&shown.controller);
        other.resize(view.size());
        other.OnInitialUpdate();
        if (other.IsShowLabels() != view.IsShowLabels())
            other.OnShowLabels();
        QImage image(view.size(), QImage::Format_RGB32);
        QPainter dc(&image);
        other.Redraw(&game.GetState(), &dc);
        return image;
    };
    view.SetDragStart(CCoord(2, 4), QRect(254, 274, 52, 52));
    view.DragPieceTo(340, 300);
    view.DragPieceTo(420, 360);
    view.OnRefresh();
    QCOMPARE(view.OnScreen(), fresh());
    for (int nTurn = 0; nTurn < 6; ++nTurn) {
        if (nTurn == 3) {
            view.OnShowLabels();
            QCoreApplication::processEvents();
        }
        PlayFirstTurn(game);
        view.OnRefresh();
        QCOMPARE(view.OnScreen(), fresh());
    }
}

void CBoardRenderTest::ResizeRebuildsAtTheNewSize()
{
    CShownView shown(QSize(800, 600));
    CTestView& view = shown.view;
    view.resize(1000, 700);
    QCoreApplication::processEvents();
    // s = 70, r = 30: the board image and the layout follow the new size before the next frame.
    QCOMPARE(view.GetBoardImage().size(), QSize(1000, 700));
    QCOMPARE(view.GetLayout().m_dCellSize, 70.0);
    QCOMPARE(view.GetPieceImages().GetImage(0).size(), QSize(61, 61));
    QCOMPARE(view.PointToCell(QPoint(500, 350)), CCoord(4, 4));
    QCOMPARE(view.PointToCell(QPoint(500 - 2 * 70, 350)), CCoord(2, 4));
    const QImage screen = view.OnScreen();
    QCOMPARE(screen.size(), QSize(1000, 700));
    QCOMPARE(screen, Printed(view));
    QCOMPARE(screen.pixel(500 - 2 * 70, 350),
             view.GetPieceImages().GetImage(PLAYER_RED).pixel(30, 30));
}

void CBoardRenderTest::NothingBeforeTheFirstLayout()
{
    CKeldaDoc doc;
    CGameController controller(&doc);
    CTestView view(&controller);
    view.resize(800, 600);
    QCOMPARE(view.PointToCell(QPoint(400, 300)), CCoord());
    const QImage blank = [] {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        return image;
    }();
    QCOMPARE(Printed(view), blank);
    view.OnRefresh();
    view.DragPieceTo(400, 300);
    QVERIFY(view.GetWorkCanvas().IsNull());
}

void CBoardRenderTest::EmptyClientArea()
{
    // A minimised pane: s = 0, no images, nothing drawn or hit.
    CKeldaDoc doc;
    CGameController controller(&doc);
    CTestView view(&controller);
    view.resize(0, 0);
    view.OnInitialUpdate();
    QCOMPARE(view.GetLayout().m_dCellSize, 0.0);
    QVERIFY(view.GetBoardImage().isNull());
    QCOMPARE(view.PointToCell(QPoint(0, 0)), CCoord());
    view.OnRefresh();
    view.Redraw(&doc.GetGame()->GetState(), nullptr);
    view.RedrawRect(&doc.GetGame()->GetState(), QRect(0, 0, 10, 10), nullptr);
    view.DragPieceTo(0, 0);
    view.OnShowLabels();
    QCoreApplication::processEvents();
}

void CBoardRenderTest::PaneAFewPixelsHigh()
{
    // r = 0: the board is drawn, the pieces are not, and nothing divides by zero.
    CShownView shown(QSize(300, 4));
    CTestView& view = shown.view;
    QCOMPARE(view.GetLayout().m_nPieceRadius, 0);
    view.OnShowLabels();
    QCoreApplication::processEvents();
    QCOMPARE(view.OnScreen(), view.GetBoardImage());
    view.SetDragStart(CCoord(2, 4), QRect(150, 2, 0, 0));
    view.DragPieceTo(150, 3);
    QCOMPARE(view.OnScreen(), view.GetBoardImage());
}

QTEST_MAIN(CBoardRenderTest)
#include "boardrender_test.moc"
