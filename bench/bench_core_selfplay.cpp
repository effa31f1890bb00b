// Whole games between computer players, played by the engine and by the plain reference of the
// rules (tests/engine/reference.cpp): the same seed gives the same games, so the two times compare
// the engine's speed with that of the rules written loop for loop.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "engine/game.h"
#include "engine/settings.h"
#include "tests/engine/reference.h"

namespace {

// The engine's own choice, as the game makes it for a computer seat.
int EngineTurn(CGame& game, CMove& move)
{
    return game.ComputerTurn(game.GetCurrentPlayer(), move);
}

// The reference's choice: every turn listed and scored afresh, then played on the game.
int ReferenceTurn(CGame& game, CMove& move)
{
    const int nPlayer = game.GetCurrentPlayer();
    const CReference reference(game.GetState());
    const std::vector<CMove> turns = reference.GenerateMoves(nPlayer, true);
    std::vector<double> scores;
    if (g_Settings.GetStyle(nPlayer) != STYLE_RANDOM)
        for (const CMove& turn : turns)
            scores.push_back(reference.Evaluate(turn));
    CReference::ChooseMove(nPlayer, turns, scores, move);
    return game.PlayChosenTurn(nPlayer, move);
}

// 100 games in a row from seed 1 with every seat in one style, as
// `kelda-cli selfplay --seed 1 --games 100 --red S --green S --blue S` plays them.
template <int (*Turn)(CGame&, CMove&)> void BM_SelfPlay100(benchmark::State& bench)
{
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        g_Settings.SetStyle(p, static_cast<int>(bench.range(0)));
    CGame game;
    long long nTurns = 0;
    for (auto _ : bench) {
        std::srand(1);
        for (int i = 0; i < 100; ++i) {
            game.NewGame();
            CMove move;
            while (Turn(game, move) == PLAYER_NONE) {
            }
            nTurns += game.GetNumMoves();
        }
    }
    bench.counters["turns"] =
        benchmark::Counter(static_cast<double>(nTurns), benchmark::Counter::kAvgIterations);
    g_Settings = CSettings();
}
BENCHMARK(BM_SelfPlay100<EngineTurn>)
    ->Name("BM_SelfPlay100")
    ->ArgName("style")
    ->Arg(STYLE_RANDOM)
    ->Arg(STYLE_SMART)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelfPlay100<ReferenceTurn>)
    ->Name("BM_ReferenceSelfPlay100")
    ->ArgName("style")
    ->Arg(STYLE_RANDOM)
    ->Arg(STYLE_SMART)
    ->Unit(benchmark::kMillisecond);

}  // namespace
