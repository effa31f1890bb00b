// The board's screen geometry: the layout for a client area, cell centres and hit tests.
#include <QTest>

#include "boardview/boardlayout.h"

// Registers the coordinate type with Qt's meta-type system, which the tables below need to store
// cells as column values and fetch them again with QFETCH.
Q_DECLARE_METATYPE(CCoord)

class CBoardLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void Layout_data();
    void Layout();
    void CellToPoint_data();
    void CellToPoint();
    void PointToCell_data();
    void PointToCell();
    void EveryCentreHitsItsCell();
    void EmptyClientHitsNothing();
};

// In these rows the cell size is a tenth of the smaller of the height and 0.9 times the width. For
// 500 x 1000 that is min(1000, 450) / 10 = 45; at 1000 x 900 both limits give 90.
void CBoardLayoutTest::Layout_data()
{
    QTest::addColumn<QSize>("sizeClient");
    QTest::addColumn<double>("dCellSize");
    QTest::addColumn<int>("nPieceRadius");
    QTest::addColumn<int>("nLabelTenths");
    QTest::addColumn<QPoint>("ptCentre");
    QTest::newRow("wide: height decides")
        << QSize(800, 600) << 60.0 << 26 << 150 << QPoint(400, 300);
    QTest::newRow("tall: 0.9 width decides")
        << QSize(500, 1000) << 45.0 << 19 << 112 << QPoint(250, 500);
    QTest::newRow("height exactly 0.9 width")
        << QSize(1000, 900) << 90.0 << 39 << 225 << QPoint(500, 450);
    QTest::newRow("odd size: centre truncated")
        << QSize(801, 601) << 60.1 << 26 << 150 << QPoint(400, 300);
    // The piece radius truncates to 0 here although the cell size is still positive, so the piece
    // size expected in Layout() is 1, not 0.
    QTest::newRow("a few pixels high") << QSize(300, 4) << 0.4 << 0 << 0 << QPoint(150, 2);
    QTest::newRow("empty") << QSize(0, 0) << 0.0 << 0 << 0 << QPoint(0, 0);
}

void CBoardLayoutTest::Layout()
{
    QFETCH(QSize, sizeClient);
    QFETCH(double, dCellSize);
    QFETCH(int, nPieceRadius);
    QFETCH(int, nLabelTenths);
    QFETCH(QPoint, ptCentre);
    const CBoardLayout layout = CBoardLayout::FromClient(sizeClient);
    QCOMPARE(layout.m_rcClient, QRect(QPoint(0, 0), sizeClient));
    // QCOMPARE compares doubles with a relative tolerance, so rounding in values such as 60.1 does
    // not fail the row.
    QCOMPARE(layout.m_dCellSize, dCellSize);
    QCOMPARE(layout.m_nPieceRadius, nPieceRadius);
    QCOMPARE(layout.m_nPieceSize, 2 * nPieceRadius + 1);
    QCOMPARE(layout.m_sizePiece, QSize(2 * nPieceRadius + 1, 2 * nPieceRadius + 1));
    QCOMPARE(layout.GetLabelFontSize(), nLabelTenths);
    // The centre is half the size, truncated: 800 x 600 gives (400, 300). QRect::center() would
    // give (399, 299), so the two are not interchangeable.
    QCOMPARE(layout.GetCentre(), ptCentre);
}

