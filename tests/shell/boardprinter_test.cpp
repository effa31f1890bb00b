// Printing the board: a page reaches the printer, and a printer that cannot start is reported
// as a failure rather than as a printed page.

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "boardview/keldaview.h"
#include "document/keldadoc.h"
#include "shell/boardprinter.h"

class CBoardPrinterTest : public QObject
{
    Q_OBJECT

private slots:
    void PageReachesThePrinter_data();
    void PageReachesThePrinter();
};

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
    CKeldaView view(&doc);
    view.resize(600, 500);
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

QTEST_MAIN(CBoardPrinterTest)
#include "boardprinter_test.moc"
