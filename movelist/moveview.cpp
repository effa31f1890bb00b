#include "moveview.h"

#include "document/keldadoc.h"

CMoveView::CMoveView(CKeldaDoc* pDoc, QWidget* pParent)
    : QAbstractScrollArea(pParent), m_pDoc(pDoc), m_pGame(pDoc->GetGame())
{
}

void CMoveView::OnInitialUpdate() {}
void CMoveView::DrawTurnRow(QPainter*, int, const CMove*) {}
void CMoveView::DrawPieceCounts(QPainter*, const CState*) {}
void CMoveView::ScrollToEnd() {}
void CMoveView::InvalidateAll() { viewport()->update(); }
