#pragma once

#include <QEvent>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QWidget>
#include <optional>
#include <string>

#include "boardlayout.h"
#include "canvas.h"
#include "engine/move.h"
#include "engine/state.h"
#include "keyboardcursor.h"
#include "labels.h"
#include "pieceimages.h"
#include "play/turnanimation.h"

class CGameController;
class QPainter;

// The board pane: lays the board out for the pane's size, draws it double-buffered, animates the
// computer's turns and hands a person's input to the game controller, whose signals it redraws on.
//
// Every frame is composed in the work canvas over the board image (background, outline and tiles,
// drawn once per layout) and reaches the pane in one copy. The pane shows the window canvas:
// drawing "on the window" paints into it and repaints the touched area at once, while a repaint
// the platform asks for (first show, resize, Show Labels) composes the working copy of the
// position anew. The canvases know where they differ from the board, so a frame costs in
// proportion to its pieces rather than to the size of the pane.
//
// The pane's size and the mouse are in logical pixels; the layout and every image are in the
// screen's device pixels, so the board is drawn sharp at any device pixel ratio and each device
// pixel of the canvases is one pixel on the screen. At a ratio of 1 the two are the same.
class CKeldaView : public QWidget, public CTurnAnimation
{
    Q_OBJECT

signals:
    // A message of the board's own for the status bar (how to go on with the keyboard). Connect
    // it directly, as the controller's.
    void StatusText(const QString& strText);

public:
    // Shows and takes input for the controller's game, and animates its computer turns.
    explicit CKeldaView(CGameController* pController, QWidget* pParent = nullptr);
    ~CKeldaView() override;

    // After a new or opened document: the layout, nothing posted (the controller's own initial
    // update comes first).
    void OnInitialUpdate();
    CGameController* GetController() const { return m_pController; }

    // Draws the turn's slide as the drag arrow over the live position, until the next press or
    // key on the board, or until the position changes.
    void ShowSuggestedSlide(const CMove& turn);

    // View options and their check marks.
    void OnRefresh();
    void SetAnimSpeed(int nSpeed);
    int GetAnimSpeed() const { return m_nAnimSpeed; }
    void OnShowLabels();
    bool IsShowLabels() const { return m_bShowLabels; }
    void OnFlashCaptures();
    bool IsFlashCaptures() const { return m_bFlashCaptures; }
    // Each tile and piece marked with its colour's letter; off at first.
    void SetTileMarks(bool bMarks);
    bool IsTileMarks() const { return m_bTileMarks; }

    // Paints the board as the pane shows it, with its top-left corner at (0, 0) of the painter.
    void PaintBoard(QPainter& painter);
    // The board as the pane shows it, laid out afresh for a picture of the given size, as the
    // pane would draw it at that size; the pane's own layout and picture stay as they are.
    // dScale is how many of the picture's pixels a pixel of the pane stands for: every line is
    // that much wider, as in the pane's picture enlarged (the labels follow the board's size).
    QImage RenderBoard(const QSize& size, double dScale = 1.0) const;

    // The animation of the controller's computer turns.
    bool StartAnimation(const CMove& turn, const CState& before) override;
    bool StopAnimation() override;
    bool IsAnimating() const override { return m_nTimerId != 0; }
    // The number of frames the turn's slide takes at the current speed.
    int CountAnimFrames(const CMove& turn) const;

    // The keyboard's cell cursor, and whether its ring is on the board: only in the live game,
    // while the board has the focus and the keyboard was used on it (mouse play shows no ring).
    const CCoord& GetCursor() const { return m_cursor.GetCell(); }
    bool IsCursorShown() const;

    // Screen geometry of the last layout, in the pane's logical pixels.
    QPoint CellToPoint(const CCoord& cell) const
    {
        return m_layout.ToLogical(m_layout.CellToPoint(cell));
    }
    CCoord PointToCell(const QPoint& pt) const
    {
        return m_layout.PointToCell(m_layout.ToDevice(pt));
    }

