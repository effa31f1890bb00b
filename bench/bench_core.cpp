// Speed of the rules engine: move generation and the computer players' choice.
#include <benchmark/benchmark.h>

#include <vector>

#include "benchpositions.h"
#include "engine/random.h"
#include "engine/scorer.h"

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
    const EStyle eStyle = StyleOf(static_cast<int>(bench.range(1)));
    CRandom random(1);
    CMove move;
    for (auto _ : bench)
        benchmark::DoNotOptimize(state.ChooseMove(nPlayer, eStyle, random, move));
}
BENCHMARK(BM_ChooseMove)
    ->ArgNames({"midgame", "style"})
    ->ArgsProduct({{POSITION_START, POSITION_MIDGAME},
                   {StyleNumber(EStyle::Random), StyleNumber(EStyle::Stupid),
                    StyleNumber(EStyle::Smart)}})
    ->Unit(benchmark::kMicrosecond);

// One turn of each slide scored, each slide afresh: what preparing a slide for scoring costs, as
// a search pays it when it scores only a few turns of a position.
void BM_ScoreOneTurnPerSlide(benchmark::State& bench)
{
    CState state = GetPosition(static_cast<int>(bench.range(0)));
    state.GenerateMoves(state.GetCurrentPlayer(), true);
    std::vector<CMove> firsts;
    for (const CMove& move : state.GetMoves())
        if (firsts.empty() || !(move == firsts.back()))
            firsts.push_back(move);
    for (auto _ : bench) {
        CTurnScorer scorer(state, CTurnScorer::SMART);
        for (const CMove& move : firsts)
            benchmark::DoNotOptimize(scorer.Score(move));
    }
    bench.counters["slides"] = static_cast<double>(firsts.size());
}
BENCHMARK(BM_ScoreOneTurnPerSlide)
    ->ArgName("midgame")
    ->Arg(POSITION_START)
    ->Arg(POSITION_MIDGAME)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
