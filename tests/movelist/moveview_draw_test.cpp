// What the move list pane paints, checked by the pixels of its grabbed viewport.
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

#include "document/keldadoc.h"
#include "engine/game.h"
#include "movelist/listcolours.h"
#include "movelist/moveview.h"
#include "testgames.h"
#include "tests/succeeded.h"
#include "play/gamecontroller.h"

namespace {

constexpr QRgb PANEL_EDGE = qRgb(240, 240, 255);

// Texts are antialiased, so only the inside of a glyph has its colour; it is enough that some
// pixel of the area comes close to it.
bool HasColour(const QImage& image, const QRect& area, QRgb crWanted)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb cr = image.pixel(x, y);
            if (std::abs(qRed(cr) - qRed(crWanted)) < 64 &&
                std::abs(qGreen(cr) - qGreen(crWanted)) < 64 &&
                std::abs(qBlue(cr) - qBlue(crWanted)) < 64)
                return true;
        }
    return false;
}

bool IsPlain(const QImage& image, const QRect& area, QRgb cr)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != cr)
                return false;
    return true;
}

// The drop column of a row, and the whole width of a row.
QRect DropColumn(const QImage& image, int nRow)
{
    return QRect(126, CMoveView::RowTop(nRow), image.width() - 126, 16);
}

QRect Row(const QImage& image, int nRow)
{
    return QRect(0, CMoveView::RowTop(nRow), image.width(), 21);
}

QPoint RowDisc(int nRow) { return QPoint(30, CMoveView::RowTop(nRow) + 8); }

}  // namespace

class MoveViewDrawTest : public QObject
{
    Q_OBJECT

private slots:
    void panelsAndStartRow();
    void rowsOfRecordedGame_data();
    void rowsOfRecordedGame();
    void reviewShowsItsPositionsCounts();
    void directDrawingLastsUntilFullRepaint();
    void directDrawingFollowsScrolling();
    void scrolledPaneShowsItsPartOfTheList();

private:
    QImage Show(CMoveView& view, QSize size);
};

QImage MoveViewDrawTest::Show(CMoveView& view, QSize size)
{
    view.resize(size);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return {};
    return view.viewport()->grab().toImage();
}

void MoveViewDrawTest::panelsAndStartRow()
{
    CKeldaDoc doc;
    CGameController controller(&doc);
    CMoveView view(&controller);
    const QImage image = Show(view, QSize(180, 300));
    QCOMPARE(image.size(), QSize(180, 300));

    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        const int dy = 38 * (p - 1);
        QCOMPARE(image.pixel(23, 22 + dy), PlayerColour(p));
        QCOMPARE(image.pixel(40, 36 + dy), PANEL_EDGE);
        QCOMPARE(image.pixel(40, 38 + dy), g_crInk);
        QCOMPARE(image.pixel(172, 20 + dy), g_crInk);
        QVERIFY(HasColour(image, QRect(36, 13 + dy, 20, 14), g_crInk));
    }
    // The head of turn 1, Red, and nothing below it.
    QCOMPARE(image.pixel(RowDisc(1)), PlayerColour(PLAYER_RED));
    QVERIFY(HasColour(image, QRect(0, 134, 19, 15), g_crInk));
    QVERIFY(IsPlain(image, QRect(0, 155, 180, 145), g_crPaneBack));
}

void MoveViewDrawTest::rowsOfRecordedGame_data()
{
    QTest::addColumn<int>("turns");

    QTest::newRow("won in 10 turns") << INT_MAX;
    QTest::newRow("in progress after 6 turns") << 6;
}

void MoveViewDrawTest::rowsOfRecordedGame()
{
    QFETCH(int, turns);

    CKeldaDoc doc;
    const CGame& game = *doc.GetGame();
    PlaySeededGame(*doc.GetGame(), 12, turns);
    const int n = game.GetNumMoves();
    CGameController controller(&doc);
    CMoveView view(&controller);
    const QImage image = Show(view, QSize(180, 420));

    for (int r = 1; r <= n; ++r) {
        const CMove move = game.GetMove(r - 1);
        QCOMPARE(image.pixel(RowDisc(r)), PlayerColour(move.GetPlayer()));
        QVERIFY(HasColour(image, Row(image, r), g_crHighlight));
        const QRgb crDrop =
            PlayerColour(move.IsWinner() ? game.GetState().GetWinner() : move.GetBunny());
        QVERIFY2(HasColour(image, DropColumn(image, r), crDrop), qPrintable(QString::number(r)));
    }

    const int nWinner = game.GetState().GetWinner();
    if (nWinner != 0) {
        // The winner's colour, not the bunny's; below the winning row only the closing line, in
        // the winner's colour too.
        QCOMPARE(n, 10);
        QVERIFY(nWinner != game.GetMove(n - 1).GetBunny());
        QVERIFY(HasColour(image, Row(image, n + 1), PlayerColour(nWinner)));
        QVERIFY(IsPlain(image, Row(image, n + 3), g_crPaneBack));
    } else {
        QCOMPARE(image.pixel(RowDisc(n + 1)), PlayerColour(game.GetCurrentPlayer()));
    }
}

// The seat panels of a review show the counts of the position reviewed, and End those of the
// game again.
void MoveViewDrawTest::reviewShowsItsPositionsCounts()
{
    const QRect panels(0, 0, 180, 120);
    CKeldaDoc fresh;
    CGameController freshController(&fresh);
    CMoveView start(&freshController);
    const QImage startPanels = Show(start, QSize(180, 420)).copy(panels);

    CKeldaDoc doc;
    PlaySeededGame(*doc.GetGame(), 12, 6);
    CGameController controller(&doc);
    CMoveView view(&controller);
    const QImage live = Show(view, QSize(180, 420)).copy(panels);
    QVERIFY(live != startPanels);
    controller.ReviewTurn(0);
    QCOMPARE(view.viewport()->grab().toImage().copy(panels), startPanels);
    controller.EndReview();
    QCOMPARE(view.viewport()->grab().toImage().copy(panels), live);
}

