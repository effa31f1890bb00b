#pragma once

#include <QString>
#include <string>

// A sentence of the core layers (a file that cannot be opened or saved, a saved game that does
// not check, an outside engine that fails) in the window's language. The core writes its
// sentences in English, as kelda-cli prints them; each one the window shows is listed here as a
// text with numbered arguments, so that a translation can put them in its own order. Its
// arguments are translated in turn (a player's name, "a folder", a sentence within a sentence);
// a sentence that is not listed stays as it is.
QString CoreText(const std::string& sentence);
