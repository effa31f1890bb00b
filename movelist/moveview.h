#pragma once

#include <QAbstractScrollArea>
#include <optional>
#include <vector>

#include "engine/move.h"
#include "engine/state.h"
#include "listwindow.h"
#include "search/outsideengine.h"

class CGame;
class CGameController;
class QComboBox;
class QPainter;

// The right-hand pane: a panel per seat with its disc, piece count and style selector, then one
// row per turn played and the head of the next turn. Panels and rows form one tall picture that
// scrolls vertically; the selectors sit on it and scroll with it. Only the part in sight is ever
// drawn, so a history of any length costs the same per paint.
class CMoveView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // Control id of a seat's selector: IDC_STYLE_BASE + player, kept as the combo's "nID" property.
    static constexpr int IDC_STYLE_BASE = 0x402;

    // Height of a turn's row.
    static constexpr int ROW_HEIGHT = 21;
    // Height of the picture for a history of n turns: the bottom of the row that shows who moves
    // next.
    static constexpr int ListHeight(int nMoves) { return 21 * (nMoves + 1) + 134; }
    // Top of the row of turn r in picture coordinates; row 0 is the start row.
    static constexpr int RowTop(int nRow) { return 134 + 21 * (nRow - 1); }

    // Follows the controller's game and hands it the seats picked and the turns clicked.
    explicit CMoveView(CGameController* pController, QWidget* pParent = nullptr);

    CGameController* GetController() const { return m_pController; }

    // After a new or opened document: the selectors show the seats' styles, the list its top.
    void OnInitialUpdate();
    // The outside engines of the person's settings, offered in every selector after the built-in
    // styles. A seat whose engine is no longer among them is a person's again; one whose engine
    // has a new command line plays with it from its next turn.
    void SetOutsideEngines(const std::vector<COutsideEngineEntry>& engines);

    // Direct drawing for the board view. A null painter draws onto the pane as it stands, at the
    // drawing's place in the list; it scrolls with the list and stays until the next full repaint.
    void DrawTurnRow(QPainter* pDC, int nRow, const CMove* pMove);
    void DrawPieceCounts(QPainter* pDC, const CState* pState);
    // Follows the history's length and shows its last row.
    void ScrollToEnd();
    // A full repaint of the whole pane from the game: what the list shows is read again, and the
    // rows that changed are drawn anew.
    void InvalidateAll();
    // What the controller has the list show: the game as it stands, with fresh piece counts when
    // pCounts is given, scrolled to its end; a person's slide before its drop, in the row of the
    // turn being entered, with the piece counts after it.
    void ShowGame(const CState* pCounts);
    void ShowSlide(int nRow, const CMove& slide, const CState& counts);
    // Highlights the row of turn nTurn, 0 for none, and scrolls it into sight.
    void SetHighlightedTurn(int nTurn);
    int GetHighlightedTurn() const { return m_nHighlightedTurn; }
    // The players' discs marked with their letters, as the board's tiles and pieces.
    void SetTileMarks(bool bMarks);

signals:
    // The user picked a style for a seat, the one it had included; the controller has it, and
    // the signal runs its scheduler.
    void StyleChanged();
    // A click on the row of a turn, which the controller reviews.
    void TurnClicked(int nTurn);
    // Left, Right, Home, End or Escape, for the controller's review of earlier turns.
    void ReviewKeyPressed(int nKey);
    // A message for the status bar, to be on screen at once: connect it directly.
    void StatusText(const QString& strText);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    void OnSelChangeStyle(int nID);
    // Shows each seat's style, or its outside engine, in its selector.
    void ShowSeatStyles();
    // The index of the outside engine of that name among m_outsideEngines, or -1.
    int FindOutsideEngine(const std::string& name) const;
    void OnLButtonDown(const QPoint& point);
    void UpdateScrollRange();
    // The bottom of the picture: the list, and below it the closing line of a game that ended.
    int ListBottom() const;
    void PlaceSelectors();
    void ScrollIntoView(const QComboBox* pCombo);
    void ScheduleRecompose();

    // A drawing the board view made straight onto the pane: a row, or the piece counts.
    struct CDirectDrawing
    {
        bool bRow;
        int nRow;
        bool bMove;
        CMove move;
        int nWinner;  // the game's winner when the row was drawn, for a "*Win*" it shows
        CState counts;
    };

    // Drawing.
    void OnDraw(QPainter& dc);
    void ReadShownGame();
    CListWindow::Key BandKey(int nBand) const;
    std::optional<CMove> ShownTurn(int nRow) const;
    void ComposeStripe(const CListWindow::Stripe& stripe);
    void DrawDirect(QPainter& dc, const CDirectDrawing& drawing);
    void AddDirectDrawing(const CDirectDrawing& drawing);
    void DrawPlayerPanels(QPainter& dc);
    void DrawPlayerPanel(QPainter& dc, int nWidth, int nPlayer);
    void DrawRow(QPainter& dc, int nRow, const CMove* pMove, int nWinner);
    void DrawRowHighlight(QPainter& dc);
    // The seat panels' marks: the winner's, and with the guides the player to move's.
    void DrawPanelMark(QPainter& dc, int nWidth, int nPlayer);
    // The line under the last turn of a game that ended, read with the shown game.
    void ReadClosingLine();
    void DrawClosingLine(QPainter& dc);

    CGameController* m_pController;
    const CGame* m_pGame;
    // Element p is the selector of player p; element 0 stays null, as no seat has player 0.
    QComboBox* m_wndStyle[4] = {};
    // The entries after the built-in styles in every selector.
    std::vector<COutsideEngineEntry> m_outsideEngines;
    // The picture in sight, as last drawn, with the direct drawings made on it since.
    CListWindow m_window;
    // What the picture shows, read from the game at the last full repaint: the number of turns,
    // the position for the piece counts and the winner, and the highlighted turn.
    int m_nShownMoves = 0;
    CState m_shownState;
    int m_nShownHighlight = 0;
    // The seat panels show the position on the board, the one under review during a review: its
    // piece counts, its winner, and with the guides its player to move.
    CState m_shownPosition;
    int m_nShownWinner = 0;
    int m_nShownToMove = 0;
    // The closing line of a game that ended, its colour and the row it starts in (0 for none),
    // and what it says as a number for the bands' keys (the winner, or 4 plus the player who
    // could not play).
    QString m_strClosing;
    QRgb m_crClosing = 0;
    int m_nClosingRow = 0;
    int m_nClosingKey = 0;
    std::vector<CDirectDrawing> m_directDrawings;
    // Set when the picture must be read again from the game before it is shown.
    bool m_bRecompose = true;
    int m_nHighlightedTurn = 0;
    bool m_bTileMarks = false;
};
