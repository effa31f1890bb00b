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
#include "review.h"

class CKeldaDoc;
class CSeatWorker;
class CGame;
class QPainter;

// The board pane: lays the board out for the pane's size, draws it double-buffered and drives play.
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
class CKeldaView : public QWidget
{
    Q_OBJECT

signals:
    // A turn was played, taken back or played again: the game is no longer what was saved.
    void TurnsChanged();
    // A message for the status bar. Connect it directly: the text must be on screen before the
    // view goes on, which may be to compute a computer turn.
    void StatusText(const QString& strText);
    // What the move list is to show, for the frame to pass on; the list is drawn when the signal
    // returns. The game's turns were played, taken back or shown anew: the list follows the game
    // (with fresh piece counts when pCounts is given) and shows its end.
    void GameShown(const CState* pCounts);
    // The list is read again from the game where it stands.
    void MoveListInvalidated();
    // A person's slide before its drop, in the row of the turn being entered, and the piece
    // counts after it.
    void SlideShown(int nRow, const CMove& slide, const CState& counts);
    // The turn shown in review, 0 for none.
    void ReviewedTurnShown(int nTurn);
    // A slide began or stopped waiting for its drop, which is what Undo takes back first.
    void DropPhaseChanged();

public:
    // The scheduler message, posted to the view to run one step of play.
    static constexpr QEvent::Type ID_SCHEDULER = static_cast<QEvent::Type>(32840);

    explicit CKeldaView(CKeldaDoc* pDoc, QWidget* pParent = nullptr);

    // After a new or opened document: layout and working copy, nothing posted.
    void OnInitialUpdate();

    // Game commands.
    void NewGame();
    void RestartTurn();
    void SuggestMove();
    // Draws the turn's slide as the drag arrow over the live position, until the next press or
    // key on the board, or until the position changes.
    void ShowSuggestedSlide(const CMove& turn);
    // Undo takes back the last turn, and with a person's seat every turn back to that person's
    // last one; Redo plays again what Undo took back. Afterwards only a person's seat is
    // announced; a computer's seat waits, as after opening a file.
    void UndoTurn();
    void RedoTurn();
    bool CanUndo() const;
    bool CanRedo() const { return m_review.GetTimeline().CanRedo(*m_pGame); }

    // Review: the board shows the position after an earlier turn, marked with the turn's arrow,
    // while the game waits. Review keys: Left and Right step a turn back and forward, Home goes
    // to the start, End and Escape return to the game; true when the key is one of them.
    void ReviewTurn(int nTurn);
    bool OnReviewKey(int nKey);
    void EndReview();
    bool IsReviewing() const { return m_review.IsReviewing(); }
    int GetReviewTurn() const { return m_review.GetTurn(); }
    const CState& GetReviewState() const { return m_review.GetState(); }

    // View options and their check marks.
    void OnRefresh();
    void SetAnimSpeed(int nSpeed);
    int GetAnimSpeed() const { return m_nAnimSpeed; }
    void OnShowLabels();
    bool IsShowLabels() const { return m_bShowLabels; }
    void OnFlashCaptures();
    bool IsFlashCaptures() const { return m_bFlashCaptures; }
    // The level the Expert seats play at (1 to 8), from their next turn on.
    void SetExpertLevel(int nLevel);
    int GetExpertLevel() const;

    // Paints the board as the pane shows it, with its top-left corner at (0, 0) of the painter.
    void PaintBoard(QPainter& painter);
    // The board as the pane shows it, laid out afresh for a picture of the given size, as the
    // pane would draw it at that size; the pane's own layout and picture stay as they are.
    // dScale is how many of the picture's pixels a pixel of the pane stands for: every line is
    // that much wider, as in the pane's picture enlarged (the labels follow the board's size).
    QImage RenderBoard(const QSize& size, double dScale = 1.0) const;

    // Asks for one run of the scheduler; a run already asked for and not yet handled suffices.
    void PostScheduler();
    // Stops play where it stands: a running animation ends at once, showing its turn, and a run
    // of the scheduler asked for is withdrawn. True when play was under way.
    bool PausePlay();
    bool IsAnimating() const { return m_nTimerId != 0; }
    // Stops the search of a computer seat's turn (the Expert's), if one runs, and drops its turn;
    // true when one was stopped (a scheduler run starts it afresh).
    bool StopThinking();
    bool IsThinking() const;
    // The number of frames the turn's slide takes at the current speed.
    int CountAnimFrames(const CMove& turn) const;
    // The view's working copy of the position, and whether the person must drop the bunny piece.
    const CState& GetWorkingState() const { return m_state; }
    bool IsDropPhase() const { return m_bDropPhase; }

