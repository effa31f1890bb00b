// The canvas against a plain picture given the same drawing: stamps left in place, the board put
// back late and only where needed, and the area two canvases may differ in.
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include "boardview/canvas.h"

namespace {

constexpr int RADIUS = 9;
constexpr int SIZE = 2 * RADIUS + 1;

// A disc as the piece images have it, and a picture of each colour over it (black around).
CStampShape Disc()
{
    auto pSpans = std::make_shared<std::vector<CSpan>>();
    for (int y = 0; y < SIZE; ++y) {
        const int dy = y - RADIUS;
        int nHalf = 0;
        while ((nHalf + 1) * (nHalf + 1) + dy * dy <= RADIUS * RADIUS)
            ++nHalf;
        pSpans->push_back({y, RADIUS - nHalf, RADIUS + nHalf});
    }
    return pSpans;
}

// Random drawing on a canvas and on a plain picture alike. Stamps go on places of a grid whose
// neighbours' squares overlap, as pieces on the board's cells do, or anywhere.
struct CCanvasPair
{
    const QImage& board;
    QRandomGenerator& random;
    const CStampShape disc = Disc();
    QImage balls[2];
    QImage patch;  // a patch of the board with a mark on it
    QRect rcPatch{40, 40, 20, 14};
    CCanvas canvas;
    QImage plain;

    CCanvasPair(const QImage& boardImage, QRandomGenerator& gen) : board(boardImage), random(gen)
    {
        for (int i = 0; i < 2; ++i) {
            balls[i] = QImage(SIZE, SIZE, QImage::Format_RGB32);
            balls[i].fill(Qt::black);
            for (const CSpan& span : *disc)
                for (int x = span.nLeft; x <= span.nRight; ++x)
                    balls[i].setPixel(x, span.nRow, qRgb(200 * i, 100 + x * 5, span.nRow * 9));
        }
        patch = board.copy(rcPatch);
        QPainter(&patch).fillRect(QRect(3, 3, 9, 5), QColor(10, 20, 30));
        canvas.Create(board.size());
        plain = QImage(board.size(), QImage::Format_RGB32);
        canvas.RestoreBoard(board);
        plain = board.copy();
    }

    QPoint Place()
    {
        if (random.bounded(4) == 0)
            return QPoint(random.bounded(-10, board.width() + 10),
                          random.bounded(-10, board.height() + 10));
        // Neighbours 18 apart across and 16 down, half a step aside: squares of 19 overlap.
        const int row = random.bounded(7), col = random.bounded(9);
        return QPoint(8 + col * 18 + (row % 2) * 9, 8 + row * 16);
    }

    void DrawBall(const QPoint& ptCentre, int nBall)
    {
        const QRect rc(ptCentre - QPoint(RADIUS, RADIUS), QSize(SIZE, SIZE));
        auto paint = [&](QImage& image) {
            for (const CSpan& span : *disc)
                for (int x = span.nLeft; x <= span.nRight; ++x) {
                    const QPoint pt = rc.topLeft() + QPoint(x, span.nRow);
                    if (image.rect().contains(pt))
                        image.setPixel(pt, balls[nBall].pixel(x, span.nRow));
                }
        };
        canvas.DrawStamp(rc, balls[nBall].cacheKey(), disc, paint);
        paint(plain);
    }

    void DrawPatch()
    {
        // As the labels do: the patch where the frame shows the board, drawn over otherwise.
        auto mark = [&](QImage& image) {
            QPainter(&image).fillRect(QRect(rcPatch.topLeft() + QPoint(3, 3), QSize(9, 5)),
                                      QColor(10, 20, 30));
        };
        if (canvas.ShowsBoard(rcPatch))
            canvas.DrawStamp(rcPatch, patch.cacheKey(), nullptr, [&](QImage& image) {
                QPainter(&image).drawImage(rcPatch.topLeft(), patch);
            });
        else
            mark(canvas.Draw(rcPatch));
        mark(plain);
    }

    void DrawBlock()
    {
        const QRect rc(Place(), QSize(random.bounded(1, 30), random.bounded(1, 30)));
        const QColor colour(random.bounded(256), random.bounded(256), random.bounded(256));
        QPainter(&canvas.Draw(rc)).fillRect(rc, colour);
        QPainter(&plain).fillRect(rc, colour);
    }

    void RestoreBlock()
    {
        const QRect rc(Place(), QSize(random.bounded(1, 40), random.bounded(1, 40)));
        canvas.RestoreBoard(board, rc);
        QPainter(&plain).drawImage(rc.topLeft(), board, rc);
    }

    // A frame from the board up, with a few stamps on the same places as before.
    void Frame(const std::vector<std::pair<QPoint, int>>& pieces)
    {
        canvas.RestoreBoard(board);
        plain = board.copy();
        for (const auto& [pt, nBall] : pieces)
            DrawBall(pt, nBall);
        if (random.bounded(2))
            DrawPatch();
        for (int n = random.bounded(4); n > 0; --n) {
            switch (random.bounded(3)) {
            case 0:
                DrawBall(Place(), random.bounded(2));
                break;
            case 1:
                DrawBlock();
                break;
            default:
                RestoreBlock();
                break;
            }
        }
    }
};

// Every pixel where the pictures differ lies in the region.
bool Covers(const QRegion& rgn, const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && !rgn.contains(QPoint(x, y)))
                return false;
    return true;
}

}  // namespace

class CCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void FramesMatchPlainDrawing();
};

void CCanvasTest::FramesMatchPlainDrawing()
{
    QImage board(170, 120, QImage::Format_RGB32);
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x)
            board.setPixel(x, y, qRgb(x, y, (x * y) % 256));
    QRandomGenerator random(20);
    CCanvasPair work(board, random), window(board, random);
    // A position of pieces that changes by a few each frame, drawn in the work canvas, then
    // shown by trading it with the window's, or copied over it in part as a drag does.
    std::vector<std::pair<QPoint, int>> pieces;
    for (int i = 0; i < 20; ++i)
        pieces.emplace_back(work.Place(), random.bounded(2));
    for (int nFrame = 0; nFrame < 400; ++nFrame) {
        for (int n = random.bounded(3); n > 0; --n)
            pieces[random.bounded(static_cast<int>(pieces.size()))] = {work.Place(),
                                                                       random.bounded(2)};
        work.Frame(pieces);
        const QString strFrame = QStringLiteral("frame %1").arg(nFrame);
        QVERIFY2(work.canvas.GetImage() == work.plain, qPrintable(strFrame));
        QVERIFY2(Covers(work.canvas.DifferenceFrom(window.canvas), work.plain, window.plain),
                 qPrintable(strFrame));
        if (random.bounded(4) == 0) {
            const QRect rc(work.Place(), QSize(random.bounded(1, 60), random.bounded(1, 60)));
            window.canvas.CopyFrom(work.canvas, rc);
            QPainter(&window.plain).drawImage(rc.topLeft(), work.plain, rc);
            QVERIFY2(window.canvas.GetImage() == window.plain, qPrintable(strFrame));
        } else {
            work.canvas.swap(window.canvas);
            std::swap(work.plain, window.plain);
        }
    }
}

QTEST_MAIN(CCanvasTest)
#include "canvas_test.moc"
