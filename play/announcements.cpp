#include "announcements.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/format.h"
#include "engine/seats.h"
#include "engine/state.h"
#include "search/styles.h"
#include "words.h"

namespace {

const char* const GAME_OVER_TEXT =
    QT_TRANSLATE_NOOP("Announcements", "Select Game -> New Game to start again.");

QString Pieces(int nCount)
{
    return nCount == 1 ? QCoreApplication::translate("Announcements", "piece")
                       : QCoreApplication::translate("Announcements", "pieces");
}

// The seat's name in brackets after the player's: an outside engine's name, or the style's with
// the Expert's level when one is given.
QString SeatName(const CSeats& seats, int nPlayer, int nExpertLevel)
{
    if (seats.HasOutsideEngine(nPlayer))
        return QString::fromStdString(seats.GetOutsideEngineName(nPlayer));
    const EStyle style = seats.GetStyle(nPlayer);
    if (style == EStyle::Expert && nExpertLevel > 0)
        return QCoreApplication::translate("Announcements", "%1, level %2")
            .arg(StyleWord(style))
            .arg(nExpertLevel);
    return StyleWord(style);
}

}  // namespace

std::string GameOverSentence(const CState& position)
{
    const int nWinner = position.GetWinner();
    const int nFirst = nWinner % 3 + 1;
    const int nSecond = nFirst % 3 + 1;
    const int nCount = position.GetCount(nWinner);
    // One player is out; a turn that took the last pieces of both leaves the winner alone.
    if (position.GetCount(nFirst) == 0 && position.GetCount(nSecond) == 0)
        return QCoreApplication::translate("Announcements",
                                           "%1 wins with %2 %3; %4 and %5 are out.")
            .arg(PlayerName(nWinner))
            .arg(nCount)
            .arg(Pieces(nCount), PlayerName(std::min(nFirst, nSecond)),
                 PlayerName(std::max(nFirst, nSecond)))
            .toStdString();
    const int nOut = position.GetCount(nFirst) == 0 ? nFirst : nSecond;
    const int nOther = nOut == nFirst ? nSecond : nFirst;
    return QCoreApplication::translate("Announcements", "%1 wins: %2 %3 to %4; %5 is out.")
        .arg(PlayerName(nWinner))
        .arg(nCount)
        .arg(Pieces(nCount))
        .arg(position.GetCount(nOther))
        .arg(PlayerName(nOut))
        .toStdString();
}

std::string GameOverText(const CState& position)
{
    return QCoreApplication::translate("Announcements", "%1 wins. %2")
        .arg(PlayerName(position.GetWinner()),
             QCoreApplication::translate("Announcements", GAME_OVER_TEXT))
        .toStdString();
}

std::string ForfeitSentence(const CSeats& seats, int nPlayer)
{
    return QCoreApplication::translate("Announcements", "%1 (%2) could not play: nobody wins.")
        .arg(PlayerName(nPlayer), SeatName(seats, nPlayer, 0))
        .toStdString();
}

std::string ThinkingText(const CSeats& seats, int nPlayer, int nExpertLevel)
{
    return QCoreApplication::translate("Announcements", "%1 (%2) is thinking.")
        .arg(PlayerName(nPlayer), SeatName(seats, nPlayer, nExpertLevel))
        .toStdString();
}

std::string StateText(const CState& position, const CSeats& seats)
{
    if (position.GetWinner() != 0)
        return GameOverText(position);
    const int p = position.GetCurrentPlayer();
    if (seats.IsPersonSeat(p))
        return QCoreApplication::translate("Announcements", "%1 to play.")
            .arg(PlayerName(p))
            .toStdString();
    return QCoreApplication::translate("Announcements",
                                       "%1 to play: pick its style on the right to go on.")
        .arg(PlayerName(p))
        .toStdString();
}
