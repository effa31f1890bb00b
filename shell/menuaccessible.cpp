/*
 * Presents the program's menus to screen readers row by row, with names free of mnemonic marks and
 * key text. A factory given to QAccessible answers for a QMenu with a menu interface, which makes
 * an interface for a row when one is first asked for, registers it and keeps its id. A row finds
 * its menu and its submenu by asking QAccessible again, so a submenu comes back through the same
 * factory. Rows read their text and state from the live QAction at each call, so nothing needs to
 * be told when a command changes.
 */
#include "menuaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QMenu>
#include <QPointer>

namespace {

// A row's text as a reader says it: "&Open...\tCtrl+O" is "Open...", "&&" an ampersand.
QString SpokenText(const QString& strText)
{
    QString strSpoken;
    const QString strRow = strText.section(u'\t', 0, 0);
    for (int i = 0; i < strRow.size(); ++i) {
        // Skips the mark and takes what follows unexamined: "Save && E&xit" becomes "Save & Exit".
        // A lone "&" at the very end has nothing to mark and stays.
        if (strRow[i] == u'&' && i + 1 < strRow.size())
            ++i;
        strSpoken += strRow[i];
    }
    return strSpoken;
}

// One row: a command, a separator or the entry of a submenu. Both pointers are guarded because a
// reader may still hold the interface after the menu or the action is deleted; text, rectangle,
// state and actions then come back empty.
class CMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    CMenuItemAccessible(QMenu* pMenu, QAction* pAction) : m_pMenu(pMenu), m_pAction(pAction) {}

    bool isValid() const override { return m_pMenu && m_pAction; }
    QObject* object() const override { return m_pAction; }
    QWindow* window() const override { return m_pMenu ? m_pMenu->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_pMenu.data());
    }
    int childCount() const override { return isValid() && m_pAction->menu() ? 1 : 0; }
    QAccessibleInterface* child(int nIndex) const override
    {
        return nIndex == 0 && childCount() == 1
                   ? QAccessible::queryAccessibleInterface(m_pAction->menu())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        // Comparing pointers is enough, since QAccessible keeps one interface for a living object
        // and returns it again.
        return pChild && pChild == child(0) ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override
    {
        return isValid() && m_pAction->isSeparator() ? QAccessible::Separator
                                                     : QAccessible::MenuItem;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || m_pAction->isSeparator())
            return QString();
        if (t == QAccessible::Name)
            return SpokenText(m_pAction->text());
        if (t == QAccessible::Accelerator)
            return m_pAction->shortcut().toString(QKeySequence::NativeText);
        if (t == QAccessible::Help)
            return m_pAction->statusTip();
        return QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // The geometry is in the menu's coordinates, a reader wants the screen's: a row at (0, 22)
        // in a menu at (100, 60) is reported at (100, 82).
        const QRect rc = m_pMenu->actionGeometry(m_pAction);
        return QRect(m_pMenu->mapToGlobal(rc.topLeft()), rc.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        // An action can be visible while its menu is closed, so both are asked.
        state.invisible = !m_pAction->isVisible() || !m_pMenu->isVisible();
        state.disabled = !m_pAction->isEnabled();
        state.focusable = !m_pAction->isSeparator() && m_pAction->isEnabled();
        state.focused = m_pMenu->activeAction() == m_pAction;
        state.hotTracked = state.focused;
        state.checkable = m_pAction->isCheckable();
        state.checked = m_pAction->isChecked();
        state.hasPopup = m_pAction->menu() != nullptr;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes the action part has an address of its own, and a
        // void pointer cannot be adjusted later.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!isValid() || m_pAction->isSeparator() || !m_pAction->isEnabled())
            return {};
        if (m_pAction->menu())
            return {showMenuAction()};
        return {m_pAction->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString& strAction) override
    {
        // Also turns away a deleted, disabled or separator row, which offers no actions, so the
        // action can be used below.
        if (!actionNames().contains(strAction))
            return;
        if (QMenu* pSub = m_pAction->menu())
            pSub->popup(rect().topRight());
        else
            m_pAction->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QMenu> m_pMenu;
    QPointer<QAction> m_pAction;
};

// A menu, whose rows are the items above.
class CMenuAccessible : public QAccessibleWidget
{
public:
    explicit CMenuAccessible(QMenu* pMenu) : QAccessibleWidget(pMenu, QAccessible::PopupMenu) {}
    ~CMenuAccessible() override
    {
        // The rows were registered by hand in child(), so they are withdrawn here with their menu.
        for (QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
    }

    QMenu* Menu() const { return static_cast<QMenu*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return SpokenText(Menu()->title());
        return QAccessibleWidget::text(t);
    }
    // Separators and hidden actions count too, which keeps indices in step with actions().
    int childCount() const override { return static_cast<int>(Menu()->actions().size()); }
    QAccessibleInterface* child(int nIndex) const override
    {
        const QList<QAction*> actions = Menu()->actions();
        if (nIndex < 0 || nIndex >= actions.size())
            return nullptr;
        QAction* pAction = actions[nIndex];
        // An action not met before gives id 0, which finds no interface, so a row is made below.
        if (QAccessibleInterface* pItem = QAccessible::accessibleInterface(m_items.value(pAction)))
            return pItem;
        auto* pItem = new CMenuItemAccessible(Menu(), pAction);
        m_items.insert(pAction, QAccessible::registerAccessibleInterface(pItem));
        return pItem;
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        if (!pChild || pChild->role() == QAccessible::PopupMenu)
            return -1;
        return static_cast<int>(
            Menu()->actions().indexOf(qobject_cast<QAction*>(pChild->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAction* pAction = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
        return pAction ? child(static_cast<int>(Menu()->actions().indexOf(pAction))) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        QAction* pAction = Menu()->activeAction();
        return pAction ? child(static_cast<int>(Menu()->actions().indexOf(pAction))) : nullptr;
    }

private:
    mutable QHash<QAction*, QAccessible::Id> m_items;
};

QAccessibleInterface* MakeMenuAccessible(const QString& strClass, QObject* pObject)
{
    // Qt tries the class name and then those of its base classes, so subclasses of QMenu arrive
    // here too; null leaves other objects to Qt's own interfaces.
    if (strClass == QLatin1String("QMenu") && pObject && pObject->isWidgetType())
        return new CMenuAccessible(static_cast<QMenu*>(pObject));
    return nullptr;
}

}  // namespace

void InstallMenuAccessibility()
{
    static const bool bInstalled = [] {
        QAccessible::installFactory(MakeMenuAccessible);
        return true;
    }();
    (void)bInstalled;
}
