/*
 * Charts each player's chances over a game and keeps the chart in step with a background analysis.
 * Showing the pane or changing the game makes the runner follow it and rebuilds m_points, where
 * entry n holds position n together with the mark of turn n that led to it. After that each result
 * refreshes a few entries and books one delayed repaint. Painting, tooltips, clicks and the
 * summary read from m_points, and an empty m_points, where GetTurnCount is -1, means there is
 * nothing to show.
 */
#include "winchancepane.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "analysisrunner.h"
#include "engine/coord.h"
#include "engine/game.h"
#include "listcolours.h"
#include "play/gamecontroller.h"
#include "play/words.h"
#include "search/analysis.h"

namespace {

// Room around the plot for the percentages on the left and the turn numbers below, in logical
// pixels.
constexpr double LEFT_MARGIN = 40.0;
constexpr double RIGHT_MARGIN = 10.0;
constexpr double TOP_MARGIN = 8.0;
constexpr double BOTTOM_MARGIN = 18.0;
constexpr double LINE_WIDTH = 2.5;
// The dark rim under each line, so that the bright colours stand out on the pane.
constexpr double RIM_WIDTH = 4.0;
constexpr double MISTAKE_RADIUS = 3.5;
constexpr double BLUNDER_RADIUS = 5.0;
// Results come in faster than anyone can look: the pane is drawn again at most this often.
constexpr int REPAINT_MS = 100;

// Rounds to the nearest whole percent: 0.347 gives 35.2 before the cast and so "35%". Each chance
// is rounded alone, so three of them can add up to 101, as 0.336, 0.336 and 0.328 do.
QString Percent(double dChance)
{
    return QStringLiteral("%1%").arg(static_cast<int>(dChance * 100.0 + 0.5));
}

// Every how many turns a number fits under the plot: 1, 2, 5, 10, 20, 50 and so on.
int LabelEvery(double dStep, double dLabel)
{
    int nEvery = 1;
    // Tries the candidates in rising order and takes the first that leaves room for a label. With
    // a step of 2.15 pixels and labels 30 wide, 10 turns give 21.5 and fail, and 20 give 43 and
    // are taken. The bound on nScale keeps the products within an int.
    for (int nScale = 1; nScale < 100000000; nScale *= 10)
        for (int k : {1, 2, 5})
            if ((nEvery = k * nScale) * dStep >= dLabel)
                return nEvery;
    return nEvery;
}

QColor Ink() { return QColor::fromRgb(g_crInk); }

}  // namespace

// The runner is a child of the pane and goes with it. The game is only borrowed: its address is
// taken once, so the controller must keep the same game object for as long as the pane uses it.
CWinChancePane::CWinChancePane(CGameController* pController, QWidget* pParent)
    : QWidget(pParent),
      m_pGame(&pController->GetGame()),
      m_pRunner(new CAnalysisRunner(this))
{
    connect(m_pRunner, &CAnalysisRunner::PositionAnalysed, this,
            &CWinChancePane::OnPositionAnalysed);
    // The analysis follows every change of the game's turns, and the marker the review.
    connect(pController, &CGameController::TurnsChanged, this, &CWinChancePane::FollowGame);
    connect(pController, &CGameController::ReviewedTurnShown, this, [this, pController] {
        // -1 stands for the live game, so leaving a review sends the marker back to the last turn.
        SetMarkedTurn(pController->IsReviewing() ? pController->GetReviewTurn() : -1);
    });
    // A click does not move the marker itself. It moves once the controller reports the reviewed
    // turn through the connection above.
    connect(this, &CWinChancePane::TurnClicked, pController, &CGameController::ReviewTurn);
    // Without tracking, Qt sends move events only while a button is held, and the tooltip would
    // not follow the pointer.
    setMouseTracking(true);
    setAccessibleName(tr("Win chances"));
}

QSize CWinChancePane::sizeHint() const { return QSize(480, 150); }

void CWinChancePane::FollowGame()
{
    // A hidden pane ignores changes of the game; showEvent calls this again and catches up with
    // all of them at once.
    if (!isVisible())
        return;
    // Follow comes before ReadAll, which takes the size of m_points from the runner's analysis.
    m_pRunner->Follow(*m_pGame);
    ReadAll();
    update();
}

