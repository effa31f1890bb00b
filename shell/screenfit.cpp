/*
 * Chooses a screen for a window by the area they share, then shrinks and moves the window to fit
 * it. The first screen in the list is the fallback, so the order AvailableScreenAreas gives
 * matters.
 */
#include "screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

qint64 Area(const QRect& rc) { return rc.isEmpty() ? 0 : qint64(rc.width()) * rc.height(); }

}  // namespace

QList<QRect> AvailableScreenAreas()
{
    QList<QRect> areas;
    if (const QScreen* pPrimary = QGuiApplication::primaryScreen())
        areas.append(pPrimary->availableGeometry());
    for (const QScreen* pScreen : QGuiApplication::screens())
        if (pScreen != QGuiApplication::primaryScreen())
            areas.append(pScreen->availableGeometry());
    return areas;
}

QRect FitOnScreens(const QRect& rc, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return rc;
    const auto holdsMost =
        std::max_element(screens.begin(), screens.end(), [&rc](const QRect& a, const QRect& b) {
            return Area(a & rc) < Area(b & rc);
        });
    const QRect& rcScreen = Area(*holdsMost & rc) > 0 ? *holdsMost : screens.front();
    const QSize size = rc.size().boundedTo(rcScreen.size());
    // QRect::right is left + width - 1, hence the + 1: on a screen from 0 to 1919, a window 800
    // wide starts at 1120 at most. The size is bounded first, as std::clamp needs a lower limit no
    // greater than the upper.
    const int x = std::clamp(rc.x(), rcScreen.left(), rcScreen.right() + 1 - size.width());
    const int y = std::clamp(rc.y(), rcScreen.top(), rcScreen.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

bool IsOnAnyScreen(const QRect& rc, const QList<QRect>& screens)
{
    return std::any_of(screens.begin(), screens.end(),
                       [&rc](const QRect& rcScreen) { return rcScreen.intersects(rc); });
}
