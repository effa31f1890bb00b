// The move list with histories of 100 to 1,000,000 turns, on screens of device pixel ratio 1 and
// 2: opening a saved game until the list shows its end, the repaint after one more turn, as the
// board view asks for it in play, and a scroll by one row.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <climits>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "document/keldadoc.h"
#include "engine/archive.h"
#include "engine/game.h"
#include "document/settings.h"
#include "movelist/moveview.h"
#include "tests/boardview/virtualscreens.h"
#include "play/gamecontroller.h"

namespace {

// A saved game of nTurns turns: the turns of one seeded computer game over and over, and that
// game's position. Each turn is sound on its own, which is all the loader asks of a history.
std::string SaveHistory(const QTemporaryDir& dir, int nTurns)
{
    CSeats seats;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        seats.SetStyle(p, EStyle::Random);
    CGame game;
    game.GetRandom().Seed(5);
    for (int i = 0; i < 30 && game.GetState().GetWinner() == 0; ++i) {
        CMove move;
        game.ComputerTurn(game.GetCurrentPlayer(), EStyle::Random, move);
    }
    CArchive ar;
    CSettings(seats).Serialize(ar);
    ar.Write(nTurns);
    for (int i = 0; i < nTurns; ++i) {
        CMove move = game.GetHistory()[static_cast<std::size_t>(i % game.GetNumMoves())];
        move.Serialize(ar);
    }
    CState state = game.GetState();
    state.Serialize(ar, MAX_WIDTH);

    const QString path = dir.filePath(QStringLiteral("history%1.kld").arg(nTurns));
    QFile file(path);
    const auto& bytes = ar.Buffer();
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        return {};
    return path.toStdString();
}

// A list pane of the program's width beside a board of 1280 x 800. The arguments are the length
// of the history and the screen's device pixel ratio.
struct CListFixture
{
    QTemporaryDir dir;
    CKeldaDoc doc;
    CGameController controller{&doc};
    CMoveView view{&controller};
    std::string path;

    explicit CListFixture(const benchmark::State& state)
        : path(SaveHistory(dir, static_cast<int>(state.range(0))))
    {
        QScreen* pScreen = ScreenOfRatio(static_cast<double>(state.range(1)));
        view.setScreen(pScreen);
        view.move(pScreen->geometry().topLeft());
        view.resize(180, 740);
        view.show();
        QCoreApplication::processEvents();
    }

    bool Open()
    {
        if (!doc.OnOpenDocument(path))
            return false;
        view.OnInitialUpdate();
        view.ScrollToEnd();
        view.viewport()->repaint();
        return true;
    }
};

void BM_OpenHistory(benchmark::State& state)
{
    CListFixture fixture(state);
    for (auto _ : state)
        if (!fixture.Open())
            state.SkipWithError("the history does not load");
}

// The game in the document and one with a turn more change places on every step, so that each
// step shows the list one turn longer or shorter than the step before.
void BM_TurnRepaint(benchmark::State& state)
{
    CListFixture fixture(state);
    if (!fixture.Open()) {
        state.SkipWithError("the history does not load");
        return;
    }
    CGame& shown = *fixture.doc.GetGame();
    CGame other = shown;
    CMove move;
    other.ComputerTurn(other.GetCurrentPlayer(), EStyle::Random, move);
    if (other.GetNumMoves() != shown.GetNumMoves() + 1) {
        state.SkipWithError("the history's position has no turn to play");
        return;
    }
    CMoveView& view = fixture.view;
    for (auto _ : state) {
        std::swap(shown, other);
        view.InvalidateAll();
        view.DrawPieceCounts(nullptr, &shown.GetState());
        view.ScrollToEnd();
        view.viewport()->repaint();
    }
}

// The wheel's step of one row down and back up again in the middle of the history, each step
// shown: the lines still in sight move, and the row that comes into sight is drawn.
void BM_ScrollByRow(benchmark::State& state)
{
    CListFixture fixture(state);
    if (!fixture.Open()) {
        state.SkipWithError("the history does not load");
        return;
    }
    QScrollBar* pBar = fixture.view.verticalScrollBar();
    const int nMiddle = pBar->maximum() / 2;
    int nStep = 0;
    for (auto _ : state) {
        pBar->setValue(nMiddle + CMoveView::ROW_HEIGHT * (nStep++ % 2));
        fixture.view.viewport()->repaint();
    }
}

void HistoryLengths(benchmark::internal::Benchmark* pBenchmark)
{
    pBenchmark->ArgNames({"turns", "ratio"})->ArgsProduct({{100, 10'000, 1'000'000}, {1, 2}});
    pBenchmark->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_OpenHistory)->Apply(HistoryLengths);
BENCHMARK(BM_TurnRepaint)->Apply(HistoryLengths);
BENCHMARK(BM_ScrollByRow)->Apply(HistoryLengths);
