#pragma once

#include <QApplication>
#include <memory>

class CKeldaDoc;
class CMainFrame;

// The application: one document, one main window. (Placeholder until the shell lands.)
class CKeldaApp : public QApplication
{
    Q_OBJECT

public:
    CKeldaApp(int& argc, char** argv);
    ~CKeldaApp() override;

    // Parses the command line and opens a new game or the named file; false ends the program.
    bool InitInstance();

    // The one pane of the main window's status bar; shown at once. Does nothing without a window.
    static void SetStatusText(const char* pszText);

    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    CKeldaDoc* GetDocument() const { return m_pDoc.get(); }

private:
    std::unique_ptr<CKeldaDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pMainFrame;
};
