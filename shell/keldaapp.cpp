#include "keldaapp.h"

#include "document/keldadoc.h"
#include "mainframe.h"

CKeldaApp::CKeldaApp(int& argc, char** argv) : QApplication(argc, argv) {}

CKeldaApp::~CKeldaApp() = default;

bool CKeldaApp::InitInstance()
{
    m_pDoc = std::make_unique<CKeldaDoc>();
    m_pMainFrame = std::make_unique<CMainFrame>(m_pDoc.get());
    m_pMainFrame->show();
    return true;
}

void CKeldaApp::SetStatusText(const char* pszText)
{
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (auto* pFrame = qobject_cast<CMainFrame*>(pWidget)) {
            pFrame->SetStatusText(QString::fromUtf8(pszText));
            return;
        }
}
