// The piece images: the mask and the shaded balls, and drawing a piece over a picture.
#include <QTest>
#include <algorithm>
#include <cmath>

#include "boardview/pieceimages.h"

namespace {

// Image i at (px, py) for radius r, straight from the formulas, one image at a time.
QRgb ReferencePixel(int i, int px, int py, int r)
{
    const double u = static_cast<double>(px - r) / r, v = static_cast<double>(py - r) / r;
    const double d = std::sqrt(u * u + v * v);
    if (i == 0)
        return d <= 0.995 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    if (d > 0.995)
        return qRgb(0, 0, 0);
    const int base[4][3] = {{0, 0, 0}, {210, 0, 0}, {0, 215, 0}, {0, 0, 230}};
    const double l[3] = {-0.4 / std::sqrt(1.32), -0.4 / std::sqrt(1.32), 1.0 / std::sqrt(1.32)};
    const double m = std::sqrt(0.2 * 0.2 + 0.2 * 0.2) + 1;
    const double e = std::sqrt((u + 0.2) * (u + 0.2) + (v + 0.2) * (v + 0.2)) / m;
    const double f = std::pow(e, 5);
    const double q = u * l[0] + v * l[1] + std::sqrt(1 - d * d) * l[2];
    int c[3];
    for (int k = 0; k < 3; ++k) {
        c[k] = std::max(0, base[i][k] - static_cast<int>(base[i][k] * f));
        if (q > 0.5)
            c[k] += static_cast<int>(std::pow(2 * (q - 0.5), 12) * (255 - c[k]));
    }
    return qRgb(c[0], c[1], c[2]);
}

}  // namespace

class CPieceImagesTest : public QObject
{
    Q_OBJECT

private slots:
    void PixelsAtRadius26_data();
    void PixelsAtRadius26();
    void EveryPixelFollowsTheFormulas();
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

void CPieceImagesTest::EveryPixelFollowsTheFormulas()
{
    for (int r : {1, 26, 95}) {
        CPieceImages images;
        images.Render(r);
        for (int i = 0; i < 4; ++i)
            for (int py = 0; py <= 2 * r; ++py)
                for (int px = 0; px <= 2 * r; ++px)
                    if (images.GetImage(i).pixel(px, py) != ReferencePixel(i, px, py, r))
                        QFAIL(qPrintable(QStringLiteral("r %1, image %2, pixel (%3, %4)")
                                             .arg(r)
                                             .arg(i)
                                             .arg(px)
                                             .arg(py)));
    }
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
    images.DrawPiece(picture, 40, 40, 2);

    // Inside the disc the ball, outside it (including the square's last row and column) the
    // picture as it was.
    const QImage& mask = images.GetImage(0);
    const QImage& ball = images.GetImage(2);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            const QPoint ptPiece(x - 14, y - 14);
            const bool bDisc =
                mask.rect().contains(ptPiece) && mask.pixel(ptPiece) == qRgb(0, 0, 0);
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
    for (int nPiece = 1; nPiece <= 3; ++nPiece)
        images.DrawPiece(picture, 2, 2, nPiece);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            QCOMPARE(picture.pixel(x, y), qRgb(10, 20, 30));
}

QTEST_MAIN(CPieceImagesTest)
#include "pieceimages_test.moc"
