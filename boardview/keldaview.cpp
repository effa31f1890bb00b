#include "keldaview.h"

#include <QPainter>

#include "document/keldadoc.h"

CKeldaView::CKeldaView(CKeldaDoc* pDoc, QWidget* pParent)
    : QWidget(pParent), m_pDoc(pDoc), m_pGame(pDoc->GetGame())
{
}

void CKeldaView::OnInitialUpdate() {}
void CKeldaView::NewGame() {}
void CKeldaView::RestartTurn() {}
void CKeldaView::SuggestMove() {}
void CKeldaView::OnRefresh() {}
void CKeldaView::SetAnimSpeed(int nSpeed) { m_nAnimSpeed = nSpeed; }
void CKeldaView::OnShowLabels() { m_bShowLabels = !m_bShowLabels; }
void CKeldaView::OnFlashCaptures() { m_bFlashCaptures = !m_bFlashCaptures; }
void CKeldaView::PaintBoard(QPainter&) {}
