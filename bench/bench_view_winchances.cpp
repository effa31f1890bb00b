// The Win Chances pane with games of 1,000 to 1,000,000 turns: what the interface thread does for
// each analysed position that comes in (the analysis itself runs on its own threads meanwhile),
// and a repaint of the pane. Neither grows with the length of the game.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "document/keldadoc.h"
#include "longgame.h"
#include "movelist/analysisrunner.h"
#include "movelist/winchancepane.h"
#include "play/gamecontroller.h"

namespace {

struct CPaneFixture
{
    CKeldaDoc doc;
    CGameController controller{&doc};
    CWinChancePane pane{&controller};

    // Shows the pane and waits until the analysis has judged the first turns, for up to a minute.
    explicit CPaneFixture(const benchmark::State& state)
    {
        PlayLongGame(*doc.GetGame(), static_cast<int>(state.range(0)));
        emit controller.TurnsChanged();
        pane.resize(480, 150);
        pane.show();
        QElapsedTimer timer;
        timer.start();
        while (pane.CountAnalysedTurns() < ANALYSED && timer.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    static constexpr int ANALYSED = 40;
};

// The results of analysed positions, as the runner hands them to the pane: each is read with
// the turns into it and out of it, and the count of analysed turns.
void BM_WinChanceResult(benchmark::State& state)
{
    CPaneFixture fixture(state);
    if (fixture.pane.CountAnalysedTurns() < CPaneFixture::ANALYSED) {
        state.SkipWithError("the analysis did not get far enough");
        return;
    }
    CAnalysisRunner* pRunner = fixture.pane.findChild<CAnalysisRunner*>();
    int nPosition = 0;
    for (auto _ : state) {
        emit pRunner->PositionAnalysed(nPosition);
        nPosition = (nPosition + 7) % CPaneFixture::ANALYSED;
    }
}

void BM_WinChanceRepaint(benchmark::State& state)
{
    CPaneFixture fixture(state);
    for (auto _ : state)
        fixture.pane.repaint();
}

void GameLengths(benchmark::internal::Benchmark* pBench)
{
    pBench->ArgName("turns")->Arg(1000)->Arg(100000)->Arg(1000000);
}

BENCHMARK(BM_WinChanceResult)->Apply(GameLengths)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WinChanceRepaint)->Apply(GameLengths)->Unit(benchmark::kMicrosecond);

}  // namespace
