// The move list pane as a whole: style selectors, scrolling and clicks.
#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "boardview/keldaview.h"
#include "document/keldadoc.h"
#include "search/styles.h"
#include "tests/seatstyles.h"
#include "engine/game.h"
#include "movelist/listcolours.h"
#include "movelist/moveview.h"
#include "shell/mainframe.h"
#include "testgames.h"
#include "tests/scratchsettings.h"
#include "tests/succeeded.h"
#include "play/gamecontroller.h"

namespace {

// The exact status text for a click that hits no played turn; the click test compares it for
// equality, so a change of wording in the window must be made here too.
const char* const HINT = "Click on a move you'd like to see.";

// The selector of player p, found by its control id.
QComboBox* Selector(const CMoveView& view, int nPlayer)
{
    // The search goes through all descendants, so it finds a selector whichever widget inside the
    // view is its parent.
    for (QComboBox* pCombo : view.findChildren<QComboBox*>())
        if (pCombo->property("nID").toInt() == CMoveView::IDC_STYLE_BASE + nPlayer)
            return pCombo;
    // With no match the result is null; choosingStyle checks for it, while the other tests use the
    // pointer at once.
    return nullptr;
}

void SetStyles(CKeldaDoc& doc, EStyle eRed, EStyle eGreen, EStyle eBlue)
{
    SetSeatStyle(doc, PLAYER_RED, eRed);
    SetSeatStyle(doc, PLAYER_GREEN, eGreen);
    SetSeatStyle(doc, PLAYER_BLUE, eBlue);
}

// Counts the scheduler messages that reach the board view.
class CSchedulerCounter : public QObject
{
public:
    int m_nCount = 0;

protected:
    // A filter sees each event before the object it is installed on, so a message is counted
    // whatever the controller then does with it.
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == CGameController::ID_SCHEDULER)
            ++m_nCount;
        // False passes the event on to the controller, so counting does not hold up the game.
        return false;
    }
};

}  // namespace

// Each slot ending in _data supplies the rows for the slot of the same name. Tests build their own
// document and view and share only the two scratch folders.
class MoveViewPaneTest : public QObject
{
    Q_OBJECT

private slots:
    // The main windows made here read their recent-file list from a scratch folder.
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        UseScratchSettings(m_settingsDir.path());
    }

    void choosingStyle_data();
    void choosingStyle();
    void openingFileShowsItsStyles();

    void scrollHeight_data();
    void scrollHeight();
    void selectorsMoveWithPicture_data();
    void selectorsMoveWithPicture();
    void scrollToEndShowsLastRow_data();
    void scrollToEndShowsLastRow();
    void wheelOverSelectorScrollsList();
    void focusedSelectorStaysInSight();

    void clickChoosesTurnOrShowsHint_data();
    void clickChoosesTurnOrShowsHint();

private:
    // A pane of its own, shown at the given size, with a history of n turns opened from a file.
    void ShowView(CMoveView& view, QSize size);
    void OpenHistory(CKeldaDoc& doc, int nTurns);

    QTemporaryDir m_dir;
    QTemporaryDir m_settingsDir;
};

