// Board view drawing at three screen sizes, and at the largest of them once more as a pane of half
// the size on a screen of device pixel ratio 2: a full redraw of the position shown and of one
// that differs from it, one drag step, and the rebuild of every image after a resize, alone and
// with the paint that follows it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "boardview/keldaview.h"
#include "document/keldadoc.h"
#include "engine/game.h"
#include "tests/boardview/virtualscreens.h"
#include "play/gamecontroller.h"

namespace {

// A shown, painted view over a new game, a child pane of a window as in the program's splitter.
// The arguments are the pane's logical width and height and the screen's device pixel ratio.
struct CBenchFixture
{
    CKeldaDoc doc;
    CGameController controller{&doc};
    QWidget window;
    CKeldaView& view = *new CKeldaView(&controller, &window);

    explicit CBenchFixture(const benchmark::State& state)
    {
        const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        QScreen* pScreen = ScreenOfRatio(static_cast<double>(state.range(2)));
        window.setScreen(pScreen);
        window.move(pScreen->geometry().topLeft());
        window.resize(size);
        view.resize(size);
        view.OnInitialUpdate();
        window.show();
        QCoreApplication::processEvents();
    }
};

void BM_Redraw(benchmark::State& state)
{
    CBenchFixture fixture(state);
    const CState& position = fixture.doc.GetGame()->GetState();
    for (auto _ : state)
        fixture.view.Redraw(&position, nullptr);
}

// A full redraw of a position other than the one shown: the starting position and the position
// six turns later in turn, so that each frame moves, takes and drops pieces.
void BM_RedrawTurns(benchmark::State& state)
{
    CBenchFixture fixture(state);
    CState positions[2];
    positions[0].SetUp();
    positions[1] = positions[0];
    for (int i = 0; i < 6; ++i) {
        CState& position = positions[1];
        position.GenerateMoves(position.GetCurrentPlayer(), true);
        CMove move = position.GetMoves().front();
        position.Apply(move, true, true);
    }
    int nStep = 0;
    for (auto _ : state)
        fixture.view.Redraw(&positions[nStep++ % 2], nullptr);
}

// Red's piece on (2, 4) dragged to and fro over three cells; after the first pass the covered
// area spans all of them, as in a drag that has wandered a little.
void BM_DragPieceTo(benchmark::State& state)
{
    CBenchFixture fixture(state);
    CKeldaView& view = fixture.view;
    const QPoint ptStart = view.GetLayout().CellToPoint(CCoord(2, 4));
    const int r = view.GetLayout().m_nPieceRadius;
    const int nSpan = static_cast<int>(3 * view.GetLayout().m_dCellSize);
    view.SetDragStart(CCoord(2, 4), QRect(ptStart - QPoint(r, r), QSize(2 * r, 2 * r)));
    int nStep = 0;
    for (auto _ : state) {
        const int nOffset = nStep++ % 64;
        view.DragPieceTo(ptStart.x() + nSpan * (nOffset < 32 ? nOffset : 64 - nOffset) / 32,
                         ptStart.y() + nOffset % 7);
    }
}

// A resize of the pane, which rebuilds every image. The height alternates by 30 pixels, enough to
// change the piece radius each time, so the piece images are rendered anew on every step.
void BM_RebuildBoardImage(benchmark::State& state)
{
    CBenchFixture fixture(state);
    const QSize size = fixture.view.size();
    int nStep = 0;
    for (auto _ : state)
        fixture.view.resize(size - QSize(0, 30 * (nStep++ % 2)));
}

// The same resize with the repaint the pane then gets, which composes its first frame.
void BM_RebuildAndPaint(benchmark::State& state)
{
    CBenchFixture fixture(state);
    const QSize size = fixture.view.size();
    int nStep = 0;
    for (auto _ : state) {
        fixture.view.resize(size - QSize(0, 30 * (nStep++ % 2)));
        fixture.view.repaint();
    }
}

// Logical width, height, device pixel ratio; the last has as many device pixels as the one before.
void ScreenSizes(benchmark::internal::Benchmark* pBenchmark)
{
    pBenchmark->ArgNames({"width", "height", "ratio"})
        ->Args({1280, 800, 1})
        ->Args({1920, 1080, 1})
        ->Args({3840, 2160, 1})
        ->Args({1920, 1080, 2})
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_Redraw)->Apply(ScreenSizes);
BENCHMARK(BM_RedrawTurns)->Apply(ScreenSizes);
BENCHMARK(BM_DragPieceTo)->Apply(ScreenSizes);
BENCHMARK(BM_RebuildBoardImage)->Apply(ScreenSizes);
BENCHMARK(BM_RebuildAndPaint)->Apply(ScreenSizes);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const QTemporaryDir dir;
    if (!UseVirtualScreens(dir))
        return 1;
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
