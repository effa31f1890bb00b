#pragma once

#include <QAbstractScrollArea>

class CKeldaDoc;
class CGame;
class CMove;
class CState;
class QPainter;

// The right-hand pane: seat panels with style selectors and the list of turns.
// (Placeholder until the move list lands.)
class CMoveView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit CMoveView(CKeldaDoc* pDoc, QWidget* pParent = nullptr);

    // After a new or opened document: scroll range and the selectors from the settings.
    void OnInitialUpdate();

    // Direct drawing for the board view; a null painter draws onto the pane itself.
    void DrawTurnRow(QPainter* pDC, int nRow, const CMove* pMove);
    void DrawPieceCounts(QPainter* pDC, const CState* pState);
    void ScrollToEnd();
    // A full repaint of the whole pane.
    void InvalidateAll();

signals:
    // A seat's style was changed: the scheduler should run.
    void StyleChanged();

protected:
    CKeldaDoc* m_pDoc;
    CGame* m_pGame;
};
