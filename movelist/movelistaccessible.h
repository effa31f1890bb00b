#pragma once

#include <QAccessibleWidget>
#include <vector>

class CMoveView;

// What the move list hands to assistive technology: a list whose items, after the pane's own
// widgets (the seat selectors on the picture, the scroll bar), are the turns played, each named
// as a sentence ("3. Red F3 to F8, 4 captured, Blue next"). The turn shown in review is the
// focused item while the list has the focus, and each step of the review sends its focus event.
class CMoveListAccessible : public QAccessibleWidget
{
public:
    explicit CMoveListAccessible(CMoveView* pView);
    ~CMoveListAccessible() override;

    // Makes the list's interface for Qt's accessibility, once per program.
    static void InstallFactory();
    static CMoveListAccessible* Of(CMoveView* pView);

    int childCount() const override;
    QAccessibleInterface* child(int nIndex) const override;
    int indexOfChild(const QAccessibleInterface* pChild) const override;
    QAccessibleInterface* focusChild() const override;

    // The turn in review changed: a reader speaks its row.
    void NotifyHighlightedTurn();

    CMoveView* GetView() const;
    // The item of turn nTurn (1 for the first), made when first asked for.
    QAccessibleInterface* TurnItem(int nTurn) const;

private:
    int WidgetCount() const { return QAccessibleWidget::childCount(); }

    mutable std::vector<QAccessibleInterface*> m_turns;  // registered with Qt's cache
};
