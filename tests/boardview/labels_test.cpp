// The row and column labels: where they go and the area they may cover.
#include <QPainter>
#include <QTest>

#include "boardview/labels.h"

class CLabelsTest : public QObject
{
    Q_OBJECT

private slots:
    void Placement_data();
    void Placement();
    void DrawnWithinTheirRegion();
};

void CLabelsTest::Placement_data()
{
    QTest::addColumn<int>("nIndex");
    QTest::addColumn<char>("ch");
    QTest::addColumn<QPoint>("ptTopLeft");
    // 800 x 600, s = 60: letters shifted by (-3, -10) from the cell left of each row, digits by
    // (-8, -7) from the up-right neighbour of each column's top cell.
    QTest::newRow("A left of row A") << 0 << 'A' << QPoint(217, 82);
    QTest::newRow("E from the first loop") << 8 << 'E' << QPoint(97, 290);
    QTest::newRow("E again from the second") << 1 << 'E' << QPoint(97, 290);
    QTest::newRow("I left of row I") << 9 << 'I' << QPoint(217, 498);
    QTest::newRow("1 above column 1") << 10 << '1' << QPoint(302, 33);
    QTest::newRow("5 from the first loop") << 18 << '5' << QPoint(542, 33);
    QTest::newRow("5 again from the second") << 11 << '5' << QPoint(542, 33);
    QTest::newRow("9 up right of column 9") << 19 << '9' << QPoint(662, 241);
}

void CLabelsTest::Placement()
{
    QFETCH(int, nIndex);
    QFETCH(char, ch);
    QFETCH(QPoint, ptTopLeft);
    const std::vector<CLabel> labels = GetLabels(CBoardLayout::FromClient(QSize(800, 600)));
    QCOMPARE(labels.size(), size_t(20));
    QCOMPARE(labels[nIndex].ch, ch);
    QCOMPARE(labels[nIndex].ptTopLeft, ptTopLeft);
}

void CLabelsTest::DrawnWithinTheirRegion()
{
    // The pane repaints only where labels may have drawn: no pixel of theirs may fall outside.
    for (const QSize& size :
         {QSize(800, 600), QSize(500, 1000), QSize(1920, 1080), QSize(300, 4)}) {
        const CBoardLayout layout = CBoardLayout::FromClient(size);
        const QFont font = CreateLabelFont(layout);
        const std::vector<CLabel> labels = GetLabels(layout);
        QImage image(size + QSize(200, 200), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter dc(&image);
        dc.translate(100, 100);
        DrawLabels(dc, labels, font);
        dc.end();
        const QRegion rgn = GetLabelRegion(labels, font, image).translated(100, 100);
        int nInk = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    ++nInk;
                    if (!rgn.contains(QPoint(x, y)))
                        QFAIL(qPrintable(QStringLiteral("%1 x %2: (%3, %4) outside")
                                             .arg(size.width())
                                             .arg(size.height())
                                             .arg(x)
                                             .arg(y)));
                }
        QVERIFY(nInk > 0);
    }
}

QTEST_MAIN(CLabelsTest)
#include "labels_test.moc"
