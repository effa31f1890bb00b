// The move list on screens of device pixel ratio 2 and 1.5, beside one of ratio 1: the same
// panels and rows at the screen's resolution, texts drawn on the finer grid rather than enlarged,
// selectors where they are, scrolling by logical pixels that keeps every device pixel right, and
// the board view's direct drawing at its place.
#include <QComboBox>
#include <QScrollBar>
#include <QSet>
#include <QtTest>
#include <cmath>

#include "document/keldadoc.h"
#include "engine/game.h"
#include "movelist/listcolours.h"
#include "movelist/moveview.h"
#include "play/gamecontroller.h"
#include "testgames.h"
#include "tests/boardview/virtualscreens.h"

namespace {

constexpr QRgb PANEL_EDGE = qRgb(240, 240, 255);

// A shown move list of the given logical size on the screen of the given ratio, painted once.
struct CListOnScreen
{
    CGameController controller;
    CMoveView view;

    CListOnScreen(CKeldaDoc& doc, const QSize& size, double dRatio)
        : controller(&doc),
          view(&controller)
    {
        QVERIFY(ShowOnScreen(view, size, dRatio));
        QCOMPARE(view.viewport()->devicePixelRatioF(), dRatio);
    }

    // The picture as painted, selectors included, in device pixels.
    QImage Painted() const
    {
        QImage image = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        return image;
    }
};

// The device pixel that shows the logical point pt.
QPoint Device(const QPoint& pt, double dRatio)
{
    return {static_cast<int>(pt.x() * dRatio), static_cast<int>(pt.y() * dRatio)};
}

QRect Device(const QRect& rc, double dRatio)
{
    return {Device(rc.topLeft(), dRatio),
            Device(rc.bottomRight() + QPoint(1, 1), dRatio) - QPoint(1, 1)};
}

// The colours met along row y, each run of one colour counted once.
std::vector<QRgb> ColoursAlong(const QImage& image, int y)
{
    std::vector<QRgb> colours;
    for (int x = 0; x < image.width(); ++x)
        if (colours.empty() || colours.back() != image.pixel(x, y))
            colours.push_back(image.pixel(x, y));
    return colours;
}

QSet<QRgb> Shades(const QImage& image, const QRect& area)
{
    QSet<QRgb> shades;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            shades.insert(image.pixel(x, y));
    return shades;
}

QPoint PanelDisc(int nPlayer) { return {23, 22 + 38 * (nPlayer - 1)}; }

QPoint RowDisc(int nRow) { return {30, CMoveView::RowTop(nRow) + 8}; }

// A point of a row right of its texts.
QPoint RowEnd(int nRow) { return {170, CMoveView::RowTop(nRow) + 10}; }

// The move and capture texts of a row.
QRect RowTexts(int nRow) { return {40, CMoveView::RowTop(nRow), 86, 16}; }

}  // namespace

class CMoveViewHighDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void ListAtTheScreensResolution_data();
    void ListAtTheScreensResolution();
    void ScrollingKeepsEveryDevicePixel_data();
    void ScrollingKeepsEveryDevicePixel();

private:
    static void Ratios();
};

void CMoveViewHighDpiTest::Ratios()
{
    QTest::addColumn<double>("dRatio");
    QTest::newRow("ratio 2") << 2.0;
    QTest::newRow("ratio 1.5") << 1.5;
}

void CMoveViewHighDpiTest::ListAtTheScreensResolution_data() { Ratios(); }

