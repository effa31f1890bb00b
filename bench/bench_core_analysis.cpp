// Speed of the analysis of a game: the first 20 turns of a recorded all-Smart game, at the
// default budget (800 playouts a search, one thread each), on one worker and on every core.
#include <benchmark/benchmark.h>

#include <string>
#include <thread>
#include <vector>

#include "document/keldadoc.h"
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

}  // namespace
