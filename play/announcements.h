#pragma once

#include <string>

class CSeats;
class CState;

// What the window says about the state of a game, for the status bar and the move list.

// What a hint (Suggest Move, Ask the Expert) says of a finished game, where it suggests nothing.
inline constexpr char GAME_OVER_HINT[] = "The game is over.";

// The closing sentence of a finished game: who won, with how many pieces against whom, and who
// is out ("Green wins: 4 pieces to 2; Blue is out."). The position must have a winner.
std::string GameOverSentence(const CState& position);
// The status bar at the end of a game: the winner, then how to go on ("Green wins. Select Game ->
// New Game to start again.").
std::string GameOverText(const CState& position);
// The closing line of a game stopped by a seat that could not play its turn (an outside engine's
// forfeit): nobody wins.
std::string ForfeitSentence(const CSeats& seats, int nPlayer);
// A computer seat that thinks about its turn: "Red (Expert, level 5) is thinking.", "Green (bot) is
// thinking." for an outside engine. The Expert plays at nExpertLevel.
std::string ThinkingText(const CSeats& seats, int nPlayer, int nExpertLevel);
// The game where it stands, as an opened game shows it: the end of the game, "Red to play." for a
// person's seat, or a computer's seat that waits for its style to be picked.
std::string StateText(const CState& position, const CSeats& seats);
