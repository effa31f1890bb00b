#include "mainframe.h"

#include <QCoreApplication>
#include <QSplitter>
#include <QStatusBar>

#include "boardview/keldaview.h"
#include "movelist/moveview.h"

CMainFrame::CMainFrame(CKeldaDoc* pDoc, QWidget* pParent)
    : QMainWindow(pParent),
      m_pDoc(pDoc),
      m_pSplitter(new QSplitter(this)),
      m_pBoardView(new CKeldaView(pDoc, m_pSplitter)),
      m_pMoveView(new CMoveView(pDoc, m_pSplitter))
{
    setCentralWidget(m_pSplitter);
    m_pBoardView->SetMoveListView(m_pMoveView);
    connect(m_pMoveView, &CMoveView::StyleChanged, m_pBoardView, [this] {
        QCoreApplication::postEvent(m_pBoardView, new QEvent(CKeldaView::ID_SCHEDULER));
    });
    resize(1000, 700);
    m_pSplitter->setSizes({820, 180});
    SetStatusText(QStringLiteral("Drag a piece to move it."));
    m_pBoardView->OnInitialUpdate();
    m_pMoveView->OnInitialUpdate();
}

void CMainFrame::SetStatusText(const QString& text)
{
    statusBar()->showMessage(text);
    statusBar()->repaint();
}

QString CMainFrame::GetStatusText() const
{
    return statusBar()->currentMessage();
}
