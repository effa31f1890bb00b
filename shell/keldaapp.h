#pragma once

#include <QApplication>
#include <QByteArrayList>
#include <memory>

#include "filename.h"

class CKeldaDoc;
class CMainFrame;

// The application: one document, one main window.
class CKeldaApp : public QApplication
{
    Q_OBJECT

public:
    CKeldaApp(int& argc, char** argv);
    ~CKeldaApp() override;

    // Reads the command line (kelda [FILE], --help, --version) and opens a new game or the named
    // file. When the file cannot be opened the reason goes to standard error, and to a message
    // box when there is a screen to show it on; the result is false: the program ends without a
    // main window.
    bool InitInstance();
    // The opening step on its own: a new untitled game for an empty path, else the saved game.
    // On success the main window is shown; on failure it never appears and strError says why.
    bool ProcessShellCommand(const CFileName& path, QString& strError);

    // The one pane of the main window's status bar; shown at once. Does nothing without a window.
    static void SetStatusText(const char* pszText);

    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    CKeldaDoc* GetDocument() const { return m_pDoc.get(); }

private:
    // False on the platforms that draw nowhere a person can see (offscreen, minimal).
    static bool HasVisibleScreen();
    // The named file as the command line gave its name.
    CFileName FileArgument(const QString& strFile) const;

    std::unique_ptr<CKeldaDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    QByteArrayList m_args;  // the command line after the program's name, as bytes
};