void CMoveViewHighDpiTest::ListAtTheScreensResolution()
{
    QFETCH(double, dRatio);
    CKeldaDoc doc;
    CGame& game = *doc.GetGame();
    PlaySeededGame(game, 12, 6);
    const int n = game.GetNumMoves();
    const QSize size(180, 420);
    CListOnScreen plain(doc, size, 1.0);
    CListOnScreen fine(doc, size, dRatio);
    for (CListOnScreen* pList : {&plain, &fine})
        pList->view.SetHighlightedTurn(3);
    const QImage painted1 = plain.Painted();
    const QImage painted = fine.Painted();
    QCOMPARE(painted.size(), size * dRatio);

    // The same discs and row backgrounds, the review row's included, at the same logical places.
    std::vector<QPoint> centres;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        centres.push_back(PanelDisc(p));
    for (int r = 1; r <= n + 1; ++r)
        centres.insert(centres.end(), {RowDisc(r), RowEnd(r)});
    for (const QPoint& pt : centres)
        QCOMPARE(painted.pixel(Device(pt, dRatio)), painted1.pixel(pt));
    QCOMPARE(painted.pixel(Device(RowEnd(3), dRatio)), g_crReviewRow);

    // Across each panel just inside its top, above its disc and selector, and across its shadow
    // below it, in the same order at either ratio: outside, rim, inside, rim, outside; outside,
    // shadow, outside.
    const std::vector<QRgb> top{g_crPaneBack, PANEL_EDGE, g_crPaneBack, PANEL_EDGE, g_crPaneBack};
    const std::vector<QRgb> shadow{g_crPaneBack, g_crInk, g_crPaneBack};
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        for (const auto& [y, expected] : {std::pair(8, top), std::pair(38, shadow)}) {
            const int yPanel = y + 38 * (p - 1);
            QCOMPARE(ColoursAlong(painted1, yPanel), expected);
            QCOMPARE(ColoursAlong(painted, Device(QPoint(0, yPanel), dRatio).y()), expected);
        }

    // The selectors stand where they stand at ratio 1.
    const QList<QComboBox*> selectors1 = plain.view.findChildren<QComboBox*>();
    const QList<QComboBox*> selectors = fine.view.findChildren<QComboBox*>();
    QCOMPARE(selectors.size(), 3);
    for (qsizetype i = 0; i < selectors.size(); ++i)
        QCOMPARE(selectors[i]->geometry(), selectors1[i]->geometry());

    // Texts are drawn at the finer resolution: their antialiased edges hold shades that an
    // enlargement of the ratio-1 picture, made only of its own pixels, would not have.
    for (int r = 1; r <= n; ++r) {
        const QSet<QRgb> shades1 = Shades(painted1, RowTexts(r));
        const QSet<QRgb> shades = Shades(painted, Device(RowTexts(r), dRatio));
        QVERIFY2(!shades1.contains(shades), qPrintable(QString::number(r)));
    }

    // The board view draws the row of a slide still to be dropped straight onto the pane, and
    // the counts after it, here those of the start. The row's mover is not the one the head of
    // the row shows.
    CMove pending = game.GetMove(0);
    pending.SetPlayer(game.GetCurrentPlayer() % 3 + 1);
    CState start;
    start.SetUp();
    QVERIFY(start.GetCount(PLAYER_RED) != game.GetState().GetCount(PLAYER_RED));
    fine.view.DrawTurnRow(nullptr, n + 1, &pending);
    fine.view.DrawPieceCounts(nullptr, &start);
    const QImage drawn = fine.Painted();
    QCOMPARE(drawn.pixel(Device(RowDisc(n + 1), dRatio)), PlayerColour(pending.GetPlayer()));
    const QRect redCount = Device(QRect(36, 13, 20, 14), dRatio);
    QVERIFY(drawn.copy(redCount) != painted.copy(redCount));
    fine.view.InvalidateAll();
    QCOMPARE(fine.Painted(), painted);

    // Moved to the other screen, the pane is drawn anew for it.
    QVERIFY(ShowOnScreen(plain.view, size, dRatio));
    QTRY_COMPARE(plain.Painted(), painted);
}

void CMoveViewHighDpiTest::ScrollingKeepsEveryDevicePixel_data() { Ratios(); }

// A low pane keeps what is in sight while it scrolls by logical pixels, an odd number of them
// being half a device pixel at ratio 1.5 away from a whole line; whatever way it got there, it
// shows the device lines that a pane tall enough for the whole list shows at the same place.
void CMoveViewHighDpiTest::ScrollingKeepsEveryDevicePixel()
{
    QFETCH(double, dRatio);
    CKeldaDoc doc;
    CGame& game = *doc.GetGame();
    PlaySeededGame(game, 3, 14);
    QCOMPARE(game.GetNumMoves(), 14);
    CListOnScreen pane(doc, QSize(180, 200), dRatio);
    const QSize inSight = pane.view.viewport()->size();
    CListOnScreen whole(doc, QSize(inSight.width(), CMoveView::ListHeight(20)), dRatio);
    // The selectors are widgets of their own, drawn by the style where the pane puts them, which
    // at half a device pixel can be in another place than the picture's whole line.
    for (CListOnScreen* pList : {&whole, &pane})
        for (QComboBox* pCombo : pList->view.findChildren<QComboBox*>())
            pCombo->hide();
    const QImage image = pane.Painted();
    const auto matches = [&](int nPos) {
        pane.view.verticalScrollBar()->setValue(nPos);
        const QRect shown(QPoint(0, static_cast<int>(std::floor(nPos * dRatio))), image.size());
        return pane.view.verticalScrollBar()->value() == nPos &&
               pane.Painted() == whole.Painted().copy(shown);
    };
    for (int nPos : {0, 5, 21, 150, 140, 149, 10, 209, 0, 200, 7, 8})
        QVERIFY2(matches(nPos), qPrintable(QString::number(nPos)));

    // A turn played while the pane shows the end of the list.
    CMove move;
    game.ComputerTurn(game.GetCurrentPlayer(), EStyle::Random, move);
    for (CListOnScreen* pList : {&whole, &pane})
        pList->view.InvalidateAll();
    pane.view.ScrollToEnd();
    QVERIFY(matches(pane.view.verticalScrollBar()->value()));
    QVERIFY(matches(3));
}

VIRTUAL_SCREENS_TEST_MAIN(CMoveViewHighDpiTest)

#include "moveview_highdpi_test.moc"