void MoveViewPaneTest::ShowView(CMoveView& view, QSize size)
{
    // The size is set before showing, so the first layout already has it.
    view.resize(size);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

void MoveViewPaneTest::OpenHistory(CKeldaDoc& doc, int nTurns)
{
    // The number of turns is part of the name, so histories of different lengths lie side by side;
    // asking for the same length again overwrites its file.
    const QString path = m_dir.filePath(QStringLiteral("history%1.kld").arg(nTurns));
    QVERIFY(SaveLongHistory(path, nTurns));
    std::string error;
    QVERIFY2(Succeeded(doc.OnOpenDocument(path.toStdString()), error), error.c_str());
    // The tests work out heights and row numbers from nTurns, so the file must have brought
    // exactly that many.
    QCOMPARE(doc.GetGame()->GetNumMoves(), nTurns);
}

void MoveViewPaneTest::choosingStyle_data()
{
    QTest::addColumn<int>("player");
    // Style numbers serve as entry positions too: choosingStyle compares "before" with the
    // selector's current index and clicks the row numbered "entry".
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("messages");

    QTest::newRow("Blue to Smart")
        << 3 << StyleNumber(EStyle::Random) << StyleNumber(EStyle::Smart) << 1;
    QTest::newRow("Red to Random")
        << 1 << StyleNumber(EStyle::You) << StyleNumber(EStyle::Random) << 1;
    QTest::newRow("Green to You") << 2 << StyleNumber(EStyle::Stupid) << StyleNumber(EStyle::You)
                                  << 1;
    // Picking the style a seat already has takes up a game that waits.
    QTest::newRow("Smart again") << 3 << StyleNumber(EStyle::Smart) << StyleNumber(EStyle::Smart)
                                 << 1;
}

// The user opens the list and clicks an entry.
void MoveViewPaneTest::choosingStyle()
{
    QFETCH(int, player);
    QFETCH(int, before);
    QFETCH(int, entry);
    QFETCH(int, messages);

    CKeldaDoc doc;
    // The style is in the document before the window is made; the check of currentIndex below
    // shows that the selector took it over.
    SetSeatStyle(doc, player, StyleOf(before));
    CMainFrame frame(&doc);
    frame.NewDocument();
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    CSchedulerCounter counter;
    // Installed only once the window is exposed, so scheduler messages delivered while it was
    // being set up are not counted.
    frame.GetController()->installEventFilter(&counter);
    QComboBox* pCombo = Selector(*frame.GetMoveListView(), player);
    QVERIFY(pCombo);
    QCOMPARE(pCombo->currentIndex(), before);

    pCombo->showPopup();
    QAbstractItemView* pList = pCombo->view();
    // The list opens as a window of its own, which must be on screen before it can be clicked.
    QVERIFY(QTest::qWaitForWindowExposed(pList->window()));
    // visualRect answers in the coordinates of the list's viewport, so the click below goes to the
    // viewport and not to the list itself.
    const QPoint point = pList->visualRect(pList->model()->index(entry, 0)).center();
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, point);
    QTRY_VERIFY(!pList->window()->isVisible());
    // Delivers events still queued, so that a scheduler message posted by the choice is counted
    // before the comparison.
    QCoreApplication::sendPostedEvents();

    QCOMPARE(pCombo->currentText(), QString::fromUtf8(StyleName(StyleOf(entry))));
    QCOMPARE(StyleNumber(doc.GetSeats().GetStyle(player)), entry);
    QCOMPARE(counter.m_nCount, messages);
}

void MoveViewPaneTest::openingFileShowsItsStyles()
{
    CKeldaDoc doc;
    PlaySeededGame(*doc.GetGame(), 12);
    // Three different styles, so a selector that shows another seat's style is noticed.
    SetStyles(doc, EStyle::Smart, EStyle::You, EStyle::Random);
    const std::string path = m_dir.filePath(QStringLiteral("styles.kld")).toStdString();
    std::string error;
    QVERIFY2(Succeeded(doc.OnSaveDocument(path), error), error.c_str());

    // Every seat now differs from what was saved, so a selector left as it was fails the
    // comparison after opening.
    SetStyles(doc, EStyle::You, EStyle::Stupid, EStyle::Smart);
    CGameController controller(&doc);
    CMoveView view(&controller);
    view.OnInitialUpdate();
    QSignalSpy spy(&view, &CMoveView::StyleChanged);
    QVERIFY2(Succeeded(doc.OnOpenDocument(path), error), error.c_str());
    // Called again because the selectors must take up the styles just loaded; the spy is already
    // listening, and this refresh must not pass for a choice by the user.
    view.OnInitialUpdate();

    const EStyle loaded[] = {EStyle::Smart, EStyle::You, EStyle::Random};
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        QCOMPARE(Selector(view, p)->currentIndex(), StyleNumber(loaded[p - 1]));
        QVERIFY(doc.GetSeats().GetStyle(p) == loaded[p - 1]);
    }
    QCOMPARE(spy.count(), 0);
}

void MoveViewPaneTest::scrollHeight_data()
{
    QTest::addColumn<int>("turns");
    QTest::addColumn<int>("paneHeight");
    QTest::addColumn<int>("scrollHeight");

    // Even an empty history has the head of the next turn: 134 pixels above the first row and one
    // row of 21 make 155. A pane 100 high therefore scrolls by 55.
    QTest::newRow("no turns, low pane") << 0 << 100 << 155;
    // The list is shorter than the pane, so the scroll maximum is 0 and the sum is the pane's own
    // height.
    QTest::newRow("no turns, tall pane") << 0 << 400 << 400;
    // 120 turns and the head of the next are 121 rows, 2675 pixels in all, which leaves a scroll
    // maximum of 2275.
    QTest::newRow("120 turns") << 120 << 400 << 21 * 121 + 134;
}

// The history grows after the pane is shown, as in play; the repaint that follows a turn takes
// the scroll range along.
void MoveViewPaneTest::scrollHeight()
{
    QFETCH(int, turns);
    QFETCH(int, paneHeight);
    QFETCH(int, scrollHeight);

    CKeldaDoc doc;
    CGameController controller(&doc);
    CMoveView view(&controller);
    ShowView(view, QSize(180, paneHeight));
    if (turns > 0)
        OpenHistory(doc, turns);
    view.InvalidateAll();

    QCOMPARE(view.viewport()->height(), paneHeight);
    QCOMPARE(view.verticalScrollBar()->maximum() + view.viewport()->height(), scrollHeight);
    QCOMPARE(view.horizontalScrollBar()->isVisible(), false);
}

