// Speed of looking back: checking a loaded game's turns once, and finding the position after a
// turn, which replays the history from the start on every step of a review.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "document/keldadoc.h"
#include "engine/game.h"
#include "engine/timeline.h"

namespace {

// The longest recorded game of tests/data, 120 turns.
const CGame& LongGame(CKeldaDoc& doc)
{
    if (!doc.OnOpenDocument(std::string(KELDA_TEST_DATA) + "/long.kld"))
        std::abort();
    return *doc.GetGame();
}

void BM_TimelineReset(benchmark::State& bench)
{
    CKeldaDoc doc;
    const CGame& game = LongGame(doc);
    CTimeline timeline;
    for (auto _ : bench) {
        timeline.Reset(game);
        benchmark::DoNotOptimize(timeline.GetFirstTurn());
    }
    bench.counters["turns"] = game.GetNumMoves();
}
BENCHMARK(BM_TimelineReset)->Unit(benchmark::kMicrosecond);

void BM_PositionAfterLastTurn(benchmark::State& bench)
{
    CKeldaDoc doc;
    const CGame& game = LongGame(doc);
    CTimeline timeline;
    timeline.Reset(game);
    for (auto _ : bench)
        benchmark::DoNotOptimize(timeline.PositionAfter(game, game.GetNumMoves()));
    bench.counters["turns"] = game.GetNumMoves();
}
BENCHMARK(BM_PositionAfterLastTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
