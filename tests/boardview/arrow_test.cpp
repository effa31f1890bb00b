// The move arrow: its points, when it has a shaft, and how its passes paint it.
#include <QPainter>
#include <QTest>

#include "boardview/arrow.h"

class CArrowTest : public QObject
{
    Q_OBJECT

private slots:
    void Points_data();
    void Points();
    void Shaft_data();
    void Shaft();
    void ZeroLengthDrawsNothing();
    void ShaftIsWhiteWithRedBorderAndBlackRim();
    void DrawnWithinItsBounds();
};

namespace {

constexpr QRgb BACKGROUND = qRgb(0, 0, 100);

QImage Canvas()
{
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(BACKGROUND);
    return image;
}

QImage DrawnArrow(const QPoint& ptFrom, const QPoint& ptTo)
{
    QImage image = Canvas();
    if (const std::optional<CArrow> arrow = MakeArrow(26, ptFrom, ptTo)) {
        QPainter dc(&image);
        DrawArrow(dc, *arrow);
    }
    return image;
}

}  // namespace

void CArrowTest::Points_data()
{
    QTest::addColumn<QPoint>("ptTo");
    QTest::addColumn<QPoint>("ptShaftStart");
    QTest::addColumn<QPoint>("ptHeadBase");
    QTest::addColumn<QPoint>("ptTip");
    QTest::addColumn<QPoint>("ptCorner0");
    QTest::addColumn<QPoint>("ptCorner2");
    // r = 26, a = 6, from (100, 100). off() truncates toward zero: off(-11.5) is -11, so the
    // corners of the first arrow are not symmetric about the shaft, and leftward every point
    // lies a pixel nearer the start than its rightward mirror.
    QTest::newRow("right") << QPoint(200, 100) << QPoint(106, 100) << QPoint(164, 100)
                           << QPoint(192, 100) << QPoint(164, 111) << QPoint(164, 89);
    QTest::newRow("down") << QPoint(100, 200) << QPoint(100, 106) << QPoint(100, 164)
                          << QPoint(100, 192) << QPoint(88, 164) << QPoint(112, 164);
    QTest::newRow("left") << QPoint(0, 100) << QPoint(95, 100) << QPoint(35, 100) << QPoint(7, 100)
                          << QPoint(35, 88) << QPoint(35, 112);
}

void CArrowTest::Points()
{
    QFETCH(QPoint, ptTo);
    QFETCH(QPoint, ptShaftStart);
    QFETCH(QPoint, ptHeadBase);
    QFETCH(QPoint, ptTip);
    QFETCH(QPoint, ptCorner0);
    QFETCH(QPoint, ptCorner2);
    const std::optional<CArrow> arrow = MakeArrow(26, QPoint(100, 100), ptTo);
    QVERIFY(arrow);
    QCOMPARE(arrow->ptShaftStart, ptShaftStart);
    QCOMPARE(arrow->ptHeadBase, ptHeadBase);
    QCOMPARE(arrow->ptTip, ptTip);
    QCOMPARE(arrow->ptCorner0, ptCorner0);
    QCOMPARE(arrow->ptCorner2, ptCorner2);
    QVERIFY(arrow->bShaft);
}

void CArrowTest::Shaft_data()
{
    QTest::addColumn<QPoint>("ptTo");
    QTest::addColumn<bool>("bShaft");
    // r = 26: the shaft appears from 5a = 30 pixels on.
    QTest::newRow("30 pixels") << QPoint(30, 0) << true;
    QTest::newRow("29.7 pixels") << QPoint(21, 21) << false;
    QTest::newRow("1 pixel") << QPoint(0, 1) << false;
}

void CArrowTest::Shaft()
{
    QFETCH(QPoint, ptTo);
    QFETCH(bool, bShaft);
    const std::optional<CArrow> arrow = MakeArrow(26, QPoint(0, 0), ptTo);
    QVERIFY(arrow);
    QCOMPARE(arrow->bShaft, bShaft);
}

void CArrowTest::ZeroLengthDrawsNothing()
{
    // The dragged piece back on its start point: no direction, so no arrow.
    QVERIFY(!MakeArrow(26, QPoint(100, 100), QPoint(100, 100)));
    QCOMPARE(DrawnArrow(QPoint(100, 100), QPoint(100, 100)), Canvas());
}

void CArrowTest::ShaftIsWhiteWithRedBorderAndBlackRim()
{
    // Across the shaft of a horizontal arrow on y = 100, and along its axis around the tip.
    const QImage image = DrawnArrow(QPoint(100, 100), QPoint(200, 100));
    const QRgb black = qRgb(0, 0, 0), red = qRgb(255, 0, 0), white = qRgb(255, 255, 255);
    const QRgb across[9] = {BACKGROUND, black, red, white, white, white, red, black, BACKGROUND};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(image.pixel(150, 96 + i), across[i]);
    QCOMPARE(image.pixel(120, 100), white);
    QCOMPARE(image.pixel(180, 100), white);
    QCOMPARE(image.pixel(192, 100), white);
    QCOMPARE(image.pixel(100, 100), BACKGROUND);
    QCOMPARE(image.pixel(199, 100), BACKGROUND);
}

void CArrowTest::DrawnWithinItsBounds()
{
    // The pane repaints only where the arrow may have drawn: no pixel may fall outside.
    const QPoint ptFrom(150, 150);
    for (const QPoint& ptTo : {QPoint(250, 150), QPoint(150, 40), QPoint(71, 233), QPoint(213, 61),
                               QPoint(170, 160), QPoint(151, 150)}) {
        const std::optional<CArrow> arrow = MakeArrow(26, ptFrom, ptTo);
        QVERIFY(arrow);
        const QImage image = DrawnArrow(ptFrom, ptTo);
        const QRect rcBounds = arrow->GetBounds();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != BACKGROUND && !rcBounds.contains(x, y))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) outside the bounds").arg(x).arg(y)));
    }
}

QTEST_MAIN(CArrowTest)
#include "arrow_test.moc"
