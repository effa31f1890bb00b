// The controller and the move list report to the status bar by a signal of their own, with no
// main window around them: a refused press on the board and a click beside the move list's turns.
#include <QSignalSpy>
#include <QtTest>

#include "movelist/moveview.h"
#include "playframe.h"
#include "play/gamecontroller.h"

class CStatusTextTest : public QObject
{
    Q_OBJECT

private slots:
    void BoardViewRefusals_data();
    void BoardViewRefusals();
    void MoveListHint();
};

void CStatusTextTest::BoardViewRefusals_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("text");
    // The start: Red, a person, is to move; Green's pieces stand in row A.
    CShownView shown(QSize(800, 600));
    QTest::newRow("opponent's piece")
        << shown.view.CellToPoint(CCoord(2, 0)) << "That is not your piece.";
    QTest::newRow("beside the board") << QPoint(5, 5) << "Drag one of your pieces to move it.";
}

void CStatusTextTest::BoardViewRefusals()
{
    QFETCH(QPoint, point);
    QFETCH(QString, text);
    CShownView shown(QSize(800, 600));
    QSignalSpy spy(&shown.controller, &CGameController::StatusText);
    SendMouse(&shown.view, QEvent::MouseButtonPress, point);
    SendMouse(&shown.view, QEvent::MouseButtonRelease, point);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), text);
}

void CStatusTextTest::MoveListHint()
{
    CKeldaDoc doc;
    CGameController controller(&doc);
    CMoveView view(&controller);
    view.resize(180, 600);
    view.OnInitialUpdate();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy spy(&view, &CMoveView::StatusText);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(90, 500));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QString("Click on a move you'd like to see."));
}

QTEST_MAIN(CStatusTextTest)
#include "statustext_test.moc"
