// The panes beside the board as assistive technology gets them: the move list's turns as items
// with sentences, the turn in review focused, the seat selectors labelled by their seats, the
// win-chance pane's summary in words and the help window's text.
#include <QAccessible>
#include <QComboBox>
#include <QtTest>

#include "movelist/winchancepane.h"
#include "play/typedturn.h"
#include "shell/commandids.h"
#include "shell/helpwnd.h"
#include "tests/boardview/playframe.h"
#include "tests/shell/accessibility.h"

// Reads the panes through QAccessibleInterface objects instead of their widgets, with one play
// frame started and stopped for each test. The scratch settings and the listener are set up once;
// the start of each test then makes a new game among three persons and empties the record of heard
// events last, so that a test sees only what its own actions cause. The move list is looked up
// from the current frame at each use, and its children are told apart by role.
class CPanesAccessibleTest : public QObject
{
    Q_OBJECT

private:
    CMoveView* MoveList() { return m_play.m_pFrame->GetMoveListView(); }
    QList<QAccessibleInterface*> Items(QAccessible::Role role)
    {
        QList<QAccessibleInterface*> items;
        QAccessibleInterface* pList = QAccessible::queryAccessibleInterface(MoveList());
        for (int i = 0; i < pList->childCount(); ++i)
            if (pList->child(i)->role() == role)
                items << pList->child(i);
        return items;
    }

    CPlayFrame m_play;

private slots:
    void initTestCase()
    {
        QVERIFY(m_play.UseScratch());
        QVERIFY(ListenAsAssistiveTechnology());
    }
    void init()
    {
        QVERIFY(m_play.Start());
        // A widget gets the keyboard focus only in an active window, which the focus checks rely
        // on.
        QApplication::setActiveWindow(m_play.m_pFrame.get());
        // With all three seats a person's before the game starts, no computer player moves and the
        // only turns are those a test enters.
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
            m_play.Controller()->SetSeatStyle(p, EStyle::You);
        m_play.Controller()->NewGame();
        // What the start left in the event queue is delivered before the record is emptied; in the
        // other order it would count as heard during the test.
        QCoreApplication::processEvents();
        Heard().clear();
    }
    void cleanup() { m_play.Stop(); }

    void turnsAreItemsAndReviewFocusesThem()
    {
        QAccessibleInterface* pList = QAccessible::queryAccessibleInterface(MoveList());
        QCOMPARE(pList->role(), QAccessible::List);
        QCOMPARE(pList->text(QAccessible::Name), QString("Move list"));
        QVERIFY(Items(QAccessible::ListItem).isEmpty());
        QString strError;
        QVERIFY(EnterTypedTurn(*m_play.Controller(), "D2-D7 A1", strError));
        // Updates queued by the turn are delivered before the list's children are read.
        QCoreApplication::processEvents();
        const QList<QAccessibleInterface*> items = Items(QAccessible::ListItem);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0]->text(QAccessible::Name),
                 QString("1. Red D2 to D7, 2 captured, Green next"));
        QCOMPARE(items[0]->parent(), pList);
        // The newest turn is the last child, and looking it up by interface must agree with that.
        QCOMPARE(pList->indexOfChild(items[0]), pList->childCount() - 1);

        MoveList()->setFocus(Qt::TabFocusReason);
        // Reviewed turns count from 1 and items from 0, so turn 1 must focus items[0], in its
        // state, in focusChild() and in an event.
        m_play.Controller()->ReviewTurn(1);
        QVERIFY(items[0]->state().focused);
        QCOMPARE(pList->focusChild(), items[0]);
        bool bFocused = false;
        // Other events may be heard as well, so one match anywhere in the record is enough.
        for (const SHeard& heard : Heard())
            bFocused |= heard.type == QAccessible::Focus &&
                        heard.strName == "1. Red D2 to D7, 2 captured, Green next";
        QVERIFY(bFocused);
    }

    // A reader names a selector by its label, on Linux not by its accessible name.
    void seatSelectorsAreLabelled()
    {
        QStringList labels;
        for (QComboBox* pCombo : MoveList()->findChildren<QComboBox*>()) {
            QAccessibleInterface* pSelector = QAccessible::queryAccessibleInterface(pCombo);
            const auto relations = pSelector->relations(QAccessible::Label);
            QCOMPARE(relations.size(), 1);
            labels << relations[0].first->text(QAccessible::Name);
        }
        // Sorted, because the order of the child widgets is not what is tested.
        labels.sort();
        QCOMPARE(labels, QStringList({"Blue", "Green", "Red"}));
    }

    void winChancesAndHelpAreText()
    {
        auto* pPane = m_play.m_pFrame->findChild<CWinChancePane*>();
        QVERIFY(pPane);
        QVERIFY(!pPane->GetSummary().isEmpty());
        m_play.m_pFrame->GetCommand(ID_HELP_RULES)->trigger();
        QAccessibleInterface* pHelp =
            QAccessible::queryAccessibleInterface(m_play.m_pFrame->GetHelpWnd());
        QVERIFY(pHelp->text(QAccessible::Description).startsWith("Rules for Kelda v1.9\n"));
        m_play.m_pFrame->GetCommand(ID_HELP_HOW_TO_PLAY)->trigger();
        // The interface is not queried again, so the second command must change the text within
        // the same help window.
        QVERIFY(pHelp->text(QAccessible::Description).startsWith("How to Play Kelda v1.9\n"));
    }
};

QTEST_MAIN(CPanesAccessibleTest)
#include "panesaccessible_test.moc"
