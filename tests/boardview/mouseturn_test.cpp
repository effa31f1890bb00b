// A person's turn as the panes show it: the slide on release, the pending row in the move list,
// Restart Turn on both panes; drags whose release never comes; and double-clicks.
#include <QMenu>
#include <QtTest>

#include "movelist/listcolours.h"
#include "playframe.h"

Q_DECLARE_METATYPE(CCoord)

namespace {

// Whether some pixel of the area comes close to the colour: the move list's texts are
// antialiased.
bool ShowsColour(const QImage& image, const QRect& area, QRgb rgb)
{
    auto near = [](int a, int b) { return std::abs(a - b) < 64; };
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb cr = image.pixel(x, y);
            if (near(qRed(cr), qRed(rgb)) && near(qGreen(cr), qGreen(rgb)) &&
                near(qBlue(cr), qBlue(rgb)))
                return true;
        }
    return false;
}

// How the release of a drag gets lost.
enum ELostRelease { LOST_TO_MENU_BAR, LOST_TO_OTHER_WINDOW, LOST_TO_POPUP, LOST_UNSEEN };

}  // namespace

class CMouseTurnTest : public QObject, private CPlayFrame
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void SlideAndRestartOnBothPanes();
    void DragEndsWithoutItsRelease_data();
    void DragEndsWithoutItsRelease();
    void DoubleClickIsOnePress_data();
    void DoubleClickIsOnePress();
    void ClickFollowedByADragPlaysTheSlide();

private:
    void Mouse(QEvent::Type type, const CCoord& cell)
    {
        SendMouse(View(), type, View()->CellToPoint(cell));
    }
    QStringList CellsNotShowing(const CState& state) const
    {
        return ::CellsNotShowing(View(), state);
    }
    // The question mark of a pending drop, in the bunny's colour, in the first row of turns.
    bool ShowsPendingRow() const;
};

void CMouseTurnTest::initTestCase() { QVERIFY(UseScratch()); }

void CMouseTurnTest::init()
{
    QVERIFY(Start());
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        SetSeatStyle(*m_pDoc, p, EStyle::You);
    m_pFrame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pFrame.get()));
    Controller()->NewGame();
    QCoreApplication::processEvents();
    QCOMPARE(Status(), QString("Red to play."));
}

void CMouseTurnTest::cleanup() { Stop(); }

bool CMouseTurnTest::ShowsPendingRow() const
{
    QCoreApplication::processEvents();
    const QWidget* pList = m_pFrame->GetMoveListView()->viewport();
    const QRect rcDrop(126, CMoveView::RowTop(1), pList->width() - 126, 16);
    return ShowsColour(PaneImage(pList), rcDrop, PlayerColour(PLAYER_BLUE));
}

void CMouseTurnTest::SlideAndRestartOnBothPanes()
{
    // Red slides from B4 over two cells to G4 and captures two Green pieces; Blue is the bunny.
    const CState start = Game().GetState();
    QVERIFY(!ShowsPendingRow());
    Mouse(QEvent::MouseButtonPress, {1, 3});
    Mouse(QEvent::MouseMove, {4, 3});
    Mouse(QEvent::MouseMove, {6, 3});
    Mouse(QEvent::MouseButtonRelease, {6, 3});
    QVERIFY(Controller()->IsDropPhase());
    const CState& slid = Controller()->GetWorkingState();
    QCOMPARE(CapturedCells(start, slid).size(), size_t(2));
    // The piece on its landing cell, the captured pieces gone, no arrow over the path.
    QCOMPARE(CellsNotShowing(slid), QStringList());
    QVERIFY(ShowsPendingRow());

    Controller()->RestartTurn();
    QVERIFY(!Controller()->IsDropPhase());
    QCOMPARE(CellsNotShowing(start), QStringList());
    QVERIFY(!ShowsPendingRow());
}

void CMouseTurnTest::DragEndsWithoutItsRelease_data()
{
    QTest::addColumn<int>("nLost");
    QTest::newRow("menu bar takes the focus") << int(LOST_TO_MENU_BAR);
    QTest::newRow("another window takes the focus") << int(LOST_TO_OTHER_WINDOW);
    QTest::newRow("a popup opens") << int(LOST_TO_POPUP);
    QTest::newRow("the release is simply lost") << int(LOST_UNSEEN);
}