void CWinChancePane::SetMarkedTurn(int nTurn)
{
    // The turn is stored without a range check, since it may arrive when the analysis has fewer
    // turns. The code that uses it limits it to the turns at hand.
    if (nTurn == m_nMarkedTurn)
        return;
    m_nMarkedTurn = nTurn;
    update();
}

void CWinChancePane::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    // Qt has already set the widget visible when this event arrives, so the check in FollowGame
    // lets the call through.
    FollowGame();
}

void CWinChancePane::hideEvent(QHideEvent* pEvent)
{
    QWidget::hideEvent(pEvent);
    // A window minimised keeps its analysis; a pane closed stops it.
    if (!pEvent->spontaneous())
        StopAnalysis();
}

void CWinChancePane::StopAnalysis()
{
    m_pRunner->Stop();
    // Emptying the points takes GetTurnCount to -1, which turns away a result that still arrives
    // and makes PositionAt answer -1 for clicks and tooltips.
    m_points.clear();
    m_nAnalysedTurns = 0;
}

void CWinChancePane::OnPositionAnalysed(int nPosition)
{
    // A result beyond the points held has no entry to go into, so it is dropped before
    // ReadPosition indexes the vector.
    if (nPosition > GetTurnCount())
        return;
    // A search of the position gives its chances and judges the turns into it and out of it; the
    // positions that follow within reach see how the players had played with it.
    const int nLast = std::min(GetTurnCount(), nPosition + CGameAnalysis::REACH);
    for (int n = nPosition; n <= nLast; ++n)
        ReadPosition(n);
    // The first result starts the timer and those that follow within its 100 ms share the same
    // repaint. The flag is cleared before update, so the next result can book another. With this
    // as the timer's context, the callback is not run once the pane is gone.
    if (!m_bRepaintDue) {
        m_bRepaintDue = true;
        QTimer::singleShot(REPAINT_MS, this, [this] {
            m_bRepaintDue = false;
            update();
        });
    }
}

void CWinChancePane::ReadAll()
{
    const CGameAnalysis* pAnalysis = m_pRunner->GetAnalysis();
    // A game of 12 turns has 13 positions, the start included. Without an analysis the vector is
    // empty, so the loop below does not run and ReadChances never meets a null analysis from here.
    m_points.assign(pAnalysis ? pAnalysis->GetTurns() + 1 : 0, CPoint());
    m_nFirst = pAnalysis ? pAnalysis->GetFirstTurn() : 0;
    // The chances go first because ReadChances resets the whole entry; read after the marks, it
    // would wipe them.
    for (int n = 0; n <= GetTurnCount(); ++n)
        ReadChances(n);
    // The turns all at once, which plays the game through once instead of for each turn.
    // The count is of the turns read, never ahead of what the pane shows: a turn the analysis has
    // finished meanwhile comes with its report.
    m_nAnalysedTurns = 0;
    if (pAnalysis)
        pAnalysis->VisitAnalysedTurns([this](const CTurnAnalysis& turn) {
            ReadMark(turn);
            ++m_nAnalysedTurns;
        });
}

void CWinChancePane::ReadPosition(int nPosition)
{
    // Has to be noted before ReadChances clears the flag. The count then changes by the
    // difference: a turn read for the first time adds 1, one read again adds 0, and one no longer
    // reported takes 1 away.
    const bool bWasRead = m_points[nPosition].bTurnRead;
    ReadChances(nPosition);
    CTurnAnalysis turn;
    // Position 0 is the start and no turn leads to it, so no mark is asked for.
    if (nPosition > 0 && m_pRunner->GetAnalysis()->GetTurn(nPosition, turn))
        ReadMark(turn);
    m_nAnalysedTurns += (m_points[nPosition].bTurnRead ? 1 : 0) - (bWasRead ? 1 : 0);
}

void CWinChancePane::ReadChances(int nPosition)
{
    CPoint& point = m_points[nPosition];
    // Starts from a blank entry, so the mark, the loss and bTurnRead are lost too, and the caller
    // has to read the mark again afterwards.
    point = CPoint();
    // Moves count from 0 and positions from the start, so position 3 was reached by move 2. A
    // position past the game's moves keeps mover 0.
    if (nPosition > 0 && nPosition <= m_pGame->GetNumMoves())
        point.nMover = m_pGame->GetMove(nPosition - 1).GetPlayer();
    CPositionJudgement judgement;
    if (m_pRunner->GetAnalysis()->GetPosition(nPosition, judgement))
        point.chances = judgement.m_Chances;
}

