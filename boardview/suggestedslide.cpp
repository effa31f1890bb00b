// A suggested turn on the board: its slide drawn as the drag arrow over the live position until
// the next press or key on the board, or until the position changes.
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
    if (!m_suggestedSlide || !m_suggestedFor.IsSamePosition(m_pController->GetGame().GetState()) ||
        m_pController->IsDropPhase())
        return;
    DrawTurnArrow(*m_suggestedSlide);
}

void CKeldaView::DropSuggestedSlide()
{
    if (!m_suggestedSlide)
        return;
    m_suggestedSlide.reset();
    OnDraw(nullptr);
}
