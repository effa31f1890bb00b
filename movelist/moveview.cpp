#include "moveview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "engine/coord.h"
#include "engine/game.h"
#include "movelistaccessible.h"
#include "play/gamecontroller.h"
#include "search/styles.h"

CMoveView::CMoveView(CGameController* pController, QWidget* pParent)
    : QAbstractScrollArea(pParent),
      m_pController(pController),
      m_pGame(&pController->GetGame())
{
    // Direct connections: the list is drawn before the controller goes on.
    constexpr Qt::ConnectionType direct = Qt::DirectConnection;
    connect(pController, &CGameController::GameShown, this, &CMoveView::ShowGame, direct);
    connect(pController, &CGameController::MoveListInvalidated, this, &CMoveView::InvalidateAll,
            direct);
    connect(pController, &CGameController::SlideShown, this, &CMoveView::ShowSlide, direct);
    connect(pController, &CGameController::ReviewedTurnShown, this, &CMoveView::SetHighlightedTurn,
            direct);
    // The panels' marks and the closing line of a game stopped by a seat that could not play.
    connect(pController, &CGameController::GuidesChanged, this, &CMoveView::InvalidateAll, direct);
    connect(pController, &CGameController::ChoiceFailed, this, &CMoveView::InvalidateAll, direct);
    // What the user does here goes to the controller.
    connect(this, &CMoveView::StyleChanged, pController, &CGameController::PostScheduler);
    connect(this, &CMoveView::TurnClicked, pController, &CGameController::ReviewTurn);
    connect(this, &CMoveView::ReviewKeyPressed, pController, &CGameController::OnReviewKey);

    // A screen reader reads the turns and the seats' labels.
    CMoveListAccessible::InstallFactory();
    setAccessibleName(QStringLiteral("Move list"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(21);
    // Every paint covers the whole pane, so nothing is erased first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);

    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        auto* pCombo = new QComboBox(viewport());
        pCombo->setProperty("nID", IDC_STYLE_BASE + p);
        pCombo->setAccessibleName(
            QStringLiteral("Style of %1").arg(QString::fromUtf8(g_pszNames[p])));
        // The seat's name as the selector's label, which is how a reader names a selector; the
        // picture shows the seat by its disc, so the label itself stays hidden.
        auto* pLabel = new QLabel(QString::fromUtf8(g_pszNames[p]), viewport());
        pLabel->setBuddy(pCombo);
        pLabel->hide();
        // Unsorted, so an entry's index is its style number.
        for (int s = 0; s < STYLE_COUNT; ++s)
            pCombo->addItem(QString::fromUtf8(StyleName(StyleOf(s))));
        pCombo->setCurrentIndex(StyleNumber(pController->GetSeats().GetStyle(p)));
        // The wheel neither focuses nor turns a selector that has no focus (see eventFilter): a
        // wheel that scrolls the list past the panels must not change a seat's style.
        pCombo->setFocusPolicy(Qt::StrongFocus);
        pCombo->installEventFilter(this);
        // Every pick of the user's schedules play, the seat's own style included, so that a game
        // that waits (after opening a file, say) can be taken up again; changes made by code
        // schedule nothing.
        connect(pCombo, &QComboBox::activated, this,
                [this, pCombo] { OnSelChangeStyle(pCombo->property("nID").toInt()); });
        m_wndStyle[p] = pCombo;
    }
}

void CMoveView::OnInitialUpdate()
{
    // A loaded game brings its own seat styles.
    ShowSeatStyles();
    m_nHighlightedTurn = 0;
    verticalScrollBar()->setValue(0);
    InvalidateAll();
}

void CMoveView::ScrollToEnd()
{
    UpdateScrollRange();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void CMoveView::InvalidateAll()
{
    UpdateScrollRange();
    ScheduleRecompose();
}

void CMoveView::SetTileMarks(bool bMarks)
{
    if (bMarks == m_bTileMarks)
        return;
    m_bTileMarks = bMarks;
    // Every row looks different now: the picture is drawn afresh.
    m_window = CListWindow();
    InvalidateAll();
}

void CMoveView::ShowGame(const CState* pCounts)
{
    InvalidateAll();
    if (pCounts)
        DrawPieceCounts(nullptr, pCounts);
    ScrollToEnd();
}

void CMoveView::ShowSlide(int nRow, const CMove& slide, const CState& counts)
{
    // Over the list as it stands: a full repaint that is due is made first, or it would wipe the
    // slide out (after a review, say, which repaints the list).
    if (m_bRecompose)
        viewport()->repaint();
    DrawTurnRow(nullptr, nRow, &slide);
    DrawPieceCounts(nullptr, &counts);
    ScrollToEnd();
}

void CMoveView::SetHighlightedTurn(int nTurn)
{
    m_nHighlightedTurn = nTurn;
    UpdateScrollRange();
    if (nTurn > 0) {
        QScrollBar* pBar = verticalScrollBar();
        const int nTop = RowTop(nTurn);
        const int nHeight = viewport()->height();
        if (nTop < pBar->value())
            pBar->setValue(nTop);
        else if (nTop + ROW_HEIGHT > pBar->value() + nHeight)
            pBar->setValue(nTop + ROW_HEIGHT - nHeight);
    }
    ScheduleRecompose();
    // A reader speaks the turn now in review.
    if (CMoveListAccessible* pAccessible = CMoveListAccessible::Of(this))
        pAccessible->NotifyHighlightedTurn();
}

void CMoveView::SetOutsideEngines(const std::vector<COutsideEngineEntry>& engines)
{
    m_outsideEngines = engines;
    const CSeats& seats = m_pController->GetSeats();
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        if (seats.HasOutsideEngine(p)) {
            const int nEngine = FindOutsideEngine(seats.GetOutsideEngineName(p));
            if (nEngine < 0)
                m_pController->SetSeatStyle(p, EStyle::You);
            else
                m_pController->SetSeatEngine(p, engines[nEngine].m_strName,
                                             engines[nEngine].m_strCommandLine);
        }
        const QSignalBlocker blocker(m_wndStyle[p]);
        while (m_wndStyle[p]->count() > STYLE_COUNT)
            m_wndStyle[p]->removeItem(STYLE_COUNT);
        for (const COutsideEngineEntry& engine : engines)
            m_wndStyle[p]->addItem(QString::fromStdString(engine.m_strName));
    }
    ShowSeatStyles();
}

void CMoveView::ShowSeatStyles()
{
    const CSeats& seats = m_pController->GetSeats();
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        const int nEngine =
            seats.HasOutsideEngine(p) ? FindOutsideEngine(seats.GetOutsideEngineName(p)) : -1;
        const QSignalBlocker blocker(m_wndStyle[p]);
        m_wndStyle[p]->setCurrentIndex(nEngine >= 0 ? STYLE_COUNT + nEngine
                                                    : StyleNumber(seats.GetStyle(p)));
    }
}