void CWinChancePane::ReadMark(const CTurnAnalysis& turn)
{
    // The turn's number is used as an index unchecked, so m_points must already be sized for the
    // analysis the turn comes from.
    CPoint& point = m_points[turn.m_nTurn];
    point.eMark = turn.m_eMark;
    point.dLoss = turn.m_dLoss;
    point.bTurnRead = true;
}

std::vector<int> CWinChancePane::DrawnPositions() const
{
    const int nTurns = GetTurnCount();
    // The division rounds down: 1000 turns on 430 pixels give a step of 2 and 501 drawn positions,
    // while 800 turns still give a step of 1.
    const int nStep = std::max(1, nTurns / std::max(1, static_cast<int>(PlotRect().width())));
    std::vector<int> drawn;
    // Stops short of the last position, which is added below. It is therefore drawn whatever the
    // step, and never twice.
    for (int n = 0; n < nTurns; n += nStep)
        drawn.push_back(n);
    if (nTurns >= 0)
        drawn.push_back(nTurns);
    return drawn;
}

std::optional<CWinChances> CWinChancePane::GetChances(int nPosition) const
{
    // Nothing comes back both for a position outside the game and for one not analysed yet.
    if (nPosition < 0 || nPosition > GetTurnCount())
        return std::nullopt;
    return m_points[nPosition].chances;
}

EMark CWinChancePane::GetMark(int nTurn) const
{
    return nTurn >= 1 && nTurn <= GetTurnCount() ? m_points[nTurn].eMark : EMark::None;
}

QRectF CWinChancePane::PlotRect() const
{
    // At least one pixel each way, however small the pane, so the steps computed from the width
    // never become zero and can be divided by.
    return QRectF(LEFT_MARGIN, TOP_MARGIN, std::max(1.0, width() - LEFT_MARGIN - RIGHT_MARGIN),
                  std::max(1.0, height() - TOP_MARGIN - BOTTOM_MARGIN));
}

// With 40 turns in a pane of 480 by 150, the plot is 430 wide and 124 high and a step is 10.75.
// Position 10 at a chance of 0.25 lands at x = 147.5 and y = 101. A position without chances lies
// on the bottom edge, so only its x means anything.
QPointF CWinChancePane::PointOf(int nPosition, int nPlayer) const
{
    const QRectF rc = PlotRect();
    const double dStep = rc.width() / std::max(1, GetTurnCount());
    const std::optional<CWinChances> chances = GetChances(nPosition);
    const double dChance = chances ? chances->m_dChance[nPlayer] : 0.0;
    return QPointF(rc.left() + nPosition * dStep, rc.bottom() - dChance * rc.height());
}

// Only the horizontal place counts, so the whole height of the pane answers, margins included.
// With a step of 10.75, x = 150 gives 10.23 and so position 10.
int CWinChancePane::PositionAt(const QPoint& pt) const
{
    const QRectF rc = PlotRect();
    const int nTurns = GetTurnCount();
    if (nTurns < 0)
        return -1;
    const double dStep = rc.width() / std::max(1, nTurns);
    const double dAt = (pt.x() - rc.left()) / dStep;
    // Half a step beyond either end still belongs to the first or last position. Exactly at that
    // limit lround rounds away from zero, to -1 or nTurns + 1, which the clamp brings back into
    // the game.
    if (dAt < -0.5 || dAt > nTurns + 0.5)
        return -1;
    return std::clamp(static_cast<int>(std::lround(dAt)), 0, nTurns);
}

QString CWinChancePane::DescribePosition(int nPosition) const
{
    // There is no range check here: the position must have an entry, as those from PositionAt and
    // GetSummary do.
    const CPoint& point = m_points[nPosition];
    QString strText = nPosition == 0
                          ? tr("Start")
                          : tr("Turn %1, %2").arg(nPosition).arg(PlayerName(point.nMover));
    if (!point.chances)
        return strText + tr(": not analysed yet");
    strText += u':';
    // The three values go in with one arg call. In chained calls the percent sign of a value
    // already filled in would stand in the text searched for the next placeholder.
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        strText += QStringLiteral(" %1 %2%3")
                       .arg(PlayerName(p), Percent(point.chances->m_dChance[p]),
                            p < PLAYER_BLUE ? QStringLiteral(",") : QString());
    if (point.eMark != EMark::None)
        strText += (point.eMark == EMark::Mistake ? tr(" - a mistake, losing %1")
                                                  : tr(" - a blunder, losing %1"))
                       .arg(Percent(point.dLoss));
    return strText;
}