void MoveViewPaneTest::selectorsMoveWithPicture_data()
{
    QTest::addColumn<int>("turns");
    QTest::addColumn<int>("paneWidth");
    QTest::addColumn<int>("scroll");

    QTest::newRow("at the top") << 0 << 180 << 0;
    // 60 less 80 would be negative; the expected width stops at 0.
    QTest::newRow("narrower than 80") << 0 << 60 << 0;
    QTest::newRow("scrolled") << 120 << 180 << 100;
}

void MoveViewPaneTest::selectorsMoveWithPicture()
{
    QFETCH(int, turns);
    QFETCH(int, paneWidth);
    QFETCH(int, scroll);

    CKeldaDoc doc;
    if (turns > 0)
        OpenHistory(doc, turns);
    CGameController controller(&doc);
    CMoveView view(&controller);
    ShowView(view, QSize(paneWidth, 400));
    view.verticalScrollBar()->setValue(scroll);

    // 80 pixels of the pane's width are not the selector's, 58 of them to its left. The viewport's
    // width is used since a vertical scroll bar may take part of the pane.
    const int nWidth = std::max(view.viewport()->width() - 80, 0);
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        const QRect rc = Selector(view, p)->geometry();
        // Unscrolled, the tops are 10, 48 and 86; scrolled by 100 they are -90, -52 and -14, above
        // the pane's upper edge.
        QCOMPARE(rc.topLeft(), QPoint(58, 10 + 38 * (p - 1) - scroll));
        QCOMPARE(rc.width(), nWidth);
    }
}

void MoveViewPaneTest::scrollToEndShowsLastRow_data()
{
    QTest::addColumn<int>("turns");

    QTest::newRow("shorter than the pane") << 10;
    QTest::newRow("120 turns") << 120;
}

// As after a turn in play: the history has grown, the pane is repainted and scrolled to its end.
void MoveViewPaneTest::scrollToEndShowsLastRow()
{
    QFETCH(int, turns);

    CKeldaDoc doc;
    CGameController controller(&doc);
    CMoveView view(&controller);
    ShowView(view, QSize(180, 400));
    OpenHistory(doc, turns);
    view.InvalidateAll();
    view.ScrollToEnd();

    const int nPos = view.verticalScrollBar()->value();
    // Ten turns need 365 pixels and fit, so the position stays 0; 120 turns need 2675 and end at
    // 2275.
    QCOMPARE(nPos, std::max(CMoveView::ListHeight(turns) - 400, 0));
    const QImage image = view.viewport()->grab().toImage();
    const int yDisc = CMoveView::RowTop(turns) + 8 - nPos;
    // Checked before the pixel is read, and proof in itself that the last row is in sight.
    QVERIFY(yDisc >= 0 && yDisc < image.height());
    QCOMPARE(image.pixel(30, yDisc), PlayerColour(doc.GetGame()->GetMove(turns - 1).GetPlayer()));
}

void MoveViewPaneTest::wheelOverSelectorScrollsList()
{
    CKeldaDoc doc;
    OpenHistory(doc, 120);
    CGameController controller(&doc);
    CMoveView view(&controller);
    ShowView(view, QSize(180, 400));
    QComboBox* pCombo = Selector(view, PLAYER_BLUE);
    const int nStyle = StyleNumber(doc.GetSeats().GetStyle(PLAYER_BLUE));
    QVERIFY(!pCombo->hasFocus());

    // An angle of -120 is one notch of the wheel towards the user, which scrolls down.
    QWheelEvent wheel(QPointF(10, 10), pCombo->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pCombo, &wheel);

    QVERIFY(view.verticalScrollBar()->value() > 0);
    // A combo box left to itself would step to another entry on the wheel, and so change the
    // seat's style.
    QCOMPARE(pCombo->currentIndex(), nStyle);
    QCOMPARE(StyleNumber(doc.GetSeats().GetStyle(PLAYER_BLUE)), nStyle);
}

