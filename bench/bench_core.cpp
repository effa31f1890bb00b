// Speed of the rules engine: move generation, the computer players' choice, whole games.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "benchpositions.h"

namespace {

void BM_GenerateMoves(benchmark::State& bench)
{
    CState state = GetPosition(static_cast<int>(bench.range(0)));
    const bool bDrops = bench.range(1) != 0;
    int nTurns = 0;
    for (auto _ : bench)
        benchmark::DoNotOptimize(nTurns = state.GenerateMoves(state.GetCurrentPlayer(), bDrops));
    bench.counters["turns"] = nTurns;
}
BENCHMARK(BM_GenerateMoves)
    ->ArgNames({"midgame", "drops"})
    ->Args({POSITION_START, 0})
    ->Args({POSITION_START, 1})
    ->Args({POSITION_MIDGAME, 0})
    ->Args({POSITION_MIDGAME, 1});

void BM_ChooseMove(benchmark::State& bench)
{
    CState state = GetPosition(static_cast<int>(bench.range(0)));
    const int nPlayer = state.GetCurrentPlayer();
    g_Settings.SetStyle(nPlayer, static_cast<int>(bench.range(1)));
    std::srand(1);
    CMove move;
    for (auto _ : bench)
        benchmark::DoNotOptimize(state.ChooseMove(nPlayer, move));
    g_Settings = CSettings();
}
BENCHMARK(BM_ChooseMove)
    ->ArgNames({"midgame", "style"})
    ->ArgsProduct({{POSITION_START, POSITION_MIDGAME}, {STYLE_RANDOM, STYLE_STUPID, STYLE_SMART}})
    ->Unit(benchmark::kMicrosecond);

// 100 Smart-against-Smart-against-Smart games in a row from one seed, as
// `kelda-cli selfplay --seed 1 --red smart --green smart --blue smart --games 100` plays them.
void BM_SmartSelfPlay100(benchmark::State& bench)
{
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        g_Settings.SetStyle(p, STYLE_SMART);
    CGame game;
    long long nTurns = 0;
    for (auto _ : bench) {
        std::srand(1);
        for (int i = 0; i < 100; ++i) {
            game.NewGame();
            CMove move;
            while (game.ComputerTurn(game.GetCurrentPlayer(), move) == PLAYER_NONE) {
            }
            nTurns += game.GetNumMoves();
        }
    }
    bench.counters["turns"] =
        benchmark::Counter(static_cast<double>(nTurns), benchmark::Counter::kAvgIterations);
    g_Settings = CSettings();
}
BENCHMARK(BM_SmartSelfPlay100)->Unit(benchmark::kMillisecond);

}  // namespace
