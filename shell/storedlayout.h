#pragma once

#include <QByteArray>

// Checks of the window layout values kept in the per-user settings, before they reach Qt's
// restoreGeometry and restoreState: those accept values cut short, and loop as often as a stored
// count says, so a damaged or crafted value could give a window of no size or stall the start.

// No value the program stores comes near this size.
inline constexpr qsizetype MAX_LAYOUT_VALUE_SIZE = 4096;

// A geometry as QWidget::saveGeometry writes it, with every field present.
bool IsCompleteGeometry(const QByteArray& geometry);

// A toolbar layout as QMainWindow::saveState(nVersion) writes it for a window without dock
// widgets and with nToolBars toolbars: no area holds more lines or toolbars than there are
// toolbars, and nothing follows the layout.
bool IsSoundBarsLayout(const QByteArray& state, int nVersion, int nToolBars);