void MoveViewPaneTest::focusedSelectorStaysInSight()
{
    CKeldaDoc doc;
    OpenHistory(doc, 120);
    CGameController controller(&doc);
    CMoveView view(&controller);
    ShowView(view, QSize(180, 400));
    // Keyboard focus exists only in the active window; without it focusWidget() would be null and
    // the key presses would have no target.
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.ScrollToEnd();
    view.setFocus(Qt::OtherFocusReason);
    auto inSight = [&view](const QWidget* pWidget) {
        return view.viewport()->rect().contains(pWidget->geometry());
    };
    // Red's selector must start out of sight, or finding it in sight after Tab would prove
    // nothing.
    QVERIFY(!inSight(Selector(view, PLAYER_RED)));

    // Tab walks into the selectors, each brought into sight as it takes the focus.
    int nVisited = 0;
    // Six steps leave room for focus stops that are not selectors. Visits are counted, so a
    // selector reached twice counts twice.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (auto* pCombo = qobject_cast<QComboBox*>(QApplication::focusWidget())) {
            QVERIFY2(inSight(pCombo), qPrintable(QString::number(pCombo->property("nID").toInt())));
            ++nVisited;
        }
    }
    QVERIFY(nVisited >= 3);

    // A turn scrolls the list to its end: the selector gives up the focus, and the arrow keys
    // scroll the list instead of changing a seat's style.
    QComboBox* pBlue = Selector(view, PLAYER_BLUE);
    pBlue->setFocus(Qt::TabFocusReason);
    QVERIFY(pBlue->hasFocus());
    view.ScrollToEnd();
    QVERIFY(!pBlue->hasFocus());
    const int nStyle = StyleNumber(doc.GetSeats().GetStyle(PLAYER_BLUE));
    // Sent to whichever widget has the focus now; a selector that had kept it would move to its
    // next entry.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(pBlue->currentIndex(), nStyle);
    QCOMPARE(StyleNumber(doc.GetSeats().GetStyle(PLAYER_BLUE)), nStyle);
}

void MoveViewPaneTest::clickChoosesTurnOrShowsHint_data()
{
    QTest::addColumn<int>("turns");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("button");
    // The turn whose row was hit, 0 when the click gives the hint, -1 when it does nothing.
    QTest::addColumn<int>("turn");

    // The button column holds int, and QTest requires the streamed type to match the column's
    // exactly.
    const int left = Qt::LeftButton;
    QTest::newRow("no turns, head of turn 1") << 0 << 0 << QPoint(30, 140) << left << 0;
    QTest::newRow("panel") << 10 << 0 << QPoint(20, 20) << left << 0;
    QTest::newRow("above the first row") << 10 << 0 << QPoint(100, 133) << left << 0;
    QTest::newRow("first row") << 10 << 0 << QPoint(100, 134) << left << 1;
    QTest::newRow("second row") << 10 << 0 << QPoint(10, 155) << left << 2;
    // Row 10 starts at 134 + 9 * 21 = 323 and is 21 lines high, so 343 is its last line and 344
    // belongs to the next head.
    QTest::newRow("last row, bottom line") << 10 << 0 << QPoint(170, 343) << left << 10;
    QTest::newRow("head of the next turn") << 10 << 0 << QPoint(100, 344) << left << 0;
    QTest::newRow("right button") << 0 << 0 << QPoint(30, 140) << int(Qt::RightButton) << -1;
    QTest::newRow("scrolled onto a row") << 120 << 500 << QPoint(20, 20) << left << 19;
}

void MoveViewPaneTest::clickChoosesTurnOrShowsHint()
{
    QFETCH(int, turns);
    QFETCH(int, scroll);
    QFETCH(QPoint, point);
    QFETCH(int, button);
    QFETCH(int, turn);

    CKeldaDoc doc;
    if (turns > 0)
        OpenHistory(doc, turns);
    CMainFrame frame(&doc);
    // Whatever its name suggests, this call has to leave the opened history in place, since the
    // rows expect its turns to be clickable.
    frame.NewDocument();
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    CMoveView* pView = frame.GetMoveListView();
    // Brings the scroll range up to date first, because setValue cuts a position off at the
    // current maximum.
    pView->InvalidateAll();
    pView->verticalScrollBar()->setValue(scroll);
    QCOMPARE(pView->verticalScrollBar()->value(), scroll);
    // Emptied so that text found after the click can only be the click's doing.
    frame.SetStatusText(QString());
    QSignalSpy clicked(pView, &CMoveView::TurnClicked);

    QTest::mouseClick(pView->viewport(), static_cast<Qt::MouseButton>(button), {}, point);

    QCOMPARE(frame.GetStatusText().isEmpty(), turn < 0);
    // A click on a played turn must leave some text other than the hint; a right click leaves the
    // status empty.
    QCOMPARE(frame.GetStatusText() == HINT, turn == 0);
    QCOMPARE(clicked.size(), turn > 0 ? 1 : 0);
    if (turn > 0)
        QCOMPARE(clicked.at(0).at(0).toInt(), turn);
}

QTEST_MAIN(MoveViewPaneTest)
#include "moveview_pane_test.moc"
