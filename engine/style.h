#pragma once

// How a seat is played: by a person with the mouse ("You") or by one of the computer's styles.
// The numbers are the ones saved games hold; the names and tokens of the styles are in the table
// of search/styles.h, which has an entry for each.
enum class EStyle { You, Random, Stupid, Smart, Expert };

// The number of styles: a saved game's styles are 0 to STYLE_COUNT - 1.
inline constexpr int STYLE_COUNT = 5;

// The style of a number read from a file, which must be one of them.
constexpr EStyle StyleOf(int nStyle) { return static_cast<EStyle>(nStyle); }
constexpr int StyleNumber(EStyle eStyle) { return static_cast<int>(eStyle); }