bool CWinChancePane::event(QEvent* pEvent)
{
    // Both events end here with true, so a move is not passed on to the base class.
    if (pEvent->type() == QEvent::ToolTip || pEvent->type() == QEvent::MouseMove) {
        const QPoint pt = pEvent->type() == QEvent::ToolTip
                              ? static_cast<QHelpEvent*>(pEvent)->pos()
                              : static_cast<QMouseEvent*>(pEvent)->position().toPoint();
        const int nPosition = PositionAt(pt);
        if (nPosition >= 0)
            QToolTip::showText(mapToGlobal(pt), DescribePosition(nPosition), this);
        else
            QToolTip::hideText();
        return true;
    }
    // The base class hands the remaining events to their handlers, among them the painting,
    // showing and clicking above and below.
    return QWidget::event(pEvent);
}

void CWinChancePane::mousePressEvent(QMouseEvent* pEvent)
{
    const int nPosition = PositionAt(pEvent->position().toPoint());
    if (pEvent->button() == Qt::LeftButton && nPosition >= 0)
        emit TurnClicked(nPosition);
    QWidget::mousePressEvent(pEvent);
}

QString CWinChancePane::GetSummary() const
{
    // The position marked (the one in review, or the last), then every turn marked a mistake.
    if (m_points.empty())
        return tr("No game analysed yet.");
    // A marked turn beyond the last one, as after an Undo, falls back to the last position.
    const int nShown =
        m_nMarkedTurn >= 0 && m_nMarkedTurn <= GetTurnCount() ? m_nMarkedTurn : GetTurnCount();
    QString strText = DescribePosition(nShown) + u'.';
    QStringList mistakes;
    for (int n = 1; n <= GetTurnCount(); ++n)
        if (m_points[n].eMark != EMark::None)
            mistakes << (m_points[n].eMark == EMark::Mistake ? tr("turn %1, %2, a mistake")
                                                             : tr("turn %1, %2, a blunder"))
                            .arg(n)
                            .arg(PlayerName(m_points[n].nMover));
    if (!mistakes.isEmpty())
        strText += tr(" Marked: %1.").arg(mistakes.join(QStringLiteral("; ")));
    return strText;
}

void CWinChancePane::paintEvent(QPaintEvent*)
{
    // A reader is told in words what the picture shows.
    setAccessibleDescription(GetSummary());
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(g_crPaneBack));
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF rcPlot = PlotRect();
    // The order is the stacking: lines cover the grid, marks sit on the lines and the progress
    // text lies on top.
    DrawGrid(painter, rcPlot);
    DrawLines(painter);
    DrawMarks(painter);
    DrawProgress(painter, rcPlot);
}