void CMouseTurnTest::DragEndsWithoutItsRelease()
{
    QFETCH(int, nLost);
    const CState start = Game().GetState();
    // The keyboard focus was last in the move list; the drag takes it to the board.
    m_pFrame->GetMoveListView()->setFocus(Qt::MouseFocusReason);
    Mouse(QEvent::MouseButtonPress, {1, 3});
    Mouse(QEvent::MouseMove, {6, 3});
    QVERIFY(!CellsNotShowing(start).isEmpty());

    if (nLost == LOST_TO_POPUP) {
        QMenu menu;
        menu.addAction(QStringLiteral("Item"));
        menu.popup(m_pFrame->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.close();
    } else if (nLost != LOST_UNSEEN) {
        QFocusEvent focusOut(QEvent::FocusOut, nLost == LOST_TO_MENU_BAR
                                                   ? Qt::MenuBarFocusReason
                                                   : Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(View(), &focusOut);
    }
    if (nLost != LOST_UNSEEN) {
        // The piece is back, the arrow gone, and the turn is announced again.
        QCOMPARE(CellsNotShowing(start), QStringList());
        QCOMPARE(Status(), QString("Red to play."));
        Mouse(QEvent::MouseMove, {5, 3});
        QCOMPARE(CellsNotShowing(start), QStringList());
    }

    // A later press on an empty cell starts nothing, and its release plays no slide.
    Mouse(QEvent::MouseButtonPress, {4, 4});
    QCOMPARE(Status(), QString("That is not your piece."));
    Mouse(QEvent::MouseButtonRelease, {6, 3});
    QVERIFY(!Controller()->IsDropPhase());
    QCOMPARE(CellsNotShowing(start), QStringList());
    QCOMPARE(Game().GetNumMoves(), 0);
}

void CMouseTurnTest::DoubleClickIsOnePress_data()
{
    QTest::addColumn<bool>("bAfterSlide");
    QTest::addColumn<CCoord>("cell");
    QTest::addColumn<QString>("strStatus");
    QTest::newRow("drop completes the turn") << true << CCoord(0, 0) << "Green to play.";
    QTest::newRow("press and release on a piece")
        << false << CCoord(1, 3) << "That is not a valid move.";
}

void CMouseTurnTest::DoubleClickIsOnePress()
{
    QFETCH(bool, bAfterSlide);
    QFETCH(CCoord, cell);
    QFETCH(QString, strStatus);
    if (bAfterSlide) {
        Mouse(QEvent::MouseButtonPress, {1, 3});
        Mouse(QEvent::MouseMove, {6, 3});
        Mouse(QEvent::MouseButtonRelease, {6, 3});
    }
    // The platform's double-click: press, release, double-click, release.
    Mouse(QEvent::MouseButtonPress, cell);
    Mouse(QEvent::MouseButtonRelease, cell);
    QCoreApplication::processEvents();
    QCOMPARE(Status(), strStatus);
    const int nMoves = Game().GetNumMoves();
    const CState shown = Controller()->GetWorkingState();
    Mouse(QEvent::MouseButtonDblClick, cell);
    QCOMPARE(Status(), strStatus);
    Mouse(QEvent::MouseButtonRelease, cell);
    QCoreApplication::processEvents();
    QCOMPARE(Status(), strStatus);
    QCOMPARE(Game().GetNumMoves(), nMoves);
    QVERIFY(!Controller()->IsDropPhase());
    QCOMPARE(CellsNotShowing(shown), QStringList());
}

// A click quickly followed by a press and a drag: the second press comes as a double-click, and
// once the pointer moves it is a press of its own that starts the drag.
void CMouseTurnTest::ClickFollowedByADragPlaysTheSlide()
{
    Mouse(QEvent::MouseButtonPress, {1, 3});
    Mouse(QEvent::MouseButtonRelease, {1, 3});
    QCOMPARE(Status(), QString("That is not a valid move."));
    Mouse(QEvent::MouseButtonDblClick, {1, 3});
    Mouse(QEvent::MouseMove, {4, 3});
    QCOMPARE(Status(), QString("Drag this piece to move it."));
    Mouse(QEvent::MouseMove, {6, 3});
    Mouse(QEvent::MouseButtonRelease, {6, 3});
    QVERIFY(Controller()->IsDropPhase());
    QCOMPARE(Status(), QString("Red to drop a Blue bunny piece."));
}

QTEST_MAIN(CMouseTurnTest)
#include "mouseturn_test.moc"
