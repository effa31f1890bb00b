// The board view on screens of device pixel ratio 2 and 1.5, beside one of ratio 1: the same
// board drawn at the screen's resolution, each device pixel shown as it was drawn, one-pixel tile
// edges that stay one pixel, mouse play on the finer grid, and toolbar images for such screens.
#include <QTest>

#include "shell/commandids.h"
#include "shell/toolbarimages.h"
#include "testview.h"
#include "virtualscreens.h"
#include "play/gamecontroller.h"

namespace {

constexpr QRgb BLACK = qRgb(0, 0, 0);

// A shown board view of the given logical size on the screen of the given ratio, painted once.
struct CViewOnScreen
{
    CKeldaDoc doc;
    CGameController controller{&doc};
    CTestView view{&controller};

    CViewOnScreen(const QSize& size, double dRatio)
    {
        QVERIFY(ShowOnScreen(view, size, dRatio));
        QCoreApplication::processEvents();
        QCOMPARE(view.devicePixelRatioF(), dRatio);
    }

    // The pane as painted: at the screen's ratio, in device pixels.
    QImage Painted()
    {
        QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        return image;
    }
};

// The lengths of the runs of black pixels along row y.
std::vector<int> BlackRuns(const QImage& image, int y)
{
    std::vector<int> runs;
    int nRun = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == BLACK) {
            ++nRun;
            continue;
        }
        if (nRun)
            runs.push_back(nRun);
        nRun = 0;
    }
    return runs;
}

// True when every 2 x 2 block of the image, from the top-left, is of one colour: a picture
// enlarged by pixel doubling.
bool IsPixelDoubled(const QImage& image)
{
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb rgb = image.pixel(x, y);
            if (image.pixel(x + 1, y) != rgb || image.pixel(x, y + 1) != rgb ||
                image.pixel(x + 1, y + 1) != rgb)
                return false;
        }
    return true;
}

}  // namespace

class CHighDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void BoardAtTheScreensResolution_data();
    void BoardAtTheScreensResolution();
    void MousePlayOnTheFinerGrid();
    void ToolbarImagesForEveryRatio();
};

void CHighDpiTest::BoardAtTheScreensResolution_data()
{
    QTest::addColumn<double>("dRatio");
    QTest::newRow("ratio 2") << 2.0;
    QTest::newRow("ratio 1.5") << 1.5;
}

void CHighDpiTest::BoardAtTheScreensResolution()
{
    QFETCH(double, dRatio);
    const QSize size(700, 500);
    CViewOnScreen plain(size, 1.0);
    CViewOnScreen fine(size, dRatio);
    const CBoardLayout& layout1 = plain.view.GetLayout();
    const CBoardLayout& layout = fine.view.GetLayout();

    // The same board, scaled: the layout, the piece images and the frame are in device pixels.
    QCOMPARE(layout.m_rcClient.size(), size * dRatio);
    QCOMPARE(layout.m_dCellSize, layout1.m_dCellSize * dRatio);
    QCOMPARE(layout.m_nPieceRadius, static_cast<int>(0.44 * layout.m_dCellSize));
    QCOMPARE(fine.view.GetPieceImages().GetImage(1).width(), layout.m_nPieceSize);

    // Every device pixel reaches the screen as drawn.
    const QImage painted = fine.Painted();
    QCOMPARE(painted.size(), size * dRatio);
    QCOMPARE(painted, fine.view.GetWorkCanvas().GetImage());

    // Each cell shows the same tile or ball at its centre.
    const QImage painted1 = plain.Painted();
    ForEachCellByRow([&](int x, int y) {
        const CCoord cell(x, y);
        QCOMPARE(painted.pixel(layout.CellToPoint(cell)),
                 painted1.pixel(layout1.CellToPoint(cell)));
    });

    // Across the middle row of the board image (no pieces) the ten upright tile edges are single
    // black pixels at either ratio, drawn at the finer resolution rather than doubled, between the
    // board's outline, whose 3-pixel pen keeps its weight.
    const auto expected = [](const CBoardLayout& l) {
        std::vector<int> runs(12, 1);
        runs.front() = runs.back() = l.ScalePen(3);
        return runs;
    };
    QCOMPARE(BlackRuns(plain.view.GetBoardImage(), layout1.CellToPoint(CCoord(4, 4)).y()),
             expected(layout1));
    QCOMPARE(BlackRuns(fine.view.GetBoardImage(), layout.CellToPoint(CCoord(4, 4)).y()),
             expected(layout));
    QVERIFY(!IsPixelDoubled(fine.view.GetBoardImage()));
}

void CHighDpiTest::MousePlayOnTheFinerGrid()
{
    CViewOnScreen fine(QSize(700, 500), 2.0);
    CTestView& view = fine.view;
    QCoreApplication::sendPostedEvents();
    // Every cell is hit at its centre, and a quarter cell away from it.
    const int nQuarter = static_cast<int>(view.GetLayout().m_dCellSize / 2 / 4);
    ForEachCellByRow([&](int x, int y) {
        const QPoint pt = view.CellToPoint(CCoord(x, y));
        QCOMPARE(view.PointToCell(pt), CCoord(x, y));
        QCOMPARE(view.PointToCell(pt + QPoint(nQuarter, -nQuarter)), CCoord(x, y));
    });

    // Red's first legal slide, dragged in logical coordinates.
    view.OnInitialUpdate();
    const CGameController& controller = fine.controller;
    const CMove slide = controller.GetWorkingState().GetMoves().front();
    QTest::mousePress(&view, Qt::LeftButton, {}, view.CellToPoint(slide.GetFrom()));
    QTest::mouseMove(&view, view.CellToPoint(slide.GetTo()));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, view.CellToPoint(slide.GetTo()));
    QVERIFY(controller.IsDropPhase());
    QCOMPARE(controller.GetWorkingState().GetCell(slide.GetTo()), PLAYER_RED);
}

void CHighDpiTest::ToolbarImagesForEveryRatio()
{
    for (int nId : {ID_FILE_OPEN, ID_FILE_SAVE, ID_GAME_NEW, ID_GAME_RESTART_TURN,
                    ID_GAME_SUGGEST_MOVE, ID_FILE_PRINT, ID_APP_ABOUT}) {
        const QIcon icon = ToolbarImage(nId);
        const QImage image1 = icon.pixmap(QSize(16, 15), 1.0).toImage();
        QCOMPARE(image1.size(), QSize(16, 15));
        // At 2 the picture is drawn for the screen, not the small one with its pixels doubled.
        const QImage image2 = icon.pixmap(QSize(16, 15), 2.0).toImage();
        QCOMPARE(image2.size(), QSize(32, 30));
        QVERIFY2(!IsPixelDoubled(image2), qPrintable(QString::number(nId)));
    }
}

VIRTUAL_SCREENS_TEST_MAIN(CHighDpiTest)

#include "highdpi_test.moc"
