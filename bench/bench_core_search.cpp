// Speed of the Expert's search: playouts per second on one thread and on every core, one choice
// with the default budget, and how soon a search ends when asked to stop.
#include <benchmark/benchmark.h>

#include <atomic>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "benchpositions.h"
#include "search/expert.h"
#include "search/playout.h"
#include "search/searchrandom.h"

namespace {

// Playouts from the starting position against opponents who play at random; with ->Threads(n)
// every thread plays its own.
void BM_Playouts(benchmark::State& bench)
{
    static const CState start = GetPosition(POSITION_START);
    CSearchRandom random(static_cast<std::uint64_t>(bench.thread_index()) + 1);
    COpponentModel model;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        model.Set(p, COpponentModel::RANDOM);
    CPlayout playout(model, start.GetCurrentPlayer());
    for (auto _ : bench)
        benchmark::DoNotOptimize(playout.Run(start, random));
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_Playouts)->Threads(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Playouts)
    ->Threads(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// One choice with the default budget (800 playouts), on one thread or on every core.
void BM_ExpertChoice(benchmark::State& bench)
{
    const CState state = GetPosition(static_cast<int>(bench.range(0)));
    CSearchBudget budget;
    budget.m_nThreads = static_cast<int>(bench.range(1));
    CExpertSearch search(budget, 1);
    long long nPlayouts = 0;
    for (auto _ : bench) {
        CMove move;
        search.Choose(state, move);
        nPlayouts += search.GetPlayouts();
    }
    bench.counters["playouts"] =
        benchmark::Counter(static_cast<double>(nPlayouts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ExpertChoice)
    ->ArgNames({"midgame", "threads"})
    ->ArgsProduct({{POSITION_START, POSITION_MIDGAME},
                   {1, static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Runs the timed search on the position for every iteration and counts its playouts a second: by
// the clock on the wall ("playouts"), and per second of the process's CPU time over all threads
// ("cpu_playouts"), which the other work of a shared machine changes far less; the ratio of the
// latter between T threads and one is the share of the threads' time that still goes into
// playouts rather than waiting for one another.
void CountSearchRate(benchmark::State& bench, CExpertSearch& search, const CState& state)
{
    long long nPlayouts = 0;
    double dCpuSeconds = 0.0;
    for (auto _ : bench) {
        CMove move;
        const std::clock_t began = std::clock();
        search.Choose(state, move);
        dCpuSeconds += static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC;
        nPlayouts += search.GetPlayouts();
    }
    bench.counters["playouts"] =
        benchmark::Counter(static_cast<double>(nPlayouts), benchmark::Counter::kIsRate);
    bench.counters["cpu_playouts"] = static_cast<double>(nPlayouts) / std::max(dCpuSeconds, 1e-9);
}

// A search given 300 ms on the number of threads of the benchmark's argument.
CSearchBudget TimedBudget(int nThreads)
{
    CSearchBudget budget;
    budget.m_nPlayouts = 0;
    budget.m_nTimeMs = 300;
    budget.m_nThreads = nThreads;
    return budget;
}

// Playouts a second of one search from the starting position on 1 to 16 threads.
void BM_SearchRate(benchmark::State& bench)
{
    static const CState start = GetPosition(POSITION_START);
    CExpertSearch search(TimedBudget(static_cast<int>(bench.range(0))), 1);
    CountSearchRate(bench, search, start);
}
BENCHMARK(BM_SearchRate)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same in each phase of a game: the start, the busy mid-game position and late in a game, the
// other players learnt from the game's turns as the desktop's Expert seat and `moves --choose`
// learn them; 1 to 14 threads.
void BM_SearchRatePhase(benchmark::State& bench)
{
    static const CGame games[] = {GetGame(POSITION_START), GetGame(POSITION_MIDGAME),
                                  GetGame(POSITION_LATE)};
    const CGame& game = games[bench.range(0)];
    CExpertSearch search(TimedBudget(static_cast<int>(bench.range(1))), 1);
    search.Learn(game.GetHistory());
    CountSearchRate(bench, search, game.GetState());
}
BENCHMARK(BM_SearchRatePhase)
    ->ArgNames({"phase", "threads"})
    ->ArgsProduct({{POSITION_START, POSITION_MIDGAME, POSITION_LATE}, {1, 2, 4, 8, 14}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// From the stop request to the search's return, for a search on every core with no limit of its own.
void BM_StopLatency(benchmark::State& bench)
{
    const CState state = GetPosition(POSITION_MIDGAME);
    CSearchBudget budget;
    budget.m_nPlayouts = 0;
    budget.m_nTimeMs = 60000;
    budget.m_nThreads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    CExpertSearch search(budget, 1);
    for (auto _ : bench) {
        std::atomic<bool> bStop = false;
        std::chrono::steady_clock::time_point stopped;
        std::thread thread([&] {
            CMove move;
            search.Choose(state, move, &bStop);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stopped = std::chrono::steady_clock::now();
        bStop = true;
        thread.join();
        bench.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - stopped).count());
    }
}
BENCHMARK(BM_StopLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
