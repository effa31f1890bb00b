#pragma once

#include <QEvent>
#include <QWidget>

class CKeldaDoc;
class CGame;
class CMoveView;

// The board pane: draws the board and drives play. (Placeholder until the board view lands.)
class CKeldaView : public QWidget
{
    Q_OBJECT

public:
    // The scheduler message, posted to the view to run one step of play.
    static constexpr QEvent::Type ID_SCHEDULER = static_cast<QEvent::Type>(32840);

    explicit CKeldaView(CKeldaDoc* pDoc, QWidget* pParent = nullptr);

    // The move list pane the view reports turns to; may stay null.
    void SetMoveListView(CMoveView* pMoveView) { m_pMoveView = pMoveView; }

    // After a new or opened document: layout and working copy, nothing posted.
    void OnInitialUpdate();

    // Game commands.
    void NewGame();
    void RestartTurn();
    void SuggestMove();

    // View options and their check marks.
    void OnRefresh();
    void SetAnimSpeed(int nSpeed);
    int GetAnimSpeed() const { return m_nAnimSpeed; }
    void OnShowLabels();
    bool IsShowLabels() const { return m_bShowLabels; }
    void OnFlashCaptures();
    bool IsFlashCaptures() const { return m_bFlashCaptures; }

    // Paints the board as the pane shows it, with its top-left corner at (0, 0) of the painter.
    void PaintBoard(class QPainter& painter);

protected:
    CKeldaDoc* m_pDoc;
    CGame* m_pGame;
    CMoveView* m_pMoveView = nullptr;
    int m_nAnimSpeed = 2;
    bool m_bShowLabels = true;
    bool m_bFlashCaptures = true;
};
