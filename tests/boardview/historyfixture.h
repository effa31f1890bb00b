#pragma once

// The fixture of the tests that look back and take back in the running program: the main window
// over a new game with the default seats, its settings in a scratch folder, and the steps of a
// person's turn with the mouse.

#include <QAction>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

#include "boardview/animation.h"
#include "boardview/keldaview.h"
#include "document/keldadoc.h"
#include "engine/archive.h"
#include "engine/game.h"
#include "movelist/moveview.h"
#include "shell/mainframe.h"
#include "tests/boardview/playframe.h"
#include "tests/scratchsettings.h"

inline QByteArray Bytes(const CState& state)
{
    CState copy(state);
    CArchive ar;
    copy.Serialize(ar, MAX_WIDTH);
    return QByteArray(reinterpret_cast<const char*>(ar.Buffer().data()),
                      qsizetype(ar.Buffer().size()));
}

inline QByteArray Bytes(CKeldaDoc& doc)
{
    CArchive ar;
    doc.Serialize(ar);
    return QByteArray(reinterpret_cast<const char*>(ar.Buffer().data()),
                      qsizetype(ar.Buffer().size()));
}

inline QString DataFile(const char* pszName) { return QString(KELDA_TEST_DATA) + "/" + pszName; }

struct CHistoryFixture
{
    CKeldaView* View() { return m_pFrame->GetBoardView(); }
    CGameController* Controller() { return m_pFrame->GetController(); }
    CMoveView* List() { return m_pFrame->GetMoveListView(); }
    CGame& Game() { return *m_pDoc->GetGame(); }
    QString Status() { return m_pFrame->GetStatusText(); }
    QAction* Command(int nId) { return m_pFrame->GetCommand(nId); }

    void Open(const QString& strPath)
    {
        QString strError;
        QVERIFY2(m_pFrame->OpenDocumentFile(strPath, strError), qPrintable(strError));
    }

    void PressCell(const CCoord& cell)
    {
        const QPoint pt = View()->CellToPoint(cell);
        SendMouse(View(), QEvent::MouseButtonPress, pt);
        SendMouse(View(), QEvent::MouseButtonRelease, pt);
    }

    // The person's first legal slide, dragged with the mouse.
    void DragFirstSlide()
    {
        const CMove slide = Controller()->GetWorkingState().GetMoves().front();
        SendMouse(View(), QEvent::MouseButtonPress, View()->CellToPoint(slide.GetFrom()));
        SendMouse(View(), QEvent::MouseMove, View()->CellToPoint(slide.GetTo()));
        SendMouse(View(), QEvent::MouseButtonRelease, View()->CellToPoint(slide.GetTo()));
    }

    // The same, which must then wait for its drop.
    void Slide()
    {
        QVERIFY(!Controller()->GetWorkingState().GetMoves().empty());
        DragFirstSlide();
        QVERIFY(Controller()->IsDropPhase());
    }

    // Red's turn with the mouse, dropping on the first empty cell; the computers then play until
    // Red is to move again.
    void PlayRedTurn()
    {
        Slide();
        const CState& state = Controller()->GetWorkingState();
        CCoord drop;
        for (int y = MAX_WIDTH - 1; y >= 0; --y)
            for (int x = 0; x < MAX_WIDTH; ++x)
                if (IsValidCell(x, y) && state.GetCell(x, y) == 0)
                    drop = CCoord(x, y);
        PressCell(drop);
        QTRY_VERIFY(Status() == "Red to play." || Game().GetState().GetWinner() != 0);
    }

    // Once, before any window is made.
    void UseScratch()
    {
        QVERIFY(m_dir.isValid());
        UseScratchSettings(m_dir.filePath("settings"));
    }

    void Start()
    {
        m_pDoc = new CKeldaDoc;
        m_pDoc->GetGame()->GetRandom().Seed(7);
        m_pFrame = new CMainFrame(m_pDoc);
        m_pFrame->NewDocument();
        m_pFrame->resize(1000, 700);
        m_pFrame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pFrame));
        View()->SetAnimSpeed(ANIM_NONE);
    }

    void Stop()
    {
        delete m_pFrame;
        delete m_pDoc;
    }

    CKeldaDoc* m_pDoc = nullptr;
    CMainFrame* m_pFrame = nullptr;
    QTemporaryDir m_dir;
};