void CWinChancePane::DrawGrid(QPainter& painter, const QRectF& rcPlot) const
{
    painter.setPen(QPen(QColor(255, 255, 255, 160), 1.0));
    for (int nPercent = 25; nPercent <= 75; nPercent += 25) {
        const double y = rcPlot.bottom() - nPercent / 100.0 * rcPlot.height();
        painter.drawLine(QPointF(rcPlot.left(), y), QPointF(rcPlot.right(), y));
    }
    painter.setPen(QPen(Ink(), 1.0));
    painter.drawRect(rcPlot);
    const QFontMetricsF metrics(font());
    for (int nPercent : {0, 50, 100}) {
        const double y = rcPlot.bottom() - nPercent / 100.0 * rcPlot.height();
        const QRectF rcText(0, y - metrics.height() / 2, LEFT_MARGIN - 4, metrics.height());
        painter.drawText(rcText, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1%").arg(nPercent));
    }
    // Turn numbers under the plot, as many as fit.
    const int nTurns = std::max(1, GetTurnCount());
    const double dStep = rcPlot.width() / nTurns;
    // The last turn's number stands for the widest label, and 12 pixels keep neighbours apart.
    const double dLabel = metrics.horizontalAdvance(QString::number(nTurns)) + 12.0;
    const int nEvery = LabelEvery(dStep, dLabel);
    // Counts to the real number of turns, not the one raised to 1 above: an empty pane gets no
    // number and a game without turns just 0.
    for (int n = 0; n <= GetTurnCount(); n += nEvery) {
        const double x = rcPlot.left() + n * dStep;
        painter.drawText(QRectF(x - dLabel / 2, rcPlot.bottom() + 1, dLabel, BOTTOM_MARGIN - 1),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(n));
    }
}

void CWinChancePane::DrawLines(QPainter& painter) const
{
    const QPen rim(QColor(0, 0, 0, 110), RIM_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const std::vector<int> drawn = DrawnPositions();
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        // A line runs through the positions known so far and breaks where one is not yet; a
        // position known alone is a dot.
        const QPen line(QColor::fromRgb(PlayerColour(p)), LINE_WIDTH, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin);
        QPainterPath path;
        // An index past the end counts as unknown, so the loop can ask about the next position
        // even at the last one.
        auto known = [&](std::size_t i) {
            return i < drawn.size() && m_points[drawn[i]].chances.has_value();
        };
        // If positions 0, 1 and 3 of 0 to 4 are known, 0 starts a line, 1 extends it, and 3 starts
        // anew and gets a dot, as neither neighbour is known.
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (!known(i))
                continue;
            const QPointF pt = PointOf(drawn[i], p);
            if (i > 0 && known(i - 1))
                path.lineTo(pt);
            else
                path.moveTo(pt);
            // The test for 0 comes first because i - 1 would wrap around there.
            if ((i == 0 || !known(i - 1)) && !known(i + 1))
                path.addEllipse(pt, LINE_WIDTH / 2, LINE_WIDTH / 2);
        }
        // The rim goes under the line and shows 0.75 pixels on each side of it.
        painter.strokePath(path, rim);
        painter.strokePath(path, line);
    }
    // The marker: the turn under review, or the last one.
    const int nMarked =
        m_nMarkedTurn >= 0 ? std::min(m_nMarkedTurn, GetTurnCount()) : GetTurnCount();
    if (nMarked >= 0) {
        const QRectF rcPlot = PlotRect();
        // The x is the same for all players, so one of them serves.
        const double x = PointOf(nMarked, PLAYER_RED).x();
        painter.setPen(QPen(Ink(), 1.5, Qt::DashLine));
        painter.drawLine(QPointF(x, rcPlot.top()), QPointF(x, rcPlot.bottom()));
    }
}

void CWinChancePane::DrawMarks(QPainter& painter) const
{
    // On the mover's line where the turn left it: hollow for a mistake, filled for a blunder. Of the
    // turns between two drawn positions, only the worst.
    const std::vector<int> drawn = DrawnPositions();
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        int n = drawn[i];
        // Relies on EMark rising with severity. The comparison is strict, so on a tie the drawn
        // position keeps the mark. With 4 and 6 drawn, a blunder at 5 beats a mistake at 6 and is
        // drawn at 5's own place.
        for (int k = drawn[i - 1] + 1; k < drawn[i]; ++k)
            if (m_points[k].chances && m_points[k].eMark > m_points[n].eMark)
                n = k;
        const CPoint& point = m_points[n];
        if (point.eMark == EMark::None || !point.chances)
            continue;
        const QColor colour = QColor::fromRgb(PlayerColour(point.nMover));
        const bool bBlunder = point.eMark == EMark::Blunder;
        const double r = bBlunder ? BLUNDER_RADIUS : MISTAKE_RADIUS;
        painter.setPen(QPen(bBlunder ? QColor(0, 0, 0) : colour, 1.5));
        painter.setBrush(bBlunder ? colour : QColor(255, 255, 255));
        painter.drawEllipse(PointOf(n, point.nMover), r, r);
    }
    painter.setBrush(Qt::NoBrush);
}

void CWinChancePane::DrawProgress(QPainter& painter, const QRectF& rcPlot) const
{
    const CGameAnalysis* pAnalysis = m_pRunner->GetAnalysis();
    if (!pAnalysis)
        return;
    const int nTurns = GetTurnCount() - m_nFirst;
    // The text stays until the turns are counted and the last position has its chances too, since
    // a game with no turns to analyse still waits for that one.
    if (m_nAnalysedTurns >= nTurns && m_points.back().chances)
        return;
    painter.setPen(Ink());
    painter.drawText(rcPlot.adjusted(6, 2, -6, -2), Qt::AlignLeft | Qt::AlignTop,
                     nTurns > 0 ? tr("Analysing: %1 of %2 turns").arg(m_nAnalysedTurns).arg(nTurns)
                                : tr("Analysing the position"));
}
