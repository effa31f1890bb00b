#pragma once

#include <QString>
#include <string_view>

class CGameController;

// A person's turn typed as text, "D2-D7 F5" (from D2 to D7, the bunny piece dropped on F5), or
// "D2-D7" for a slide that ends the game. It is played through the same steps as on the board
// (the press on the piece, the slide to its landing cell, the drop), so it is refused with the
// board's messages in the status bar; a slide already waiting for its drop is put back first. A
// slide that needs a drop and was typed without one waits for its drop as on the board.
//
// False with strError set when the text is not a turn of the board; false with strError empty
// when a step was refused, whose message the controller has shown; true when the turn was played
// or waits for its drop.
bool EnterTypedTurn(CGameController& controller, std::string_view text, QString& strError);
