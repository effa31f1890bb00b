// The seat worker: the built-in styles choose at once, on the caller's thread, exactly the turn
// the game's own computer turn plays from the same draws; a style it does not know is refused
// with a reason, and nothing thinks.
#include <QSignalSpy>
#include <QtTest>
#include <cstdlib>

#include "play/seatworker.h"
#include "engine/game.h"
#include "tests/seatstyles.h"
#include "tests/movelist/testgames.h"

class CSeatWorkerTest : public QObject
{
    Q_OBJECT

private slots:
    void BuiltInStylesChooseAtOnce_data();
    void BuiltInStylesChooseAtOnce();
    void UnknownStyleIsRefused();
};

void CSeatWorkerTest::BuiltInStylesChooseAtOnce_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("style");
    QTest::newRow("random") << "random" << StyleNumber(EStyle::Random);
    QTest::newRow("stupid") << "stupid" << StyleNumber(EStyle::Stupid);
    QTest::newRow("smart") << "smart" << StyleNumber(EStyle::Smart);
}

void CSeatWorkerTest::BuiltInStylesChooseAtOnce()
{
    QFETCH(QString, token);
    QFETCH(int, style);
    // A game some turns in, so that the choice has somewhere to differ.
    CGame game;
    PlaySeededGame(game, 3, 6);
    const int p = game.GetCurrentPlayer();

    CSeatWorker worker;
    QSignalSpy chosen(&worker, &CSeatWorker::TurnChosen);
    CMove turn;
    game.GetRandom().Seed(11);
    QVERIFY(worker.Choose(token.toStdString(), game.GetState(), game.GetHistory(), game.GetRandom(),
                          turn));
    QVERIFY(!worker.IsThinking());

    CMove expected;
    game.GetRandom().Seed(11);
    game.ComputerTurn(p, StyleOf(style), expected);
    QCOMPARE(turn.GetFrom(), expected.GetFrom());
    QCOMPARE(turn.GetTo(), expected.GetTo());
    QCOMPARE(turn.GetDrop(), expected.GetDrop());
    // The turn came back from the call itself, not by the signal.
    QCoreApplication::processEvents();
    QCOMPARE(chosen.count(), 0);
}

void CSeatWorkerTest::UnknownStyleIsRefused()
{
    CGame game;
    CSeatWorker worker;
    QSignalSpy failed(&worker, &CSeatWorker::ChoiceFailed);
    CMove turn;
    QVERIFY(!worker.Choose("nosuch", game.GetState(), game.GetHistory(), game.GetRandom(), turn));
    QVERIFY(!worker.IsThinking());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QString("There is no style called \"nosuch\"."));
}

QTEST_MAIN(CSeatWorkerTest)
#include "seatworker_test.moc"
