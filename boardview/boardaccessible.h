#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <vector>

class CKeldaView;

// What the board hands to assistive technology: a list of its 61 cells, each named by its label
// with what stands on it and on which tile ("D2, Red piece on a green tile"), the keyboard
// cursor's cell as the focused child, and the board's announcements.
//
// An announcement is a notification of the board's: an object outside the list of cells, named by
// the words to say, that shows itself once for each announcement. Screen readers speak a
// notification that shows (Orca says "notification" and its name), wherever the focus is, and
// the same words twice are spoken twice.
class CBoardAccessible : public QAccessibleWidget
{
public:
    explicit CBoardAccessible(CKeldaView* pView);
    ~CBoardAccessible() override;

    // Makes the board's interface for Qt's accessibility, once per program.
    static void InstallFactory();
    // The interface of the view, made if need be.
    static CBoardAccessible* Of(CKeldaView* pView);

    int childCount() const override;
    QAccessibleInterface* child(int nIndex) const override;
    int indexOfChild(const QAccessibleInterface* pChild) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The cursor's cell took the focus: a reader speaks it.
    void NotifyCursorFocus();
    // Shows the notification with the text.
    void Announce(const QString& strText);
    // The last words announced.
    const QString& GetAnnouncement() const { return m_strAnnounced; }

    CKeldaView* GetView() const;
    int GetFocusCell() const;

private:
    std::vector<QAccessibleInterface*> m_cells;  // registered with Qt's cache, deleted here
    QAccessibleInterface* m_pNotice;             // the same
    QString m_strAnnounced;
};
