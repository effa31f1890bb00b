// The guides on the board: the last turn played stays drawn as its slide's arrow until the next
// turn starts, and while a piece is picked up the cells it may land on carry a ring. Without the
// guides the board shows neither.
#include <QPainter>

#include "engine/game.h"
#include "keldaview.h"
#include "play/gamecontroller.h"

namespace {

// The ring's pens, in logical pixels: a black rim under a white line, as the arrow is drawn.
constexpr double RING_RIM = 5.0;
constexpr double RING_LINE = 3.0;

}  // namespace

bool CKeldaView::HasGuides() const
{
    return !m_bScratch && m_pController->HasGuides() && !m_pController->IsReviewing();
}

void CKeldaView::DrawGuides(const CState* pState)
{
    if (!HasGuides())
        return;
    const CGameController& controller = *m_pController;
    if (controller.IsSliding()) {
        DrawLandingMarks(m_workCanvas, nullptr);
        return;
    }
    // The live position after the last turn: not a frame of an animation, nor a person's slide
    // waiting for its drop, which begins the next turn.
    const CGame& game = controller.GetGame();
    if (controller.IsDropPhase() || game.GetNumMoves() == 0 ||
        !pState->IsSamePosition(game.GetState()))
        return;
    DrawTurnArrow(game.GetMove(game.GetNumMoves() - 1));
}

void CKeldaView::DrawLandingMarks(CCanvas& dc, const QRect* pArea)
{
    if (!HasGuides())
        return;
    const int r = m_layout.m_nPieceRadius;
    for (const CCoord& cell : m_pController->GetLandingCells())
        // Within a drag only the cells it has just put back, as RedrawRect does.
        if (!pArea || pArea->adjusted(-r, -r, r, r).contains(m_layout.CellToPoint(cell)))
            DrawRing(dc, cell);
}

void CKeldaView::DrawRing(CCanvas& dc, const CCoord& cell)
{
    const double dRatio = m_layout.m_dRatio;
    const int nRing = m_layout.m_nPieceRadius / 3;
    const int nReach = nRing + static_cast<int>(RING_RIM * dRatio);
    const QPoint pt = m_layout.CellToPoint(cell);
    QPainter painter(&dc.Draw(QRect(pt - QPoint(nReach, nReach), QSize(2, 2) * nReach)));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const auto& [dWidth, colour] :
         {std::pair(RING_RIM, Qt::black), std::pair(RING_LINE, Qt::white)}) {
        painter.setPen(QPen(QColor(colour), dWidth * dRatio));
        painter.drawEllipse(QPointF(pt), nRing, nRing);
    }
}
