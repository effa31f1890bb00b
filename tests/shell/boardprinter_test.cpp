// Printing the board: the page shows the whole board, as large as the page allows and centred,
// whatever the size of the window; a page reaches the printer, and a printer that cannot start
// is reported as a failure rather than as a printed page.

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "boardview/keldaview.h"
#include "document/keldadoc.h"
#include "shell/boardprinter.h"
#include "play/gamecontroller.h"

namespace {

// The smallest rectangle around the pixels that pass the test.
template <class Test> QRect BoundsOf(const QImage& image, Test test)
{
    QRect rc;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y)))
                rc |= QRect(x, y, 1, 1);
    return rc;
}

bool IsOutline(QRgb rgb) { return qRed(rgb) < 60 && qGreen(rgb) < 60 && qBlue(rgb) < 60; }

}  // namespace

class CBoardPrinterTest : public QObject
{
    Q_OBJECT

private slots:
    void PageHoldsTheWholeBoard_data();
    void PageHoldsTheWholeBoard();
    void LinesAreAsWideAsOnScreen_data();
    void LinesAreAsWideAsOnScreen();
    void PageReachesThePrinter_data();
    void PageReachesThePrinter();
    void PaperStaysWhite();
};

void CBoardPrinterTest::PageHoldsTheWholeBoard_data()
{
    QTest::addColumn<QSize>("sizeWindow");
    QTest::addColumn<QSize>("sizePage");
    // A4's printable area at 100 dots per inch, upright and on its side.
    QTest::newRow("large window, upright page") << QSize(1100, 800) << QSize(780, 1120);
    QTest::newRow("small window, upright page") << QSize(600, 500) << QSize(780, 1120);
    QTest::newRow("large window, page on its side") << QSize(1100, 800) << QSize(1120, 780);
}

void CBoardPrinterTest::PageHoldsTheWholeBoard()
{
    QFETCH(QSize, sizeWindow);
    QFETCH(QSize, sizePage);
    CKeldaDoc doc;
    CGameController controller(&doc);
    CKeldaView view(&controller);
    view.resize(sizeWindow);
    view.OnInitialUpdate();
    CBoardPrinter printer(&view);

    QImage page(sizePage, QImage::Format_RGB32);
    page.setDotsPerMeterX(3937);
    page.setDotsPerMeterY(3937);
    page.fill(Qt::white);
    QVERIFY(printer.PaintPage(&page));

    // The outline is the outermost black of the board: it lies wholly inside the page, has the
    // shape it has in the pane, is centred, and fills the page's width or height.
    const QRect rcOutline = BoundsOf(page, IsOutline);
    QVERIFY(!rcOutline.isEmpty());
    QVERIFY2(page.rect().adjusted(1, 1, -1, -1).contains(rcOutline),
             qPrintable(QStringLiteral("outline %1,%2 %3x%4")
                            .arg(rcOutline.x())
                            .arg(rcOutline.y())
                            .arg(rcOutline.width())
                            .arg(rcOutline.height())));
    QImage pane(view.size(), QImage::Format_RGB32);
    QPainter painter(&pane);
    view.PaintBoard(painter);
    painter.end();
    const QRect rcInPane = BoundsOf(pane, IsOutline);
    QVERIFY(std::abs(double(rcOutline.width()) / rcOutline.height() -
                     double(rcInPane.width()) / rcInPane.height()) < 0.01);
    const QPoint ptOffset = rcOutline.center() - page.rect().center();
    QVERIFY2(
        ptOffset.manhattanLength() <= 4,
        qPrintable(QStringLiteral("off centre by %1, %2").arg(ptOffset.x()).arg(ptOffset.y())));
    QVERIFY(std::max(double(rcOutline.width()) / sizePage.width(),
                     double(rcOutline.height()) / sizePage.height()) > 0.9);
    // The position is on it: Red's balls among the tiles.
    QVERIFY(!BoundsOf(page, [](QRgb rgb) {
                 return qRed(rgb) > 180 && qGreen(rgb) < 30 && qBlue(rgb) < 30;
             }).isEmpty());
}

