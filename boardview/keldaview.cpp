#include "keldaview.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "arrow.h"
#include "boardaccessible.h"
#include "boardannouncer.h"
#include "boardpainter.h"
#include "tilemarks.h"
#include "engine/game.h"
#include "play/gamecontroller.h"

CKeldaView::CKeldaView(CGameController* pController, QWidget* pParent)
    : QWidget(pParent),
      m_pController(pController)
{
    // A screen reader reads the cells and hears the game, from the first name given on.
    CBoardAccessible::InstallFactory();
    ConnectController();
    // Every frame covers the whole pane: no background erase before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    // Click, Tab and F6 give the board the keyboard, for play and for the review keys.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Board"));
    new CBoardAnnouncer(pController, this);
}

CKeldaView::CKeldaView(CGameController* pController, CScratch)
    : m_pController(pController),
      m_bScratch(true)
{
}

CKeldaView::~CKeldaView()
{
    if (!m_bScratch)
        m_pController->ForgetAnimation(this);
}

void CKeldaView::ConnectController()
{
    // Direct connections: the board is drawn before the controller goes on.
    constexpr Qt::ConnectionType direct = Qt::DirectConnection;
    CGameController* pController = m_pController;
    pController->SetAnimation(this);
    connect(pController, &CGameController::BoardChanged, this, &CKeldaView::OnBoardChanged, direct);
    connect(pController, &CGameController::ReviewedTurnShown, this,
            &CKeldaView::OnReviewedTurnShown, direct);
    connect(
        pController, &CGameController::TurnSuggested, this,
        [this](const CMove& turn) { MoveCursorTo(turn.GetFrom()); }, direct);
    connect(pController, &CGameController::GuidesChanged, this, &CKeldaView::Invalidate, direct);
}

void CKeldaView::OnInitialUpdate() { RebuildBoardImage(); }

void CKeldaView::OnBoardChanged(const CState& position) { Redraw(&position, nullptr); }

void CKeldaView::OnReviewedTurnShown()
{
    // The position under review; the end of a review draws the live game by itself.
    if (m_pController->IsReviewing())
        OnDraw(nullptr);
}

bool CKeldaView::IsCursorShown() const
{
    return m_cursor.IsInUse() && hasFocus() && !m_pController->IsReviewing();
}

bool CKeldaView::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::MouseButtonPress || pEvent->type() == QEvent::KeyPress)
        DropSuggestedSlide();
    return QWidget::event(pEvent);
}

void CKeldaView::OnRefresh()
{
    if (m_pController->IsReviewing())
        OnDraw(nullptr);
    else
        Redraw(&m_pController->GetGame().GetState(), nullptr);
}

void CKeldaView::SetAnimSpeed(int nSpeed) { m_nAnimSpeed = nSpeed; }

void CKeldaView::OnShowLabels()
{
    m_bShowLabels = !m_bShowLabels;
    Invalidate();
}

void CKeldaView::SetTileMarks(bool bMarks)
{
    if (bMarks == m_bTileMarks)
        return;
    m_bTileMarks = bMarks;
    // The marks belong to the board image and the piece images.
    if (IsLaidOut())
        RebuildBoardImage();
}

void CKeldaView::OnFlashCaptures() { m_bFlashCaptures = !m_bFlashCaptures; }

void CKeldaView::PaintBoard(QPainter& painter) { OnDraw(&painter); }

QImage CKeldaView::RenderBoard(const QSize& size, double dScale) const
{
    // A view of its own, never shown, with this one's position and options, laid out for the
    // page whatever the screen's ratio: one pixel of the image per board pixel.
    CKeldaView scratch(m_pController, CScratch());
    scratch.m_bShowLabels = m_bShowLabels;
    scratch.m_bTileMarks = m_bTileMarks;
    scratch.resize((QSizeF(size) / dScale).toSize());
    scratch.LayOut(dScale, size);
    if (!scratch.IsLaidOut()) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
    scratch.ComposeShown();
    return scratch.m_workCanvas.GetImage().copy();
}

void CKeldaView::RebuildBoardImage()
{
    // The images have the screen's resolution.
    LayOut(devicePixelRatioF());
}

