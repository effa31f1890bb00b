#include "boardprinter.h"

#include <QMessageBox>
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

void CBoardPrinter::PrintDirect(QWidget* pParent)
{
    PrintPage(pParent);
}

void CBoardPrinter::PrintPage(QWidget* pParent)
{
    QPrinter* pPrinter = Printer();
    if (PaintPage(pPrinter))
        return;
    const QString strTarget = pPrinter->outputFileName().isEmpty() ? pPrinter->printerName()
                                                                   : pPrinter->outputFileName();
    QMessageBox::warning(pParent, QStringLiteral("Kelda"),
                         QStringLiteral("The page could not be printed: \"%1\" cannot be started.")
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

bool CBoardPrinter::PaintPage(QPrinter* pPrinter) const
{
    QPainter painter;
    if (!painter.begin(pPrinter))
        return false;
    // The board keeps the physical size it has on screen: one screen pixel becomes as many
    // printer dots as the two resolutions differ. The page's printable area starts at (0, 0).
    painter.scale(double(pPrinter->logicalDpiX()) / m_pView->logicalDpiX(),
                  double(pPrinter->logicalDpiY()) / m_pView->logicalDpiY());
    m_pView->PaintBoard(painter);
    return true;
}
