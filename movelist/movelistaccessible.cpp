/*
 * Presents the move list to assistive technology as a list whose children are the view's child
 * widgets followed by one item per turn played. The factory builds the list object for a view, and
 * the list builds its turn items on demand and keeps them until it is destroyed. An item holds
 * just its turn number and reads its text, place and state from the view and the game at each
 * query, so nothing has to be updated as the game changes. Items left over from a longer game stay
 * cached, but the list no longer counts them.
 */
#include "movelistaccessible.h"

#include <QAccessible>
#include <QScrollBar>

#include "engine/game.h"
#include "moveview.h"
#include "play/gamecontroller.h"
#include "play/spokentext.h"

namespace {

// The row of one turn.
class CTurnAccessible : public QAccessibleInterface
{
public:
    CTurnAccessible(const CMoveListAccessible* pList, int nTurn) : m_pList(pList), m_nTurn(nTurn) {}

    bool isValid() const override { return m_pList->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_pList->window(); }
    QAccessibleInterface* parent() const override
    {
        return const_cast<CMoveListAccessible*>(m_pList);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        const CGame& game = m_pList->GetView()->GetController()->GetGame();
        // A cached item can outlast its turn when the game gets shorter; the check keeps GetMove
        // within the moves played. Turn 1 is move 0.
        if (t != QAccessible::Name || m_nTurn > game.GetNumMoves())
            return QString();
        return DescribeListRow(m_nTurn, game.GetMove(m_nTurn - 1));
    }

    QRect rect() const override
    {
        const CMoveView* pView = m_pList->GetView();
        const QWidget* pViewport = pView->viewport();
        // Row tops count from the top of the whole list, so the scroll offset comes off first: a
        // top of 100 scrolled by 130 gives -30, above the viewport.
        const int nTop = CMoveView::RowTop(m_nTurn) - pView->verticalScrollBar()->value();
        return QRect(pViewport->mapToGlobal(QPoint(0, nTop)),
                     QSize(pViewport->width(), CMoveView::ROW_HEIGHT));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        const CMoveView* pView = m_pList->GetView();
        state.selected = pView->GetHighlightedTurn() == m_nTurn;
        state.focused = state.selected && pView->hasFocus();
        return state;
    }

private:
    const CMoveListAccessible* m_pList;
    int m_nTurn;
};

QAccessibleInterface* MakeMoveListAccessible(const QString& strClass, QObject* pObject)
{
    // The class name is what makes the cast below valid. Null leaves the object to Qt's other
    // factories.
    if (strClass == QLatin1String("CMoveView") && pObject && pObject->isWidgetType())
        return new CMoveListAccessible(static_cast<CMoveView*>(pObject));
    return nullptr;
}

}  // namespace

CMoveListAccessible::CMoveListAccessible(CMoveView* pView)
    : QAccessibleWidget(pView, QAccessible::List)
{
}

CMoveListAccessible::~CMoveListAccessible()
{
    // Registered interfaces belong to Qt's cache, so they are deleted by id; a plain delete would
    // leave the cache pointing at freed items.
    for (QAccessibleInterface* pTurn : m_turns)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(pTurn));
}

void CMoveListAccessible::InstallFactory()
{
    static const bool bInstalled = [] {
        QAccessible::installFactory(MakeMoveListAccessible);
        return true;
    }();
    (void)bInstalled;
}

CMoveListAccessible* CMoveListAccessible::Of(CMoveView* pView)
{
    // Null when the view's interface is of another type, so callers must check.
    return dynamic_cast<CMoveListAccessible*>(QAccessible::queryAccessibleInterface(pView));
}

CMoveView* CMoveListAccessible::GetView() const { return static_cast<CMoveView*>(widget()); }

QAccessibleInterface* CMoveListAccessible::TurnItem(int nTurn) const
{
    // Fills the cache without gaps, so m_turns[i] is always turn i + 1: asking for turn 5 with two
    // cached creates 3, 4 and 5. nTurn must be at least 1.
    while (static_cast<int>(m_turns.size()) < nTurn) {
        m_turns.push_back(new CTurnAccessible(this, static_cast<int>(m_turns.size()) + 1));
        QAccessible::registerAccessibleInterface(m_turns.back());
    }
    return m_turns[nTurn - 1];
}

int CMoveListAccessible::childCount() const
{
    return WidgetCount() + GetView()->GetController()->GetGame().GetNumMoves();
}

QAccessibleInterface* CMoveListAccessible::child(int nIndex) const
{
    if (nIndex < 0 || nIndex >= childCount())
        return nullptr;
    const int nWidgets = WidgetCount();
    // With two widgets, index 1 is the second widget and index 2 is turn 1.
    return nIndex < nWidgets ? QAccessibleWidget::child(nIndex) : TurnItem(nIndex - nWidgets + 1);
}

int CMoveListAccessible::indexOfChild(const QAccessibleInterface* pChild) const
{
    // The inverse of child(): a cached item past the game's last turn gets -1.
    for (int i = 0; i < static_cast<int>(m_turns.size()); ++i)
        if (m_turns[i] == pChild)
            return i + 1 <= childCount() - WidgetCount() ? WidgetCount() + i : -1;
    return QAccessibleWidget::indexOfChild(pChild);
}

QAccessibleInterface* CMoveListAccessible::focusChild() const
{
    const CMoveView* pView = GetView();
    const int nTurn = pView->GetHighlightedTurn();
    if (pView->hasFocus() && nTurn > 0 && nTurn <= childCount() - WidgetCount())
        return TurnItem(nTurn);
    return QAccessibleWidget::focusChild();
}

void CMoveListAccessible::NotifyHighlightedTurn()
{
    const CMoveView* pView = GetView();
    const int nTurn = pView->GetHighlightedTurn();
    // The same conditions as in focusChild(), so the item announced is the one a client then finds
    // focused.
    if (!pView->hasFocus() || nTurn <= 0 || nTurn > childCount() - WidgetCount())
        return;
    QAccessibleEvent event(TurnItem(nTurn), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