int CMoveView::FindOutsideEngine(const std::string& name) const
{
    for (std::size_t i = 0; i < m_outsideEngines.size(); ++i)
        if (m_outsideEngines[i].m_strName == name)
            return static_cast<int>(i);
    return -1;
}

void CMoveView::OnSelChangeStyle(int nID)
{
    const int p = nID - IDC_STYLE_BASE;
    const int nIndex = m_wndStyle[p]->currentIndex();
    // The built-in styles come first, by their numbers; the outside engines follow.
    if (nIndex < STYLE_COUNT) {
        m_pController->SetSeatStyle(p, StyleOf(nIndex));
    } else {
        const COutsideEngineEntry& engine =
            m_outsideEngines[static_cast<std::size_t>(nIndex - STYLE_COUNT)];
        m_pController->SetSeatEngine(p, engine.m_strName, engine.m_strCommandLine);
    }
    emit StyleChanged();
}

void CMoveView::OnLButtonDown(const QPoint& point)
{
    // A click on a turn's row shows the position after it on the board.
    const int y = point.y() + verticalScrollBar()->value();
    if (y >= RowTop(1) && y < RowTop(m_pGame->GetNumMoves() + 1))
        emit TurnClicked((y - RowTop(1)) / ROW_HEIGHT + 1);
    else
        emit StatusText(QStringLiteral("Click on a move you'd like to see."));
}