void CKeldaView::LayOut(double dRatio, const QSize& sizePage)
{
    // A logical pixel of the pane is dRatio pixels of the images; a page gives its own size.
    const QSize sizeDevice = sizePage.isEmpty()
                                 ? QSize(static_cast<int>(std::ceil(width() * dRatio)),
                                         static_cast<int>(std::ceil(height() * dRatio)))
                                 : sizePage;
    m_layout = CBoardLayout::FromClient(sizeDevice, dRatio);
    m_layout.m_bPage = !sizePage.isEmpty();
    // Free the old images before the new ones are allocated.
    m_boardImage = QImage();
    m_workCanvas.Create(QSize());
    m_windowCanvas.Create(QSize());
    const QSize sizeClient = m_layout.m_rcClient.size();
    if (!sizeClient.isEmpty()) {
        m_boardImage = QImage(sizeClient, QImage::Format_RGB32);
        QPainter dc(&m_boardImage);
        DrawBoard(dc, m_layout);
        if (m_bTileMarks)
            DrawTileMarks(dc, m_layout);
        dc.end();
        m_workCanvas.Create(sizeClient);
        m_windowCanvas.Create(sizeClient);
    }
    m_labels.Build(m_layout, m_boardImage);
    m_pieceImages.Render(m_layout.m_nPieceRadius, m_bTileMarks);
    // The pane's picture is gone with the old window canvas; the next paint composes it anew.
    Invalidate();
}

void CKeldaView::OnDraw(QPainter* pDC)
{
    if (!IsLaidOut())
        return;
    ComposeShown();
    ShowFrame(pDC);
}

void CKeldaView::ComposeShown()
{
    // A picture of the board shows the live game, as the working copy has it.
    if (!m_bScratch && m_pController->IsReviewing())
        ComposeReview();
    else {
        ComposeFrame(&m_pController->GetWorkingState());
        DrawSuggestedSlide();
    }
}

void CKeldaView::ComposeReview()
{
    ComposeFrame(&m_pController->GetReviewState());
    if (const std::optional<CMove> move = m_pController->GetReviewedMove())
        DrawTurnArrow(*move);
}

void CKeldaView::DrawTurnArrow(const CMove& turn)
{
    const QPoint ptFrom = m_layout.CellToPoint(turn.GetFrom());
    const QPoint ptTo = m_layout.CellToPoint(turn.GetTo());
    DrawArrow(m_workCanvas, ptFrom.x(), ptFrom.y(), ptTo.x(), ptTo.y());
}

void CKeldaView::Redraw(const CState* pState, QPainter* pDC)
{
    if (!IsLaidOut())
        return;
    ComposeFrame(pState);
    ShowFrame(pDC);
}

void CKeldaView::ShowFrame(QPainter* pDC)
{
    if (pDC) {
        // The frame is in device pixels; the painter's own scale maps the pane's logical size.
        const QSizeF sizeLogical = QSizeF(m_layout.m_rcClient.size()) / m_layout.m_dRatio;
        pDC->drawImage(QRectF(QPointF(0, 0), sizeLogical), m_workCanvas.GetImage());
    } else
        ShowWorkImage(m_layout.m_rcClient);
}

void CKeldaView::ComposeFrame(const CState* pState)
{
    m_workCanvas.RestoreBoard(m_boardImage);
    DrawPieces(pState, &m_workCanvas);
    if (m_bShowLabels)
        DrawLabels(m_workCanvas);
    DrawGuides(pState);
    if (IsCursorShown())
        DrawCursor(m_workCanvas);
}

void CKeldaView::DrawPieces(const CState* pState, CCanvas* pDC)
{
    if (!pDC) {
        if (IsLaidOut()) {
            DrawPieces(pState, &m_windowCanvas);
            repaint();
        }
        return;
    }
    ForEachCellByRow([&](int x, int y) {
        if (const int nPiece = pState->GetCell(x, y)) {
            const QPoint pt = m_layout.CellToPoint(CCoord(x, y));
            DrawPiece(*pDC, pt.x(), pt.y(), nPiece);
        }
    });
}

void CKeldaView::DrawPiece(CCanvas& dc, int x, int y, int nPiece) const
{
    m_pieceImages.DrawPiece(dc, x, y, nPiece);
}

void CKeldaView::DrawLabels(CCanvas& dc) const { m_labels.Draw(dc); }