    // The keyboard's cell cursor, and whether its ring is on the board: only in the live game,
    // while the board has the focus and the keyboard was used on it (mouse play shows no ring).
    const CCoord& GetCursor() const { return m_cursor.GetCell(); }
    bool IsCursorShown() const { return m_cursor.IsInUse() && hasFocus() && !IsReviewing(); }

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
    // Shows a message in the status bar, through StatusText.
    void SetStatusText(const std::string& text);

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

    // Turn driving: one scheduler run per message, the animation timer, the turn state.
    void OnScheduler();
    void OnTimer();
    void ResetTurnState();
    void BeginPersonTurn();
    void DrawAnimFrame(const CMove& turn, int i, int n);
    // A computer turn played on the game: animated, or drawn at once followed by the next run.
    void ShowComputerTurn(const CMove& turn);
    // A computer seat's chosen turn, at once or back from the worker: played and shown.
    void OnSeatTurn(const CMove& turn);
    // A computer seat could not choose: the status bar says why, and play waits.
    void OnChoiceFailed(const QString& strReason);
    // Ends a running animation at once, showing the finished turn; false when none runs.
    bool StopAnimation();
    // After a turn: full repaint of the move list, optionally fresh piece counts, scroll to the end.
    void RefreshMoveList(const CState* pCounts) { emit GameShown(pCounts); }
    // After a turn was played, taken back or played again.
    void OnTurnsChanged();

    // Review. Leaves review without taking up play; true when play was to go on.
    bool LeaveReview();
    // Shows the position after turn nTurn, beginning the review if need be; one begun by a key
    // also tells how to return.
    void ShowReviewedTurn(int nTurn, bool bByKey);
    // A new or loaded game: no review, nothing taken back, its turns replayed once.
    void StartTimeline();
    // After Undo or Redo: the turn state, the board and the list follow the game.
    void ShowTakenBack();
    // The position under review and its turn's arrow, in the work canvas, not yet shown.
    void ComposeReview();
    // After Undo or Redo, and back from review: announce a person, or say that a computer waits.
    void GoOnOrWait();

    // Mouse play; the points are in device pixels.
    void OnLButtonDown(const QPoint& point);
    // A press of the left button at a point of the pane, in logical pixels.
    void PressWithMouse(const QPointF& ptPress);
    void OnMouseMove(const QPoint& point);
    void OnLButtonUp();
    // A press on a cell, by the mouse or the keyboard: every check and refusal of a person's
    // input, then the drop of the bunny piece or the pick of a piece to move. True when a piece
    // was picked.
    bool PressOnCell(const CCoord& cell);
    // Ends a drag whose release will not come, as if the piece had never been picked up.
    void CancelDrag();
    void EndDrag();
    void AcceptSlide();
    // The slide played on the working copy, waiting for its drop: the request for the drop, and
    // the turn so far as the move list's next row.
    void ShowPendingSlide();
    void SetDropPhase(bool bDropPhase);
    void CompletePersonTurn(const CCoord& drop);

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

    CKeldaDoc* m_pDoc;
    CGame* m_pGame;
    CBoardLayout m_layout;  // m_rcClient, m_dCellSize, m_nPieceRadius, m_nPieceSize, m_sizePiece
    CLabelLayer m_labels;   // the row letters and column digits over the board
    CCoord m_dragFrom;      // the cell of the piece being dragged, set only during a drag
    QPoint m_ptGrabOffset;  // press point minus the grabbed cell's centre
    QRect m_rcDrag;         // the area the drag has covered so far
    std::optional<QPointF> m_ptSecondPress;  // a double-click's second press, until it moves
    CMove m_move;                            // the person's turn being entered
    CState m_state;                          // the view's working copy of the position
    bool m_bDropPhase = false;
    int m_nAnimSpeed = 2;  // 0 None, 1 Slow, 2 Medium, 3 Fast
    bool m_bShowLabels = true;
    QImage m_boardImage;  // background, outline and tiles
    CPieceImages m_pieceImages;
    CCanvas m_workCanvas;  // where each frame is composed
    CMove m_animMove;      // the computer turn being animated
    int m_nAnimFrame = 0;
    int m_nAnimFrames = 0;
    CState m_animState;  // the position before the animated turn
    bool m_bFlashCaptures = true;

    CReview m_review;          // the earlier turn shown, and the turns taken back
    CKeyboardCursor m_cursor;  // the keyboard's cell cursor
    CSeatWorker* m_pSeats;  // plays the computer's seats, searching off the user-interface thread
    int m_nTimerId = 0;     // the animation timer while it runs
    bool m_bSchedulerPending = false;
    CCanvas m_windowCanvas;                 // what the pane shows
    std::optional<CMove> m_suggestedSlide;  // shown over the position it was suggested for
    CState m_suggestedFor;
    bool m_bInvalid = true;
};
