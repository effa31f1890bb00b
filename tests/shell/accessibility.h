#pragma once

// Tests of what assistive technology is handed: the events Qt sends to the platform's bridge,
// seen by an update handler in its place.

#include <QAccessible>
#include <QList>
#include <QString>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// What a client would have been told: each event's type, its child, and the role and the name
// of its object at that moment.
struct SHeard
{
    QAccessible::Event type;
    int nChild;
    QAccessible::Role role;
    QString strName;
};

inline QList<SHeard>& Heard()
{
    static QList<SHeard> heard;
    return heard;
}

// Turns the platform's accessibility on, as a screen reader does, with the events going to
// Heard(); false when the platform has none.
inline bool ListenAsAssistiveTechnology()
{
    QPlatformAccessibility* pAccessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!pAccessibility)
        return false;
    QAccessible::installUpdateHandler([](QAccessibleEvent* pEvent) {
        QAccessibleInterface* pInterface = pEvent->accessibleInterface();
        Heard().append({pEvent->type(), pEvent->child(),
                        pInterface ? pInterface->role() : QAccessible::NoRole,
                        pInterface ? pInterface->text(QAccessible::Name) : QString()});
    });
    pAccessibility->setActive(true);
    return true;
}