void CBoardLayoutTest::CellToPoint_data()
{
    QTest::addColumn<QSize>("sizeClient");
    QTest::addColumn<CCoord>("cell");
    QTest::addColumn<QPoint>("pt");
    const QSize size(800, 600);
    // With s = 60, one step in x moves 60 pixels right, and one step in y moves 30 left and about
    // 51.96 down. Cell (0, 0) is therefore at x = 400 - 240 + 120 = 280 and y = 300 - 207.85 =
    // 92.15, which becomes 92.
    QTest::newRow("centre cell on C") << size << CCoord(4, 4) << QPoint(400, 300);
    // Cells outside the board must map too, since labels are placed by them: one step left of (0,
    // 0) is 280 - 60 = 220.
    QTest::newRow("label cell left of row A") << size << CCoord(-1, 0) << QPoint(220, 92);
    QTest::newRow("top-left corner") << size << CCoord(0, 0) << QPoint(280, 92);
    QTest::newRow("left corner") << size << CCoord(0, 4) << QPoint(160, 300);
    QTest::newRow("right corner") << size << CCoord(8, 4) << QPoint(640, 300);
    QTest::newRow("bottom-right corner") << size << CCoord(8, 8) << QPoint(520, 508);
    // s = 9: px = 50 - 81 = -31.0, and -31.0 + 0.5 truncates to -30, not to the nearest integer.
    QTest::newRow("left of the origin") << QSize(100, 100) << CCoord(-5, 4) << QPoint(-30, 50);
}

void CBoardLayoutTest::CellToPoint()
{
    QFETCH(QSize, sizeClient);
    QFETCH(CCoord, cell);
    QFETCH(QPoint, pt);
    QCOMPARE(CBoardLayout::FromClient(sizeClient).CellToPoint(cell), pt);
}

void CBoardLayoutTest::PointToCell_data()
{
    QTest::addColumn<QPoint>("pt");
    QTest::addColumn<CCoord>("cell");
    // 800 x 600: s = 60, the cell (0, 4) is centred on (160, 300), its neighbours 60 apart.
    QTest::newRow("centre") << QPoint(400, 300) << CCoord(4, 4);
    QTest::newRow("beside the board, inside 0.85 s") << QPoint(110, 300) << CCoord(0, 4);
    // The limit itself is a miss: 0.85 * 60 = 51 = 160 - 109, while the row above is 50 pixels
    // away and hits.
    QTest::newRow("exactly 0.85 s away") << QPoint(109, 300) << CCoord();
    QTest::newRow("far off the board") << QPoint(0, 0) << CCoord();
    // x = 430 is 30 pixels from both (4, 4) at 400 and (5, 4) at 460, so the tie needs a fixed
    // winner.
    QTest::newRow("shared edge: smaller x wins") << QPoint(430, 300) << CCoord(4, 4);
    QTest::newRow("shared edge, left") << QPoint(370, 300) << CCoord(3, 4);
    QTest::newRow("next to a centre") << QPoint(431, 300) << CCoord(5, 4);
}

void CBoardLayoutTest::PointToCell()
{
    QFETCH(QPoint, pt);
    QFETCH(CCoord, cell);
    QCOMPARE(CBoardLayout::FromClient(QSize(800, 600)).PointToCell(pt), cell);
}

void CBoardLayoutTest::EveryCentreHitsItsCell()
{
    for (const QSize& size : {QSize(800, 600), QSize(500, 1000), QSize(3840, 2160)}) {
        const CBoardLayout layout = CBoardLayout::FromClient(size);
        ForEachCellByRow([&](int x, int y) {
            // Centres are truncated to whole pixels, and the hit test must still return the same
            // cell. A failed QCOMPARE leaves only the lambda, so the remaining cells are still
            // compared.
            QCOMPARE(layout.PointToCell(layout.CellToPoint(CCoord(x, y))), CCoord(x, y));
        });
    }
}

void CBoardLayoutTest::EmptyClientHitsNothing()
{
    // Before the first layout, or minimised: every cell maps to C and no point hits a cell.
    for (const CBoardLayout& layout : {CBoardLayout(), CBoardLayout::FromClient(QSize(0, 0))}) {
        QCOMPARE(layout.CellToPoint(CCoord(0, 0)), layout.GetCentre());
        QCOMPARE(layout.CellToPoint(CCoord(8, 8)), layout.GetCentre());
        // (0, 0) is the centre of the empty layout, at distance 0 from all cells, and must still
        // miss.
        for (const QPoint& pt : {QPoint(0, 0), QPoint(1, 1), QPoint(-3, 5)})
            QCOMPARE(layout.PointToCell(pt), CCoord());
    }
}

QTEST_MAIN(CBoardLayoutTest)
#include "boardlayout_test.moc"
