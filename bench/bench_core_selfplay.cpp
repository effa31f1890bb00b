// Whole games between computer players, played by the engine and by the plain reference of the
// rules (tests/engine/reference.cpp): the same seed gives the same games, so the two times compare
// the engine's speed with that of the rules written loop for loop.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "engine/game.h"
#include "tests/engine/reference.h"

namespace {

// The engine's own choice, as the game makes it for a computer seat.
int EngineTurn(CGame& game, EStyle eStyle, CMove& move)
{
    return game.ComputerTurn(game.GetCurrentPlayer(), eStyle, move);
}

// The reference's choice: every turn listed and scored afresh, then played on the game.
int ReferenceTurn(CGame& game, EStyle eStyle, CMove& move)
{
    const int nPlayer = game.GetCurrentPlayer();
    const CReference reference(game.GetState());
    const std::vector<CMove> turns = reference.GenerateMoves(nPlayer, true);
    std::vector<double> scores;
    if (eStyle != EStyle::Random)
        for (const CMove& turn : turns)
            scores.push_back(reference.Evaluate(turn, eStyle));
    CReference::ChooseMove(eStyle, turns, scores, move);
    return game.PlayChosenTurn(nPlayer, move);
}

// GAMES games in a row from seed 1 with every seat in one style, as
// `kelda-cli selfplay --seed 1 --games GAMES --red S --green S --blue S` plays them.
template <int (*Turn)(CGame&, EStyle, CMove&), int GAMES> void BM_SelfPlay(benchmark::State& bench)
{
    const EStyle eStyle = StyleOf(static_cast<int>(bench.range(0)));
    CGame game;
    long long nTurns = 0;
    for (auto _ : bench) {
        // The reference draws from the C library's generator, the engine from the game's.
        game.GetRandom().Seed(1);
        std::srand(1);
        for (int i = 0; i < GAMES; ++i) {
            game.NewGame();
            CMove move;
            while (Turn(game, eStyle, move) == PLAYER_NONE) {
            }
            nTurns += game.GetNumMoves();
        }
    }
    bench.counters["turns"] =
        benchmark::Counter(static_cast<double>(nTurns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SelfPlay<EngineTurn, 100>)
    ->Name("BM_SelfPlay100")
    ->ArgName("style")
    ->Arg(StyleNumber(EStyle::Random))
    ->Arg(StyleNumber(EStyle::Stupid))
    ->Arg(StyleNumber(EStyle::Smart))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelfPlay<ReferenceTurn, 100>)
    ->Name("BM_ReferenceSelfPlay100")
    ->ArgName("style")
    ->Arg(StyleNumber(EStyle::Random))
    ->Arg(StyleNumber(EStyle::Stupid))
    ->Arg(StyleNumber(EStyle::Smart))
    ->Unit(benchmark::kMillisecond);
// The same over 1,000 games, where the start of a kelda-cli process weighs less; the reference
// takes some seconds a run.
BENCHMARK(BM_SelfPlay<ReferenceTurn, 1000>)
    ->Name("BM_ReferenceSelfPlay1000")
    ->ArgName("style")
    ->Arg(StyleNumber(EStyle::Stupid))
    ->Arg(StyleNumber(EStyle::Smart))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
