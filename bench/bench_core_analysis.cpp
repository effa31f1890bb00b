// Speed of the analysis of a game: the first 20 turns of a recorded all-Smart game, at the
// default budget (800 playouts a search, one thread each), on one worker and on every core; and
// games of 1,000 to 1,000,000 turns at one playout a search, where the time and the memory per
// turn stay the same however long the game.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>
#include <thread>
#include <vector>

#include "document/keldadoc.h"
#include "longgame.h"
#include "search/gameanalysis.h"

namespace {

constexpr int TURNS = 20;

CGame TwentyTurns()
{
    CKeldaDoc doc;
    if (!doc.OnOpenDocument(std::string(KELDA_TEST_DATA) + "/smart.kld"))
        std::abort();
    const CGame& whole = *doc.GetGame();
    CGame game;
    for (int i = 0; i < TURNS; ++i) {
        CMove move = whole.GetMove(i);
        game.PlayTurn(move);
    }
    return game;
}

void BM_AnalyseGame(benchmark::State& bench)
{
    static const CGame game = TwentyTurns();
    const int nWorkers = static_cast<int>(bench.range(0));
    for (auto _ : bench) {
        CGameAnalysis analysis(CSearchBudget(), 1);
        analysis.Follow(game);
        std::vector<std::thread> workers;
        for (int w = 0; w < nWorkers; ++w)
            workers.emplace_back([&analysis] {
                while (analysis.Work(false)) {
                }
            });
        for (std::thread& worker : workers)
            worker.join();
        benchmark::DoNotOptimize(analysis.CountAnalysedTurns());
    }
}
BENCHMARK(BM_AnalyseGame)
    ->ArgName("workers")
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The bytes allocated and not freed, large blocks included.
std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The whole analysis of a long game on one worker, Follow included; "per turn" is the time it
// took a turn, and "bytes per turn" what the analysis holds at its end.
void BM_AnalyseLongGame(benchmark::State& bench)
{
    const int nTurns = static_cast<int>(bench.range(0));
    CGame game;
    PlayLongGame(game, nTurns);
    CSearchBudget budget;
    budget.m_nPlayouts = 1;
    double dBytes = 0.0;
    for (auto _ : bench) {
        const std::size_t nBefore = HeapInUse();
        CGameAnalysis analysis(budget, 1);
        analysis.Follow(game);
        while (analysis.Work(false)) {
        }
        dBytes = static_cast<double>(HeapInUse() - nBefore);
        if (analysis.CountAnalysedTurns() != nTurns)
            bench.SkipWithError("not every turn was analysed");
    }
    bench.counters["per turn"] = benchmark::Counter(
        nTurns, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    bench.counters["bytes per turn"] = dBytes / nTurns;
}
BENCHMARK(BM_AnalyseLongGame)
    ->ArgName("turns")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
