// The piece images: the mask and the shaded balls, and drawing a piece over a picture.
#include <QPainter>
#include <QTest>

#include "boardview/pieceimages.h"

class CPieceImagesTest : public QObject
{
    Q_OBJECT

private slots:
    void PixelsAtRadius26_data();
    void PixelsAtRadius26();
    void DrawingTouchesOnlyTheDisc();
    void RadiusZeroDrawsNothing();
};

void CPieceImagesTest::PixelsAtRadius26_data()
{
    QTest::addColumn<int>("nIndex");
    QTest::addColumn<QPoint>("pt");
    QTest::addColumn<QRgb>("rgb");
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    // Just outside and just inside the disc on the middle row.
    QTest::newRow("mask left rim") << 0 << QPoint(0, 26) << white;
    QTest::newRow("mask inside") << 0 << QPoint(1, 26) << black;
    QTest::newRow("mask centre") << 0 << QPoint(26, 26) << black;
    QTest::newRow("mask corner") << 0 << QPoint(52, 52) << white;
    for (int i = 1; i <= 3; ++i)
        QTest::addRow("ball %d left rim", i) << i << QPoint(0, 26) << black;
    // The centre: the base colour slightly lifted by the highlight's tail.
    QTest::newRow("red centre") << 1 << QPoint(26, 26) << qRgb(211, 6, 6);
    QTest::newRow("green centre") << 2 << QPoint(26, 26) << qRgb(6, 216, 6);
    QTest::newRow("blue centre") << 3 << QPoint(26, 26) << qRgb(6, 6, 230);
    // The highlight, facing the light at the upper left.
    for (int i = 1; i <= 3; ++i)
        QTest::addRow("ball %d highlight", i) << i << QPoint(17, 17) << qRgb(254, 254, 254);
    // Darkened toward the lower right, then outside the disc.
    QTest::newRow("red lower right") << 1 << QPoint(44, 44) << qRgb(17, 0, 0);
    QTest::newRow("red beyond the rim") << 1 << QPoint(45, 45) << black;
}

void CPieceImagesTest::PixelsAtRadius26()
{
    QFETCH(int, nIndex);
    QFETCH(QPoint, pt);
    QFETCH(QRgb, rgb);
    CPieceImages images;
    images.Render(26);
    const QImage& image = images.GetImage(nIndex);
    QCOMPARE(image.size(), QSize(53, 53));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.pixel(pt), rgb);
}

void CPieceImagesTest::DrawingTouchesOnlyTheDisc()
{
    // A striped picture, so that any change around the disc shows.
    QImage picture(80, 80, QImage::Format_RGB32);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            picture.setPixel(x, y, qRgb(3 * x, 40 + y, (x * y) % 256));
    const QImage before = picture;
    CPieceImages images;
    images.Render(26);
    QPainter dc(&picture);
    images.DrawPiece(dc, 40, 40, 2);
    dc.end();

    // Inside the disc the ball, outside it (including the square's last row and column) the
    // picture as it was.
    const QImage& mask = images.GetImage(0);
    const QImage& ball = images.GetImage(2);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            const QPoint ptPiece(x - 14, y - 14);
            const bool bDisc = mask.rect().contains(ptPiece) && mask.pixel(ptPiece) == qRgb(0, 0, 0);
            const QRgb expected = bDisc ? ball.pixel(ptPiece) : before.pixel(x, y);
            if (picture.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) changed wrongly").arg(x).arg(y)));
        }
    for (int i = 0; i < 53; ++i) {
        QCOMPARE(mask.pixel(52, i), qRgb(255, 255, 255));
        QCOMPARE(mask.pixel(i, 52), qRgb(255, 255, 255));
    }
}

void CPieceImagesTest::RadiusZeroDrawsNothing()
{
    // A pane a few pixels high: no disc, no division by zero, nothing drawn.
    CPieceImages images;
    images.Render(0);
    QCOMPARE(images.GetImage(0).size(), QSize(1, 1));
    QImage picture(5, 5, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    QPainter dc(&picture);
    for (int nPiece = 1; nPiece <= 3; ++nPiece)
        images.DrawPiece(dc, 2, 2, nPiece);
    dc.end();
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            QCOMPARE(picture.pixel(x, y), qRgb(10, 20, 30));
}

QTEST_MAIN(CPieceImagesTest)
#include "pieceimages_test.moc"
