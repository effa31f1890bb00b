#pragma once

#include <QMainWindow>

class CKeldaDoc;
class CKeldaView;
class CMoveView;
class QSplitter;

// The main window: menus, toolbar, status bar and the two panes. (Placeholder until the shell
// lands.)
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainFrame(CKeldaDoc* pDoc, QWidget* pParent = nullptr);

    CKeldaView* GetBoardView() const { return m_pBoardView; }
    CMoveView* GetMoveListView() const { return m_pMoveView; }

    void SetStatusText(const QString& text);
    QString GetStatusText() const;

private:
    CKeldaDoc* m_pDoc;
    QSplitter* m_pSplitter;
    CKeldaView* m_pBoardView;
    CMoveView* m_pMoveView;
};
