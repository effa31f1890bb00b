#pragma once

#include <QList>
#include <QRect>

// Placing windows on the screens there are, given by their available areas (without panels).

// The screens' available areas, the primary screen first.
QList<QRect> AvailableScreenAreas();

// rc moved, and shrunk where it is larger, as little as needed to lie wholly on the screen that
// holds most of it; on the first screen when it lies on none.
QRect FitOnScreens(const QRect& rc, const QList<QRect>& screens);

// True when some of rc lies on one of the screens.
bool IsOnAnyScreen(const QRect& rc, const QList<QRect>& screens);
