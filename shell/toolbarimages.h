#pragma once

#include <QIcon>

// The toolbar button image of a command (16 x 15 pixels), or a null icon for commands without a
// button.
QIcon ToolbarImage(int nId);