    // The drawing one step at a time, for the tests and benchmarks that check frames: the layout
    // and the images of the last layout, the frame last composed, and a drag set up as a press
    // on a cell leaves it (from that cell, having covered rcCovered so far).
    const CBoardLayout& GetLayout() const { return m_layout; }
    const QImage& GetBoardImage() const { return m_boardImage; }
    const CPieceImages& GetPieceImages() const { return m_pieceImages; }
    const CCanvas& GetWorkCanvas() const { return m_workCanvas; }
    const QRect& GetDragArea() const { return m_rcDrag; }
    void SetDragStart(const CCoord& from, const QRect& rcCovered);
    // Drawing, in device pixels. A drawing target is a canvas of the client size; where it may be
    // null, null means the window itself: the drawing goes to the pane's picture and is on screen
    // when the call returns. OnDraw and Redraw take any painter, the printer's too, and paint the
    // pane's logical size on it. Redraw composes a full frame of the position in the work canvas
    // and copies it to pDC.
    void Redraw(const CState* pState, QPainter* pDC);
    void DrawPiece(CCanvas& dc, int x, int y, int nPiece) const;
    void DrawArrow(CCanvas& dc, int x1, int y1, int x2, int y2) const;
    // Restores the cells whose centres lie in rc grown by a piece radius: the board where the
    // cell is empty, its piece otherwise.
    void RedrawRect(const CState* pState, QRect rc, CCanvas* pDC);
    // One step of a drag: the dragged piece centred on (x, y) and the arrow from its start cell,
    // repainting everything the drag has covered since the press.
    void DragPieceTo(int x, int y);

protected:
    bool event(QEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    // A view of its own for a picture, never shown: it draws the controller's working copy but
    // follows none of its signals, shows no review and animates nothing.
    struct CScratch
    {};
    CKeldaView(CGameController* pController, CScratch);
    // Follows the controller's signals.
    void ConnectController();
    // The position the controller has the board show, drawn at once.
    void OnBoardChanged(const CState& position);
    void OnReviewedTurnShown();

    // Lays the board out for the current client area and rebuilds the font and every image, at
    // the screen's device pixel ratio or at the one given.
    void RebuildBoardImage();
    // For a page, sizePage is its size in pixels and dRatio its pixels to one of the pane's.
    void LayOut(double dRatio, const QSize& sizePage = QSize());
    // False before the first layout and while the client area is empty: nothing is drawn then.
    bool IsLaidOut() const { return !m_workCanvas.IsNull(); }
    // Asks for a repaint through OnDraw.
    void Invalidate();

    // Composes what the pane shows and copies it to pDC.
    void OnDraw(QPainter* pDC);
    // The board, the position's pieces and the labels in the work canvas, not yet shown.
    void ComposeFrame(const CState* pState);
    // What the pane shows, in the work canvas: the position under review, or the working copy.
    void ComposeShown();
    // Copies the frame composed in the work canvas to pDC, or to the window when pDC is null.
    void ShowFrame(QPainter* pDC);
    void DrawPieces(const CState* pState, CCanvas* pDC);
    void DrawLabels(CCanvas& dc) const;
    void DrawCursor(CCanvas& dc) const;
    // Copies the area rc of the work canvas to the window, on screen at once.
    void ShowWorkImage(const QRect& rc);
    // The arrow of a suggested slide, in the work canvas, while it applies to the live position;
    // the next gesture removes it.
    void DrawSuggestedSlide();
    void DropSuggestedSlide();

    // The animation timer: one frame per tick.
    void OnTimer();
    void DrawAnimFrame(const CMove& turn, int i, int n);
    // The position under review and its turn's arrow, in the work canvas, not yet shown.
    void ComposeReview();
    // The turn's slide as an arrow from its cell to its landing cell, in the work canvas.
    void DrawTurnArrow(const CMove& turn);

    // The guides (guides.cpp), in the live game only and never in a picture of the board: over
    // the position composed, the last turn's arrow, or the landing cells of a picked piece; the
    // landing cells alone within a drag's area when one is given.
    bool HasGuides() const;
    void DrawGuides(const CState* pState);
    void DrawLandingMarks(CCanvas& dc, const QRect* pArea);
    // A white ring with a black rim inside the cell: where a piece may land or be dropped.
    void DrawRing(CCanvas& dc, const CCoord& cell);

    // Mouse play; the points are in device pixels.
    void OnLButtonDown(const QPoint& point);
    // A press of the left button at a point of the pane, in logical pixels.
    void PressWithMouse(const QPointF& ptPress);
    void OnMouseMove(const QPoint& point);
    void OnLButtonUp();
    // A press on a cell, by the mouse or the keyboard, handed to the controller; when it picks a
    // piece, its drag starts here. True when a piece was picked.
    bool PressOnCell(const CCoord& cell);
    // Ends a drag whose release will not come, as if the piece had never been picked up.
    void CancelDrag();

    // Keyboard play: the cell cursor, Space or Enter to press on its cell, Escape to put a picked
    // piece back.
    void MoveCursorTo(const CCoord& cell);
    void MoveCursor(int nKey);
    // After the cursor moved: a piece picked with the keyboard goes with it.
    void OnCursorMoved();
    void OnSelectKey();
    void OnEscapeKey();
    // The mouse takes over: a piece picked with the keyboard goes back, and the ring goes.
    void LeaveKeyboardPlay();
    // Shows the position on the board again with the cursor as it is now, and a picked piece
    // over the cursor's cell.
    void ShowCursorChange();

    static constexpr int ANIMATION_PERIOD_MS = 10;

    CGameController* m_pController;  // outlives the view
    CBoardLayout m_layout;  // m_rcClient, m_dCellSize, m_nPieceRadius, m_nPieceSize, m_sizePiece
    CLabelLayer m_labels;   // the row letters and column digits over the board
    CCoord m_dragStart;     // the cell the drag's arrow starts from
    QPoint m_ptGrabOffset;  // press point minus the grabbed cell's centre
    QRect m_rcDrag;         // the area the drag has covered so far
    std::optional<QPointF> m_ptSecondPress;  // a double-click's second press, until it moves
    int m_nAnimSpeed = 2;                    // 0 None, 1 Slow, 2 Medium, 3 Fast
    bool m_bShowLabels = true;
    QImage m_boardImage;  // background, outline and tiles
    CPieceImages m_pieceImages;
    CCanvas m_workCanvas;  // where each frame is composed
    CMove m_animMove;      // the computer turn being animated
    int m_nAnimFrame = 0;
    int m_nAnimFrames = 0;
    CState m_animState;  // the position before the animated turn
    bool m_bFlashCaptures = true;
    bool m_bTileMarks = false;

    CKeyboardCursor m_cursor;               // the keyboard's cell cursor
    int m_nTimerId = 0;                     // the animation timer while it runs
    CCanvas m_windowCanvas;                 // what the pane shows
    std::optional<CMove> m_suggestedSlide;  // shown over the position it was suggested for
    CState m_suggestedFor;
    bool m_bScratch = false;  // a view for a picture only
    bool m_bInvalid = true;
};