// The board view draws the row of a slide that waits for its drop, and the counts after it.
void MoveViewDrawTest::directDrawingLastsUntilFullRepaint()
{
    CKeldaDoc doc;
    CGame& game = *doc.GetGame();
    PlaySeededGame(game, 12, 6);
    const int n = game.GetNumMoves();
    CGameController controller(&doc);
    CMoveView view(&controller);
    const QImage before = Show(view, QSize(180, 420));

    CState state = game.GetState();
    QVERIFY(state.GenerateMoves(game.GetCurrentPlayer(), false) > 0);
    CMove pending = state.GetMoves().front();
    pending.SetCandidate(TileOwner(pending.GetTo()));
    pending.SetBunny(OtherPlayer(pending.GetPlayer(), pending.GetCandidate()));
    state.Apply(pending, true, false);
    QVERIFY(pending.GetCaptures() > 0);

    view.DrawTurnRow(nullptr, n + 1, &pending);
    view.DrawPieceCounts(nullptr, &state);
    const QImage drawn = view.viewport()->grab().toImage();
    QVERIFY(HasColour(drawn, DropColumn(drawn, n + 1), PlayerColour(pending.GetBunny())));
    QVERIFY(!HasColour(before, DropColumn(before, n + 1), PlayerColour(pending.GetBunny())));
    QVERIFY(IsPlain(drawn, Row(drawn, n + 2), g_crPaneBack));
    QVERIFY(drawn.copy(0, 0, 56, 120) != before.copy(0, 0, 56, 120));

    // A repaint from the game wipes both out, and so it does for drawing made while it is due.
    view.InvalidateAll();
    view.DrawPieceCounts(nullptr, &state);
    QCOMPARE(view.viewport()->grab().toImage(), before);
}

// Without a painter the row of a turn being entered lands at its place in the list, however far
// the list is scrolled, and scrolls with the list until the next full repaint.
void MoveViewDrawTest::directDrawingFollowsScrolling()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.kld"));
    QVERIFY(SaveLongHistory(path, 120));
    CKeldaDoc doc;
    std::string error;
    QVERIFY2(Succeeded(doc.OnOpenDocument(path.toStdString()), error), error.c_str());
    CGameController controller(&doc);
    CMoveView view(&controller);
    Show(view, QSize(180, 400));
    view.ScrollToEnd();
    const int nScrolled = view.verticalScrollBar()->value();
    QVERIFY(nScrolled > 0);

    const int nRow = doc.GetGame()->GetNumMoves() + 1;
    const QPoint ptDisc = RowDisc(nRow) - QPoint(0, nScrolled);
    const QImage before = view.viewport()->grab().toImage();
    int nPlayer = PLAYER_RED;
    while (PlayerColour(nPlayer) == before.pixel(ptDisc))
        ++nPlayer;
    CMove move = doc.GetGame()->GetMove(0);
    move.SetPlayer(nPlayer);
    view.DrawTurnRow(nullptr, nRow, &move);
    QCOMPARE(view.viewport()->grab().toImage().pixel(ptDisc), PlayerColour(nPlayer));

    view.verticalScrollBar()->setValue(nScrolled - 50);
    view.ScrollToEnd();
    QCOMPARE(view.viewport()->grab().toImage().pixel(ptDisc), PlayerColour(nPlayer));
}

// A low pane draws only what is in sight and keeps it while it scrolls; whatever way it got
// there, it shows what a pane tall enough for the whole list shows at the same place.
void MoveViewDrawTest::scrolledPaneShowsItsPartOfTheList()
{
    CKeldaDoc doc;
    CGame& game = *doc.GetGame();
    PlaySeededGame(game, 3, 14);
    QCOMPARE(game.GetNumMoves(), 14);
    CGameController controller(&doc);
    CMoveView whole(&controller);
    CMoveView pane(&controller);
    Show(pane, QSize(180, 200));
    // As wide as the low pane's picture, which its scroll bar narrows, and tall enough for the
    // list when it has grown by the turns played below.
    const QSize inSight = pane.viewport()->size();
    Show(whole, QSize(inSight.width(), CMoveView::ListHeight(20)));
    const auto matches = [&](int nPos) {
        pane.verticalScrollBar()->setValue(nPos);
        return pane.verticalScrollBar()->value() == nPos &&
               pane.viewport()->grab().toImage() ==
                   whole.viewport()->grab().toImage().copy(QRect(QPoint(0, nPos), inSight));
    };
    // Down by less than a row, by rows and parts of rows, back up, and by more than the pane.
    for (int nPos : {0, 5, 21, 150, 140, 149, 10, 209, 0, 200})
        QVERIFY2(matches(nPos), qPrintable(QString::number(nPos)));

    // Turns played while the pane shows the end of the list, as in play, up to the game's end.
    while (game.GetNumMoves() < 20 && game.GetState().GetWinner() == 0) {
        CMove move;
        game.ComputerTurn(game.GetCurrentPlayer(), EStyle::Random, move);
        for (CMoveView* pView : {&whole, &pane})
            pView->InvalidateAll();
        pane.ScrollToEnd();
        const int nPos = pane.verticalScrollBar()->value();
        QVERIFY2(matches(nPos), qPrintable(QString::number(game.GetNumMoves())));
    }
    QVERIFY(game.GetNumMoves() > 14);
    QVERIFY(matches(0));
}

QTEST_MAIN(MoveViewDrawTest)
#include "moveview_draw_test.moc"
