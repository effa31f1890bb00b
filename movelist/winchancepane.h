#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "search/analysis.h"
#include "search/searchreport.h"

class CAnalysisRunner;
struct CTurnAnalysis;
class CGame;
class CGameController;

// The players' chances of winning over the game, as the Expert judges them: one line per player
// in its colour from the start to the last turn, 0 to 100%, a marker on the turn under review (or
// the last one), and a dot where a turn was a mistake (hollow) or a blunder (filled). The analysis
// runs in the background while the pane is shown and fills the lines position by position; a
// line shows its progress meanwhile. Hovering tells a turn's chances and mark, and a click asks
// for the review of that turn. Drawn with the painter's vectors, so it is sharp at any device
// pixel ratio.
class CWinChancePane : public QWidget
{
    Q_OBJECT

public:
    // Follows the controller's game, and asks it for the review of a turn clicked.
    explicit CWinChancePane(CGameController* pController, QWidget* pParent = nullptr);

    // The game changed (a turn, Undo, Redo, New Game, another file): the analysis follows it while
    // the pane is shown.
    void FollowGame();
    // Stops the analysis at once, as when the pane is closed; Exit does.
    void StopAnalysis();
    // The turn under review, or -1 in the live game, where the marker is on the last turn.
    void SetMarkedTurn(int nTurn);
    // What the pane shows, for its users and tests: the chances after nPosition turns and the mark
    // of turn nTurn (from 1), once analysed; the turns the analysis has done.
    std::optional<CWinChances> GetChances(int nPosition) const;
    EMark GetMark(int nTurn) const;
    int CountAnalysedTurns() const { return m_nAnalysedTurns; }
    // What the pane shows in words, for a screen reader: each player's chance at the marked
    // position and the turns marked as mistakes or blunders.
    QString GetSummary() const;
    // The position of the game drawn at a point of the pane, -1 for none.
    int PositionAt(const QPoint& pt) const;
    // Where the position's line of a player is drawn, in the pane's coordinates.
    QPointF PointOf(int nPosition, int nPlayer) const;

    QSize sizeHint() const override;

signals:
    // A click on the turn, which the controller reviews (0 is the start).
    void TurnClicked(int nTurn);

protected:
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    // What is known of one position: its chances, and the mark of the turn that led to it.
    struct CPoint
    {
        std::optional<CWinChances> chances;
        EMark eMark = EMark::None;
        double dLoss = 0.0;
        int nMover = 0;
        // The turn into the position has been read with its mark: it counts as analysed.
        bool bTurnRead = false;
    };

    void OnPositionAnalysed(int nPosition);
    // Reads from the analysis what is known of position n and of the turn that led to it.
    void ReadPosition(int nPosition);
    void ReadChances(int nPosition);
    void ReadMark(const CTurnAnalysis& turn);
    void ReadAll();
    // The positions drawn: all of them while they are fewer than the plot's pixels, else one
    // about every pixel, so that a repaint costs the same however long the game.
    std::vector<int> DrawnPositions() const;
    QRectF PlotRect() const;
    int GetTurnCount() const { return static_cast<int>(m_points.size()) - 1; }
    QString DescribePosition(int nPosition) const;
    void DrawGrid(class QPainter& painter, const QRectF& rcPlot) const;
    void DrawLines(class QPainter& painter) const;
    void DrawMarks(class QPainter& painter) const;
    void DrawProgress(class QPainter& painter, const QRectF& rcPlot) const;

    const CGame* m_pGame;
    CAnalysisRunner* m_pRunner;
    // One per position of the game, from the start to the last turn.
    std::vector<CPoint> m_points;
    int m_nFirst = 0;
    int m_nAnalysedTurns = 0;
    int m_nMarkedTurn = -1;
    bool m_bRepaintDue = false;
};
