#pragma once

#include <memory>

class CKeldaView;
class QPrinter;
class QWidget;

// Printing of the board: one page with the board as the board view shows it, at the size it has
// on screen. One printer is kept for the whole run, so the choices made in Print Setup last.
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

    // Paints the page onto the printer; false when the printer cannot be started.
    bool PaintPage(QPrinter* pPrinter) const;

private:
    QPrinter* Printer();
    // Prints the page and tells the user when that failed.
    void PrintPage(QWidget* pParent);

    CKeldaView* m_pView;
    std::unique_ptr<QPrinter> m_pPrinter;
};
