#pragma once

#include <QString>

enum class EStyle;

// The game's words in the window's language: the players' names ("Red") and the styles' names
// ("Expert") as the status bar, the move list and the selectors show them. The core layers and
// kelda-cli keep their English names.
QString PlayerName(int nPlayer);
QString StyleWord(EStyle style);
