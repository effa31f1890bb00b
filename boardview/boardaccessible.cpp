/*
 * Presents the board to assistive technology as a flat list: a fixed child object per cell, and a
 * notice object that is kept apart from them. The children store no text, position or focus of
 * their own; each query goes through the board's interface to the view and its controller, so the
 * answer follows the current game. Qt reaches the interface through a factory, which must be
 * installed before the view is first queried, because Qt keeps the interface it first makes for an
 * object. Focus moves and announcements go the other way, as events sent to Qt.
 */
#include "boardaccessible.h"

#include <QAccessible>

#include "engine/game.h"
#include "engine/geometry.h"
#include "keldaview.h"
#include "play/gamecontroller.h"
#include "play/spokentext.h"

namespace {

// The position the board shows: the one under review, the person's slide waiting for its drop,
// or the game's.
const CState& ShownPosition(const CGameController& controller)
{
    // The review is tested first, so it decides the position even if a slide is waiting for its
    // drop.
    if (controller.IsReviewing())
        return controller.GetReviewState();
    if (controller.IsDropPhase())
        return controller.GetWorkingState();
    return controller.GetGame().GetState();
}

// A part of the board without children of its own, of the given role: a cell or the notice.
class CBoardPart : public QAccessibleInterface
{
public:
    CBoardPart(CBoardAccessible* pBoard, QAccessible::Role eRole) : m_pBoard(pBoard), m_eRole(eRole)
    {
    }

    bool isValid() const override { return m_pBoard->isValid(); }
    // With no QObject behind it, a part can't be found by object; the board registers each one by
    // hand instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_pBoard->window(); }
    QAccessibleInterface* parent() const override { return m_pBoard; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return m_eRole; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // Not owned: the board deletes its parts in its destructor, so this pointer outlasts them.
    CBoardAccessible* m_pBoard;

private:
    QAccessible::Role m_eRole;
};

// One cell of the board as a list item.
class CCellAccessible : public CBoardPart
{
public:
    CCellAccessible(CBoardAccessible* pBoard, int nCell)
        : CBoardPart(pBoard, QAccessible::ListItem),
          m_nCell(nCell)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const CCoord& cell = BoardGeometry().m_Coord[m_nCell];
        if (t == QAccessible::Name)
            return QStringLiteral("%1, %2").arg(
                QString::fromStdString(cell.GetLabel()),
                DescribeCell(ShownPosition(*m_pBoard->GetView()->GetController()), cell));
        return QString();
    }

    QRect rect() const override
    {
        const CKeldaView* pView = m_pBoard->GetView();
        const CBoardLayout& layout = pView->GetLayout();
        // The layout measures in device pixels, mapToGlobal in logical ones. A cell 75 device
        // pixels wide at a ratio of 2 becomes 37, the fraction being cut off.
        const int nSize = static_cast<int>(layout.m_dCellSize / pView->devicePixelRatioF());
        QRect rc(0, 0, nSize, nSize);
        rc.moveCenter(pView->mapToGlobal(pView->CellToPoint(BoardGeometry().m_Coord[m_nCell])));
        return rc;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        // Without keyboard focus in the view GetFocusCell gives -1, which matches no cell, so none
        // is reported as focused or selected.
        const bool bFocused = m_pBoard->GetFocusCell() == m_nCell;
        state.focused = bFocused;
        state.selected = bFocused;
        state.invisible = m_pBoard->state().invisible;
        return state;
    }

private:
    int m_nCell;
};

// The board's announcements, outside its list of cells; hidden but when one is made.
class CNoticeAccessible : public CBoardPart
{
public:
    explicit CNoticeAccessible(CBoardAccessible* pBoard)
        : CBoardPart(pBoard, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_pBoard->GetAnnouncement() : QString();
    }
    QRect rect() const override { return QRect(); }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* MakeBoardAccessible(const QString& strClass, QObject* pObject)
{
    // The class name is what makes the cast below valid; isWidgetType alone would admit any
    // widget. A null result leaves the object to Qt's other factories.
    if (strClass == QLatin1String("CKeldaView") && pObject && pObject->isWidgetType())
        return new CBoardAccessible(static_cast<CKeldaView*>(pObject));
    return nullptr;
}

}  // namespace

CBoardAccessible::CBoardAccessible(CKeldaView* pView)
    : QAccessibleWidget(pView, QAccessible::List),
      m_pNotice(new CNoticeAccessible(this))
{
    QAccessible::registerAccessibleInterface(m_pNotice);
    for (int i = 0; i < CBoardGeometry::CELLS; ++i) {
        // Cell i is stored at index i, so a cell number serves unchanged as child index in child,
        // focusChild and the focus event.
        m_cells.push_back(new CCellAccessible(this, i));
        QAccessible::registerAccessibleInterface(m_cells.back());
    }
}

CBoardAccessible::~CBoardAccessible()
{
    // Deleting through the cache removes the entry and destroys the object, so a plain delete as
    // well would free it twice.
    for (QAccessibleInterface* pCell : m_cells)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(pCell));
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(m_pNotice));
}

void CBoardAccessible::InstallFactory()
{
    static const bool bInstalled = [] {
        QAccessible::installFactory(MakeBoardAccessible);
        return true;
    }();
    (void)bInstalled;
}

CBoardAccessible* CBoardAccessible::Of(CKeldaView* pView)
{
    // Null when Qt holds some other interface for the view, or none; callers have to check.
    return dynamic_cast<CBoardAccessible*>(QAccessible::queryAccessibleInterface(pView));
}

CKeldaView* CBoardAccessible::GetView() const { return static_cast<CKeldaView*>(widget()); }

int CBoardAccessible::GetFocusCell() const
{
    const CKeldaView* pView = GetView();
    if (!pView->hasFocus())
        return -1;
    return BoardGeometry().GetCell(pView->GetCursor());
}

int CBoardAccessible::childCount() const { return CBoardGeometry::CELLS; }

QAccessibleInterface* CBoardAccessible::child(int nIndex) const
{
    return nIndex >= 0 && nIndex < childCount() ? m_cells[nIndex] : nullptr;
}

int CBoardAccessible::indexOfChild(const QAccessibleInterface* pChild) const
{
    // The notice isn't in m_cells and so gives -1, although it names the board as its parent.
    for (int i = 0; i < childCount(); ++i)
        if (m_cells[i] == pChild)
            return i;
    return -1;
}

QAccessibleInterface* CBoardAccessible::focusChild() const
{
    const int nCell = GetFocusCell();
    return nCell >= 0 ? m_cells[nCell] : nullptr;
}

QAccessibleInterface* CBoardAccessible::childAt(int x, int y) const
{
    const CKeldaView* pView = GetView();
    const CCoord cell = pView->PointToCell(pView->mapFromGlobal(QPoint(x, y)));
    // The validity check comes before the lookup, so a point off the board never indexes m_cells.
    return IsValidCell(cell) ? m_cells[BoardGeometry().GetCell(cell)] : nullptr;
}

void CBoardAccessible::NotifyCursorFocus()
{
    const int nCell = GetFocusCell();
    if (nCell < 0)
        return;
    QAccessibleEvent event(GetView(), QAccessible::Focus);
    event.setChild(nCell);
    QAccessible::updateAccessibility(&event);
}

void CBoardAccessible::Announce(const QString& strText)
{
    // Stored before the event goes out, since the notice reads its name from here when a reader
    // asks.
    m_strAnnounced = strText;
    QAccessibleEvent event(m_pNotice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}
