#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "move.h"
#include "state.h"

// Turns as text, the way the status texts and the move list name cells: "D2-D7 F5" is a slide
// from D2 to D7 with the bunny piece dropped on F5; a slide that ends the game has no drop and is
// written "D2-D7" alone. The engine protocol (doc/protocol.md) writes turns the same way.

// The versions of the engine protocol. kelda-cli engine speaks the latest, which keeps every
// command of the first; an outside engine may speak either, and a controller uses what version 2
// adds (the turn's time, stop, info lines, the seed) only with an engine that answers 2 or more.
inline constexpr int PROTOCOL_VERSION_FIRST = 1;
inline constexpr int PROTOCOL_VERSION = 2;

// The text of a turn played on the position (which tells whether its slide ends the game).
std::string FormatTurn(const CState& position, const CMove& turn);

// Every legal turn of the player to move, in the order the computer players consider them; a
// slide that ends the game appears once, without a drop.
std::vector<std::string> ListTurns(const CState& position);

// The cells of a turn's text, "FROM-TO DROP" or "FROM-TO", without looking at a position; false
// when the text is not a turn of this board. bDrop tells whether the drop was written.
bool ReadTurnCells(std::string_view text, CCoord& from, CCoord& to, CCoord& drop, bool& bDrop);

// Reads a turn of the player to move and finds it among the legal turns. On success the turn is
// ready to be played; otherwise error says what is wrong with it, in the words of the status texts
// where they have them, and turn is left as it was.
bool ParseTurn(const CState& position, std::string_view text, CMove& turn, std::string& error);
