#pragma once

#include <memory>

class CKeldaView;
class QPaintDevice;
class QPrinter;
class QWidget;

// Printing of the board: one page with the board as the board view shows it, as large as the
// printable area allows. One printer is kept for the whole run, so the choices made in Print
// Setup last.
class CBoardPrinter
{
public:
    explicit CBoardPrinter(CKeldaView* pView);
    ~CBoardPrinter();

    // The print dialog, then the page.
    void Print(QWidget* pParent);
    // The page on the current printer, without a dialog.
    void PrintDirect(QWidget* pParent);
    void PrintPreview(QWidget* pParent);
    void PrintSetup(QWidget* pParent);

    // Paints the page onto a printer, or onto any other page such as an image; false when the
    // printer cannot be started.
    bool PaintPage(QPaintDevice* pPage) const;

    // The board is composed at most at this resolution: at the 1200 dots per inch of a PDF its
    // pictures would take over a gigabyte.
    static constexpr int MAX_DOTS_PER_INCH = 300;

private:
    QPrinter* Printer();
    // Prints the page and tells the user when that failed.
    void PrintPage(QWidget* pParent);

    CKeldaView* m_pView;
    std::unique_ptr<QPrinter> m_pPrinter;
};