void CBoardPrinterTest::LinesAreAsWideAsOnScreen_data()
{
    QTest::addColumn<int>("nDotsPerInch");
    QTest::newRow("100 dots per inch") << 100;
    QTest::newRow("300 dots per inch") << 300;
    QTest::newRow("600 dots per inch, composed at 300") << 600;
}

// The outline's flat top, measured down the middle of a square page four inches wide: as thick
// as on the screen, where it is 3 pixels of 1/96 inch.
void CBoardPrinterTest::LinesAreAsWideAsOnScreen()
{
    QFETCH(int, nDotsPerInch);
    CKeldaDoc doc;
    CGameController controller(&doc);
    CKeldaView view(&controller);
    view.resize(800, 600);
    view.OnInitialUpdate();
    CBoardPrinter printer(&view);
    const double dScreenDpi = view.logicalDpiX();

    const int nSide = 4 * nDotsPerInch;
    QImage page(nSide, nSide, QImage::Format_RGB32);
    page.setDotsPerMeterX(std::lround(nDotsPerInch / 0.0254));
    page.setDotsPerMeterY(std::lround(nDotsPerInch / 0.0254));
    page.fill(Qt::white);
    QVERIFY(printer.PaintPage(&page));
    const int x = nSide / 2;
    int y = 0;
    while (y < nSide && !IsOutline(page.pixel(x, y)))
        ++y;
    int nWidth = 0;
    while (y + nWidth < nSide && IsOutline(page.pixel(x, y + nWidth)))
        ++nWidth;
    const double dExpected = 3 * nDotsPerInch / dScreenDpi;
    QVERIFY2(std::abs(nWidth - dExpected) <= 1 + dExpected / 10,
             qPrintable(QStringLiteral("%1 pixels, %2 expected").arg(nWidth).arg(dExpected)));
}

void CBoardPrinterTest::PageReachesThePrinter_data()
{
    QTest::addColumn<QString>("strName");
    QTest::addColumn<bool>("bPrinted");
    QTest::newRow("writable file") << "board.pdf" << true;
    QTest::newRow("missing folder") << "no folder/board.pdf" << false;
}

void CBoardPrinterTest::PageReachesThePrinter()
{
    QFETCH(QString, strName);
    QFETCH(bool, bPrinted);
    QTemporaryDir dir;
    CKeldaDoc doc;
    CGameController controller(&doc);
    CKeldaView view(&controller);
    view.resize(600, 500);
    view.OnInitialUpdate();
    CBoardPrinter printer(&view);

    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(dir.filePath(strName));
    QCOMPARE(printer.PaintPage(&pdf), bPrinted);
    QFile file(dir.filePath(strName));
    QCOMPARE(file.open(QIODevice::ReadOnly), bPrinted);
    if (bPrinted)
        QVERIFY(file.read(4) == "%PDF");
}

// Around the board the page is the paper's white, on a page of another colour too, while the
// pane keeps its background; the board itself is drawn alike.
void CBoardPrinterTest::PaperStaysWhite()
{
    CKeldaDoc doc;
    CGameController controller(&doc);
    CKeldaView view(&controller);
    view.resize(800, 600);
    view.OnInitialUpdate();
    CBoardPrinter printer(&view);
    QImage page(500, 500, QImage::Format_RGB32);
    page.fill(Qt::black);
    QVERIFY(printer.PaintPage(&page));

    const QRgb background = qRgb(250, 250, 240);
    QImage pane(view.size(), QImage::Format_RGB32);
    QPainter painter(&pane);
    view.PaintBoard(painter);
    painter.end();
    QCOMPARE(pane.pixel(1, 1), background);
    QVERIFY(BoundsOf(page, [&](QRgb rgb) { return rgb == background; }).isEmpty());
    // The corners of the board's rectangle, which fills the page's width, centred top to bottom.
    for (const QPoint& pt : {QPoint(1, 30), QPoint(498, 30), QPoint(1, 470), QPoint(498, 470)})
        QCOMPARE(page.pixel(pt), qRgb(255, 255, 255));
    QVERIFY(!BoundsOf(page, [](QRgb rgb) { return rgb == qRgb(250, 210, 40); }).isEmpty());
}

QTEST_MAIN(CBoardPrinterTest)
#include "boardprinter_test.moc"