void CKeldaView::DrawArrow(CCanvas& dc, int x1, int y1, int x2, int y2) const
{
    const std::optional<CArrow> arrow =
        MakeArrow(m_layout.m_nPieceRadius, QPoint(x1, y1), QPoint(x2, y2), m_layout.m_dRatio);
    if (!arrow)
        return;
    QPainter painter(&dc.Draw(arrow->GetBounds()));
    ::DrawArrow(painter, *arrow);
}

void CKeldaView::RedrawRect(const CState* pState, QRect rc, CCanvas* pDC)
{
    const int r = m_layout.m_nPieceRadius;
    if (!pDC) {
        if (IsLaidOut()) {
            RedrawRect(pState, rc, &m_windowCanvas);
            // The squares restored reach up to a piece size beyond rc.
            repaint(m_layout.ToLogical(rc.adjusted(-2 * r, -2 * r, 2 * r + 1, 2 * r + 1)));
        }
        return;
    }
    // Pieces whose discs reach into rc are redrawn even when their centres lie outside it.
    rc.adjust(-r, -r, r, r);
    ForEachCellByRow([&](int x, int y) {
        const QPoint pt = m_layout.CellToPoint(CCoord(x, y));
        if (!rc.contains(pt))
            return;
        if (const int nPiece = pState->GetCell(x, y))
            DrawPiece(*pDC, pt.x(), pt.y(), nPiece);
        else
            pDC->RestoreBoard(m_boardImage, QRect(pt - QPoint(r, r), m_layout.m_sizePiece));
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
    const CState& state = m_pController->GetGame().GetState();
    m_workCanvas.RestoreBoard(m_boardImage, m_rcDrag);
    RedrawRect(&state, m_rcDrag, &m_workCanvas);
    DrawLandingMarks(m_workCanvas, &m_rcDrag);
    DrawPiece(m_workCanvas, x, y, state.GetCurrentPlayer());
    const QPoint ptFrom = m_layout.CellToPoint(m_dragStart);
    DrawArrow(m_workCanvas, ptFrom.x(), ptFrom.y(), x, y);
    ShowWorkImage(m_rcDrag);
}

void CKeldaView::SetDragStart(const CCoord& from, const QRect& rcCovered)
{
    m_dragStart = from;
    m_rcDrag = rcCovered;
}

void CKeldaView::ShowWorkImage(const QRect& rc)
{
    if (!IsLaidOut())
        return;
    if (!rc.contains(m_layout.m_rcClient)) {
        m_windowCanvas.CopyFrom(m_workCanvas, rc);
        repaint(m_layout.ToLogical(rc));
        return;
    }
    // A whole frame is flipped instead of copied: outside the area a caller has just composed,
    // the work canvas's contents are undefined anyway. Both pictures equal the board except where
    // they changed, and each other where they show the same stamps, so the screen changes only
    // where they differ.
    const QRegion rgnShown = m_workCanvas.DifferenceFrom(m_windowCanvas);
    m_workCanvas.swap(m_windowCanvas);
    repaint(m_layout.ToLogical(rgnShown));
}

void CKeldaView::paintEvent(QPaintEvent* pEvent)
{
    // Moved to a screen of another resolution: every image is made anew for it.
    if (devicePixelRatioF() != m_layout.m_dRatio)
        RebuildBoardImage();
    if (m_windowCanvas.IsNull())
        return;
    if (m_bInvalid) {
        m_bInvalid = false;
        ComposeShown();
        m_windowCanvas.CopyFrom(m_workCanvas, m_layout.m_rcClient);
    }
    // Each device pixel of the picture lands on one pixel of the screen: the painter's scale from
    // logical to device pixels is undone, and the copies are plain blits.
    QPainter window(this);
    window.setWorldTransform(QTransform::fromScale(1 / m_layout.m_dRatio, 1 / m_layout.m_dRatio));
    for (const QRect& rc : pEvent->region()) {
        const QRect rcDevice = m_layout.ToDevice(rc);
        window.drawImage(rcDevice.topLeft(), m_windowCanvas.GetImage(), rcDevice);
    }
}

void CKeldaView::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    RebuildBoardImage();
}

void CKeldaView::Invalidate()
{
    m_bInvalid = true;
    update();
}
