#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <vector>

class CKeldaView;

// What the board hands to assistive technology: a list of its 61 cells, each named by its label
// with what stands on it and on which tile ("D2, Red piece on a green tile"), the keyboard
// cursor's cell as the focused child, and the board's announcements.
//
// Screen readers speak a change of the focused object's description, so an announcement is the
// description of the focused cell (or of the board when no cell has the focus yet) for the time
// of one event: cleared first, so that the same words twice are spoken twice, then set and sent,
// and afterwards nothing, so that moving the cursor reads the cells alone.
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
    QString text(QAccessible::Text t) const override;

    // The cursor's cell took the focus: a reader speaks it.
    void NotifyCursorFocus();
    // Speaks the text through the focused cell, or the board.
    void Announce(const QString& strText);

    CKeldaView* GetView() const;
    // The description a cell has now: the announcement while it is sent, or nothing.
    QString GetAnnouncement(int nCell) const
    {
        return nCell == m_nAnnounceAt ? m_strSent : QString();
    }
    int GetFocusCell() const;

private:
    void SendDescription(int nCell, const QString& strText);

    std::vector<QAccessibleInterface*> m_cells;  // registered with Qt's cache, deleted here
    int m_nAnnounceAt = -2;                      // the cell announcing, -1 the board
    QString m_strSent;
};
