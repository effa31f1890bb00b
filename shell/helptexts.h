#pragma once

#include <QStringList>

// The help texts shown by the help window, by number.
enum { HELP_RULES = 0, HELP_NOTES = 1, HELP_HOW_TO_PLAY = 2, HELP_TEXT_COUNT = 3 };

// The lines of help text nText, top to bottom, as they are painted (no wrapping).
QStringList HelpTextLines(int nText);
