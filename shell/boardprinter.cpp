#include "boardprinter.h"

#include <algorithm>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPaintDevice>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "boardview/keldaview.h"

CBoardPrinter::CBoardPrinter(CKeldaView* pView) : m_pView(pView) {}

CBoardPrinter::~CBoardPrinter() = default;

QPrinter* CBoardPrinter::Printer()
{
    // Made on first use: finding the printers can take a moment.
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_pPrinter.get();
}

void CBoardPrinter::Print(QWidget* pParent)
{
    QPrintDialog dialog(Printer(), pParent);
    if (dialog.exec() == QDialog::Accepted)
        PrintPage(pParent);
}

void CBoardPrinter::PrintDirect(QWidget* pParent) { PrintPage(pParent); }

void CBoardPrinter::PrintPage(QWidget* pParent)
{
    QPrinter* pPrinter = Printer();
    if (PaintPage(pPrinter))
        return;
    const QString strTarget =
        pPrinter->outputFileName().isEmpty() ? pPrinter->printerName() : pPrinter->outputFileName();
    QMessageBox::warning(
        pParent, QStringLiteral("Kelda"),
        QCoreApplication::translate("CBoardPrinter",
                                    "The page could not be printed: \"%1\" cannot be started.")
            .arg(strTarget));
}

void CBoardPrinter::PrintPreview(QWidget* pParent)
{
    QPrintPreviewDialog dialog(Printer(), pParent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [this](QPrinter* pPrinter) { PaintPage(pPrinter); });
    dialog.exec();
}

void CBoardPrinter::PrintSetup(QWidget* pParent)
{
    QPageSetupDialog dialog(Printer(), pParent);
    dialog.exec();
}

bool CBoardPrinter::PaintPage(QPaintDevice* pPage) const
{
    QPainter painter;
    if (!painter.begin(pPage))
        return false;
    // The board is laid out afresh for the largest rectangle of the board's own shape that fits
    // the printable area, which starts at (0, 0), and centred in it.
    const QSize sizePage(pPage->width(), pPage->height());
    const QSize sizeBoard = QSize(10, 9).scaled(sizePage, Qt::KeepAspectRatio);
    const QRect rcBoard(QPoint((sizePage.width() - sizeBoard.width()) / 2,
                               (sizePage.height() - sizeBoard.height()) / 2),
                        sizeBoard);
    // Composed at the page's own resolution up to MAX_DOTS_PER_INCH, then scaled to the page,
    // with lines as wide on paper as on the screen.
    const double dScale = std::min(1.0, double(MAX_DOTS_PER_INCH) / pPage->logicalDpiX());
    const double dLines = std::max(1.0, pPage->logicalDpiX() * dScale / m_pView->logicalDpiX());
    const QImage board = m_pView->RenderBoard((QSizeF(sizeBoard) * dScale).toSize(), dLines);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rcBoard), board);
    return true;
}
