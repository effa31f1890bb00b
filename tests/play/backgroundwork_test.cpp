// Work off the interface thread: it runs on a thread of its own and its outcome comes back on the
// owner's; a piece cancelled, or replaced by the next one, has its outcome dropped.
#include <QThread>
#include <QtTest>
#include <atomic>
#include <thread>

#include "play/backgroundwork.h"

namespace {

// Work that runs until it is told to stop, then says which piece it was.
CBackgroundWork::Work UntilStopped(int nPiece, std::vector<int>& outcomes)
{
    return [nPiece, &outcomes](const std::atomic<bool>* pStop) {
        while (!*pStop)
            std::this_thread::yield();
        return [nPiece, &outcomes] { outcomes.push_back(nPiece); };
    };
}

}  // namespace

class CBackgroundWorkTest : public QObject
{
    Q_OBJECT

private slots:
    void TheOutcomeComesBackOnTheOwnersThread()
    {
        CBackgroundWork work;
        QThread* pWorkThread = nullptr;
        QThread* pOutcomeThread = nullptr;
        work.Start([&](const std::atomic<bool>*) {
            pWorkThread = QThread::currentThread();
            return [&] { pOutcomeThread = QThread::currentThread(); };
        });
        QTRY_VERIFY(!work.IsRunning());
        QVERIFY(pWorkThread != QThread::currentThread());
        QCOMPARE(pOutcomeThread, QThread::currentThread());
    }

    void ACancelledPieceSaysNothing()
    {
        CBackgroundWork work;
        std::vector<int> outcomes;
        work.Start(UntilStopped(1, outcomes));
        QVERIFY(work.IsRunning());
        QVERIFY(work.Cancel());
        QVERIFY(!work.IsRunning());
        QVERIFY(!work.Cancel());
        QCoreApplication::processEvents();
        QVERIFY(outcomes.empty());
    }

    void TheNextPieceReplacesTheOneRunning()
    {
        CBackgroundWork work;
        std::vector<int> outcomes;
        work.Start(UntilStopped(1, outcomes));
        work.Start([&outcomes](const std::atomic<bool>*) {
            return [&outcomes] { outcomes.push_back(2); };
        });
        QTRY_VERIFY(!work.IsRunning());
        QCoreApplication::processEvents();
        QCOMPARE(outcomes, std::vector<int>{2});
    }
};

QTEST_GUILESS_MAIN(CBackgroundWorkTest)
#include "backgroundwork_test.moc"