// The picture is as wide as the pane and as tall as the list, or as the pane when that is taller.
void CMoveView::UpdateScrollRange()
{
    const int nHeight = viewport()->height();
    QScrollBar* pBar = verticalScrollBar();
    pBar->setPageStep(nHeight);
    pBar->setRange(0, std::max(ListBottom() - nHeight, 0));
}

int CMoveView::ListBottom() const
{
    const int nMoves = m_pGame->GetNumMoves();
    // A won game's line takes the row below its last turn and the next; a game that stopped
    // takes two rows below the head of the turn not played.
    if (m_pGame->GetState().GetWinner() != 0)
        return ListHeight(nMoves) + ROW_HEIGHT;
    if (m_pController->GetForfeit() != 0)
        return ListHeight(nMoves) + 2 * ROW_HEIGHT;
    return ListHeight(nMoves);
}

// The selectors lie over their panels and move with the picture. One scrolled out of sight
// gives up the keyboard focus to the list, so that no key changes a seat's style unseen.
void CMoveView::PlaceSelectors()
{
    const int nPos = verticalScrollBar()->value();
    const int nWidth = std::max(viewport()->width() - 80, 0);
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        QComboBox* pCombo = m_wndStyle[p];
        pCombo->setGeometry(58, 10 + 38 * (p - 1) - nPos, nWidth, pCombo->sizeHint().height());
        if (pCombo->hasFocus() && !viewport()->rect().intersects(pCombo->geometry()))
            setFocus(Qt::OtherFocusReason);
    }
}

// Scrolls the list just far enough to show the whole selector.
void CMoveView::ScrollIntoView(const QComboBox* pCombo)
{
    QScrollBar* pBar = verticalScrollBar();
    const QRect rc = pCombo->geometry().translated(0, pBar->value());
    if (rc.top() < pBar->value())
        pBar->setValue(rc.top());
    else if (rc.bottom() >= pBar->value() + viewport()->height())
        pBar->setValue(rc.bottom() + 1 - viewport()->height());
}

void CMoveView::ScheduleRecompose()
{
    m_bRecompose = true;
    viewport()->update();
}

void CMoveView::resizeEvent(QResizeEvent*)
{
    UpdateScrollRange();
    PlaceSelectors();
    ScheduleRecompose();
}

void CMoveView::scrollContentsBy(int, int)
{
    // The picture covers the whole list: scrolling shows another part of it, direct drawing
    // included, as the platform's scrolling moves what is on the pane.
    PlaceSelectors();
    viewport()->update();
}

void CMoveView::paintEvent(QPaintEvent*)
{
    QPainter dc(viewport());
    OnDraw(dc);
}

void CMoveView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        OnLButtonDown(pEvent->position().toPoint());
    QAbstractScrollArea::mousePressEvent(pEvent);
}

void CMoveView::keyPressEvent(QKeyEvent* pEvent)
{
    if (!(pEvent->modifiers() & ~Qt::KeypadModifier)) {
        switch (pEvent->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Escape:
            emit ReviewKeyPressed(pEvent->key());
            return;
        default:
            break;
        }
    }
    QAbstractScrollArea::keyPressEvent(pEvent);
}

bool CMoveView::eventFilter(QObject* pObject, QEvent* pEvent)
{
    // An unfocused selector hands the wheel to the list; one that takes the focus comes into view.
    auto* pCombo = qobject_cast<QComboBox*>(pObject);
    if (pEvent->type() == QEvent::FocusIn && pCombo)
        ScrollIntoView(pCombo);
    if (pEvent->type() == QEvent::Wheel && pCombo && !pCombo->hasFocus()) {
        QCoreApplication::sendEvent(verticalScrollBar(), pEvent);
        return true;
    }
    return QAbstractScrollArea::eventFilter(pObject, pEvent);
}
