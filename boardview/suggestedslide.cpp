// A suggested turn on the board: its slide drawn as the drag arrow over the live position, or its
// drop ringed when its slide waits for the drop, until the next press or key on the board, or
// until the position changes.
#include "engine/game.h"
#include "keldaview.h"
#include "play/gamecontroller.h"

void CKeldaView::ShowSuggestedSlide(const CMove& turn)
{
    m_suggestedSlide = turn;
    m_suggestedFor = m_pController->GetGame().GetState();
    OnDraw(nullptr);
}

void CKeldaView::DrawSuggestedSlide()
{
    if (!m_suggestedSlide || !m_suggestedFor.IsSamePosition(m_pController->GetGame().GetState()))
        return;
    // A slide waiting for its drop: the drop suggested for it is ringed.
    if (m_pController->IsDropPhase()) {
        if (*m_suggestedSlide == m_pController->GetPendingTurn())
            DrawRing(m_workCanvas, m_suggestedSlide->GetDrop());
        return;
    }
    DrawTurnArrow(*m_suggestedSlide);
}

void CKeldaView::DropSuggestedSlide()
{
    if (!m_suggestedSlide)
        return;
    m_suggestedSlide.reset();
    OnDraw(nullptr);
}
