#include "keldaview.h"

#include <QPaintEvent>
#include <QPainter>

#include "arrow.h"
#include "boardpainter.h"
#include "document/keldadoc.h"
#include "engine/game.h"

namespace {

// A plain copy of the area rc of src to the same place of the painter's device.
void CopyArea(QPainter& dc, const QImage& src, const QRect& rc)
{
    const QRect rcSource = rc.intersected(src.rect());
    if (rcSource.isEmpty())
        return;
    dc.setCompositionMode(QPainter::CompositionMode_Source);
    dc.drawImage(rcSource.topLeft(), src, rcSource);
    dc.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace

CKeldaView::CKeldaView(CKeldaDoc* pDoc, QWidget* pParent)
    : QWidget(pParent), m_pDoc(pDoc), m_pGame(pDoc->GetGame())
{
    // Every frame covers the whole pane: no background erase before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void CKeldaView::OnInitialUpdate()
{
    StopAnimation();
    RebuildBoardImage();
    ResetTurnState();
}

void CKeldaView::OnRefresh()
{
    Redraw(&m_pGame->GetState(), nullptr);
}

void CKeldaView::SetAnimSpeed(int nSpeed)
{
    m_nAnimSpeed = nSpeed;
}

void CKeldaView::OnShowLabels()
{
    m_bShowLabels = !m_bShowLabels;
    Invalidate();
}

void CKeldaView::OnFlashCaptures()
{
    m_bFlashCaptures = !m_bFlashCaptures;
}

void CKeldaView::PaintBoard(QPainter& painter)
{
    OnDraw(&painter);
}

void CKeldaView::RebuildBoardImage()
{
    m_layout = CBoardLayout::FromClient(size());
    m_labelFont = CreateLabelFont(m_layout);
    // Free the old images before the new ones are allocated.
    m_boardImage = QImage();
    m_workImage = QImage();
    m_windowImage = QImage();
    const QSize sizeClient = m_layout.m_rcClient.size();
    if (!sizeClient.isEmpty()) {
        m_boardImage = QImage(sizeClient, QImage::Format_RGB32);
        QPainter dc(&m_boardImage);
        DrawBoard(dc, m_layout);
        dc.end();
        m_workImage = QImage(sizeClient, QImage::Format_RGB32);
        m_windowImage = QImage(sizeClient, QImage::Format_RGB32);
    }
    m_pieceImages.Render(m_layout.m_nPieceRadius);
    // The pane's picture is gone with the old window image; the next paint composes it anew.
    Invalidate();
}

void CKeldaView::OnDraw(QPainter* pDC)
{
    Redraw(&m_state, pDC);
}

void CKeldaView::Redraw(const CState* pState, QPainter* pDC)
{
    ComposeFrame(pState, {}, pDC);
}

void CKeldaView::ComposeFrame(const CState* pState, const std::function<void(QPainter&)>& drawOnTop,
                              QPainter* pDC)
{
    if (!pDC) {
        DrawOnWindow(m_layout.m_rcClient, [&](QPainter& dc) { ComposeFrame(pState, drawOnTop, &dc); });
        return;
    }
    if (!IsLaidOut())
        return;
    QPainter work(&m_workImage);
    CopyArea(work, m_boardImage, m_layout.m_rcClient);
    DrawPieces(pState, &work);
    if (m_bShowLabels)
        DrawLabels(work);
    if (drawOnTop)
        drawOnTop(work);
    work.end();
    pDC->drawImage(QPoint(0, 0), m_workImage);
}

void CKeldaView::DrawPieces(const CState* pState, QPainter* pDC)
{
    if (!pDC) {
        DrawOnWindow(m_layout.m_rcClient, [&](QPainter& dc) { DrawPieces(pState, &dc); });
        return;
    }
    ForEachCellByRow([&](int x, int y) {
        if (const int nPiece = pState->GetCell(x, y)) {
            const QPoint pt = CellToPoint(CCoord(x, y));
            DrawPiece(*pDC, pt.x(), pt.y(), nPiece);
        }
    });
}

void CKeldaView::DrawPiece(QPainter& dc, int x, int y, int nPiece) const
{
    m_pieceImages.DrawPiece(dc, x, y, nPiece);
}

void CKeldaView::DrawLabels(QPainter& dc) const
{
    ::DrawLabels(dc, m_layout, m_labelFont);
}

void CKeldaView::DrawArrow(QPainter& dc, int x1, int y1, int x2, int y2) const
{
    ::DrawArrow(dc, m_layout.m_nPieceRadius, QPoint(x1, y1), QPoint(x2, y2));
}

void CKeldaView::RedrawRect(const CState* pState, QRect rc, QPainter* pDC)
{
    const int r = m_layout.m_nPieceRadius;
    if (!pDC) {
        // The squares restored reach up to a piece size beyond rc.
        const QRect rcTouched = rc.adjusted(-2 * r, -2 * r, 2 * r + 1, 2 * r + 1);
        DrawOnWindow(rcTouched, [&](QPainter& dc) { RedrawRect(pState, rc, &dc); });
        return;
    }
    // Pieces whose discs reach into rc are redrawn even when their centres lie outside it.
    rc.adjust(-r, -r, r, r);
    ForEachCellByRow([&](int x, int y) {
        const QPoint pt = CellToPoint(CCoord(x, y));
        if (!rc.contains(pt))
            return;
        if (const int nPiece = pState->GetCell(x, y))
            DrawPiece(*pDC, pt.x(), pt.y(), nPiece);
        else
            CopyArea(*pDC, m_boardImage, QRect(pt - QPoint(r, r), m_layout.m_sizePiece));
    });
}

void CKeldaView::DragPieceTo(int x, int y)
{
    if (!IsLaidOut())
        return;
    // The covered area only grows, so the start cell, the arrow and every earlier place of the
    // piece are repainted and nothing stale remains on screen.
    const int r = m_layout.m_nPieceRadius;
    m_rcDrag = m_rcDrag.united(QRect(x - r, y - r, 2 * r, 2 * r));
    // Under the dragged piece the game's position still has it on its start cell.
    const CState& state = m_pGame->GetState();
    QPainter work(&m_workImage);
    CopyArea(work, m_boardImage, m_rcDrag);
    RedrawRect(&state, m_rcDrag, &work);
    DrawPiece(work, x, y, state.GetCurrentPlayer());
    const QPoint ptFrom = CellToPoint(m_move.GetFrom());
    DrawArrow(work, ptFrom.x(), ptFrom.y(), x, y);
    work.end();
    DrawOnWindow(m_rcDrag, [&](QPainter& dc) { CopyArea(dc, m_workImage, m_rcDrag); });
}

void CKeldaView::paintEvent(QPaintEvent* pEvent)
{
    if (m_windowImage.isNull())
        return;
    if (m_bInvalid) {
        m_bInvalid = false;
        QPainter dc(&m_windowImage);
        OnDraw(&dc);
    }
    QPainter window(this);
    window.drawImage(pEvent->rect(), m_windowImage, pEvent->rect());
}

void CKeldaView::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    RebuildBoardImage();
}

void CKeldaView::DrawOnWindow(const QRect& rcTouched, const std::function<void(QPainter&)>& draw)
{
    if (m_windowImage.isNull())
        return;
    QPainter dc(&m_windowImage);
    draw(dc);
    dc.end();
    repaint(rcTouched);
}

void CKeldaView::Invalidate()
{
    m_bInvalid = true;
    update();
}
