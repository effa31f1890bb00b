/*
 * Builds the English sentences about a game's state from its position and seats. StateText chooses
 * between them: a position with a winner gets the closing text, otherwise the player to move
 * decides. The sentences that name a seat share SeatName for the part in brackets.
 */
#include "announcements.h"

#include <algorithm>

#include "engine/format.h"
#include "engine/seats.h"
#include "engine/state.h"
#include "search/styles.h"

namespace {

const char* const GAME_OVER_TEXT = "Select Game -> New Game to start again.";

const char* Pieces(int nCount) { return nCount == 1 ? "piece" : "pieces"; }

// The seat's name in brackets after the player's: an outside engine's name, or the style's with
// the Expert's level when one is given.
std::string SeatName(const CSeats& seats, int nPlayer, int nExpertLevel)
{
    // An outside engine comes before the style, so the seat's style is not looked at while one is
    // set.
    if (seats.HasOutsideEngine(nPlayer))
        return seats.GetOutsideEngineName(nPlayer);
    const EStyle style = seats.GetStyle(nPlayer);
    // A level of 0 leaves the level out, which is how ForfeitSentence asks for the bare style.
    if (style == EStyle::Expert && nExpertLevel > 0)
        return FormatText("%s, level %d", StyleName(style), nExpertLevel);
    return StyleName(style);
}

}  // namespace

std::string GameOverSentence(const CState& position)
{
    const int nWinner = position.GetWinner();
    // The two others follow the winner in a circle: for winner 2 they are 3 and 1.
    const int nFirst = nWinner % 3 + 1;
    const int nSecond = nFirst % 3 + 1;
    const int nCount = position.GetCount(nWinner);
    // One player is out; a turn that took the last pieces of both leaves the winner alone.
    if (position.GetCount(nFirst) == 0 && position.GetCount(nSecond) == 0)
        return FormatText("%s wins with %d %s; %s and %s are out.", g_pszNames[nWinner], nCount,
                          Pieces(nCount), g_pszNames[std::min(nFirst, nSecond)],
                          g_pszNames[std::max(nFirst, nSecond)]);
    // Not both are out here, so if nFirst still has pieces the sentence names nSecond as out.
    const int nOut = position.GetCount(nFirst) == 0 ? nFirst : nSecond;
    const int nOther = nOut == nFirst ? nSecond : nFirst;
    return FormatText("%s wins: %d %s to %d; %s is out.", g_pszNames[nWinner], nCount,
                      Pieces(nCount), position.GetCount(nOther), g_pszNames[nOut]);
}

std::string GameOverText(const CState& position)
{
    return FormatText("%s wins. %s", g_pszNames[position.GetWinner()], GAME_OVER_TEXT);
}

std::string ForfeitSentence(const CSeats& seats, int nPlayer)
{
    return FormatText("%s (%s) could not play: nobody wins.", g_pszNames[nPlayer],
                      SeatName(seats, nPlayer, 0).c_str());
}

std::string ThinkingText(const CSeats& seats, int nPlayer, int nExpertLevel)
{
    return FormatText("%s (%s) is thinking.", g_pszNames[nPlayer],
                      SeatName(seats, nPlayer, nExpertLevel).c_str());
}

std::string StateText(const CState& position, const CSeats& seats)
{
    // Must come before the seat is asked, or a finished game would say that someone is to play.
    if (position.GetWinner() != 0)
        return GameOverText(position);
    const int p = position.GetCurrentPlayer();
    if (seats.IsPersonSeat(p))
        return FormatText("%s to play.", g_pszNames[p]);
    return FormatText("%s to play: pick its style on the right to go on.", g_pszNames[p]);
}
