#pragma once

// Helpers for tests that play through the main window as a user does, drive a computer turn's
// animation one timer tick at a time and read what the panes show.

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimerEvent>

#include "boardview/keldaview.h"
#include "engine/game.h"
#include "tests/seatstyles.h"
#include "movelist/moveview.h"
#include "play/gamecontroller.h"
#include "tests/boardview/testview.h"
#include "tests/shell/shelltest.h"

// A mouse event as the platform delivers it; presses, double-clicks and moves with the left
// button down, releases with no button left down.
inline void SendMouse(QWidget* pWidget, QEvent::Type type, const QPoint& pt)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pt), pWidget->mapToGlobal(QPointF(pt)), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(pWidget, &event);
}

// What the platform shows of a widget right now, taken from its window.
inline QImage PaneImage(const QWidget* pWidget)
{
    const QPoint pt = pWidget->mapTo(pWidget->window(), QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(pWidget->window()->winId(), pt.x(), pt.y(), pWidget->width(),
                     pWidget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Runs the scheduler message the controller has posted, and nothing else: no timer ticks.
inline void RunScheduler(CGameController* pController)
{
    QCoreApplication::sendPostedEvents(pController, CGameController::ID_SCHEDULER);
}

// One tick of the view's animation timer, delivered at once.
inline bool TickAnimation(CKeldaView* pView)
{
    for (const QAbstractEventDispatcher::TimerInfo& timer :
         QAbstractEventDispatcher::instance()->registeredTimers(pView)) {
        QTimerEvent event(timer.timerId);
        QCoreApplication::sendEvent(pView, &event);
        return true;
    }
    return false;
}

// The bare board and the pieces as a board pane of the given size draws them.
struct CBoardReference
{
    CKeldaDoc doc;
    CGameController controller{&doc};
    CTestView view{&controller};

    explicit CBoardReference(const QSize& size)
    {
        view.resize(size);
        view.OnInitialUpdate();
    }

    QRgb Board(const QPoint& pt) const { return view.GetBoardImage().pixel(pt); }
    // The centre of a piece's ball.
    QRgb Piece(int nPlayer) const
    {
        const int r = view.GetLayout().m_nPieceRadius;
        return view.GetPieceImages().GetImage(nPlayer).pixel(r, r);
    }
    // What the centre of a cell shows when it holds nPiece (0 for none).
    QRgb Cell(const CCoord& cell, int nPiece) const
    {
        const QPoint pt = view.CellToPoint(cell);
        return nPiece ? Piece(nPiece) : Board(pt);
    }
};

// The cells whose centres in the pane show something else than the position does.
inline QStringList CellsNotShowing(const CKeldaView* pView, const CState& state)
{
    const CBoardReference board(pView->size());
    const QImage shown = PaneImage(pView);
    QStringList cells;
    ForEachCellByRow([&](int x, int y) {
        const CCoord cell(x, y);
        if (shown.pixel(pView->CellToPoint(cell)) != board.Cell(cell, state.GetCell(cell)))
            cells << QString::fromStdString(cell.GetLabel());
    });
    return cells;
}

// The cells whose pieces the turn captured: full before, empty after.
inline std::vector<CCoord> CapturedCells(const CState& before, const CState& after)
{
    std::vector<CCoord> cells;
    ForEachCellByRow([&](int x, int y) {
        if (before.GetCell(x, y) != 0 && after.GetCell(x, y) == 0 &&
            before.GetCell(x, y) != before.GetCurrentPlayer())
            cells.emplace_back(x, y);
    });
    return cells;
}

// The main window of a test that plays, over a new game with the default seats; its per-user
// settings live in a scratch folder.
struct CPlayFrame : CShownFrame
{
    QTemporaryDir m_settingsDir;

    // Once, before any window is made.
    bool UseScratch()
    {
        if (!m_settingsDir.isValid())
            return false;
        UseScratchSettings(m_settingsDir.path());
        return true;
    }
    bool Start() { return ShowFrame(); }
    void Stop() { CloseFrame(); }

    CKeldaView* View() const { return m_pFrame->GetBoardView(); }
    CGameController* Controller() const { return m_pFrame->GetController(); }
    const CGame& Game() const { return *m_pDoc->GetGame(); }
    QString Status() const { return m_pFrame->GetStatusText(); }
};
