// The background analysis of the win-chance pane: its threads run at the lowest priority, so
// that a thinking Expert seat comes first, its results arrive as signals, and Stop ends the
// threads.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <sys/resource.h>

#include "engine/game.h"
#include "movelist/analysisrunner.h"

namespace {

// The threads of this process whose nice value is the given one, from /proc.
int CountThreadsAtNice(int nNice)
{
    int nCount = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& strTask : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(strTask + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The fields after the command's name, which ends with the last parenthesis: the nice
        // value is the 19th field of the line, the 17th after the name.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        nCount += fields.size() > 16 && fields[16].toInt() == nNice ? 1 : 0;
    }
    return nCount;
}

}  // namespace

class AnalysisRunnerTest : public QObject
{
    Q_OBJECT

private slots:
    void ThreadsRunAtTheLowestPriorityUntilStopped()
    {
        if (getpriority(PRIO_PROCESS, 0) == CAnalysisRunner::LOWEST_NICE)
            QSKIP("The test itself runs at the lowest priority.");
        const int nBefore = CountThreadsAtNice(CAnalysisRunner::LOWEST_NICE);
        CGame game;
        CAnalysisRunner runner;
        QSignalSpy analysed(&runner, &CAnalysisRunner::PositionAnalysed);
        runner.Follow(game);
        QTRY_COMPARE(CountThreadsAtNice(CAnalysisRunner::LOWEST_NICE),
                     nBefore + QThread::idealThreadCount());
        // The starting position's judgement comes back on this thread.
        QTRY_VERIFY(!analysed.isEmpty());
        QCOMPARE(analysed.front().front().toInt(), 0);
        CPositionJudgement judgement;
        QTRY_VERIFY(runner.GetAnalysis()->GetPosition(0, judgement));
        runner.Stop();
        QVERIFY(!runner.GetAnalysis());
        // The threads are done; the system may take a moment to let them go.
        QTRY_COMPARE(CountThreadsAtNice(CAnalysisRunner::LOWEST_NICE), nBefore);
    }
};

QTEST_GUILESS_MAIN(AnalysisRunnerTest)
#include "analysisrunner_test.moc"
