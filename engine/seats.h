#pragma once

#include <string>

#include "coord.h"
#include "style.h"

// Who plays each seat (players 1 to 3): a style, or an outside engine (a program of the person's
// own, named by a command line). A value: the document keeps the seats of the game on screen,
// and whoever needs them is given them.
class CSeats
{
public:
    // Red You, Green Stupid, Blue Smart.
    CSeats();

    EStyle GetStyle(int nPlayer) const { return m_eStyle[nPlayer]; }
    // Gives the seat a style of its own; an outside engine no longer plays it.
    void SetStyle(int nPlayer, EStyle eStyle);

    // An outside engine plays the seat, whose style is "You" meanwhile. It is never saved (a file
    // cannot name a program): the seat is stored as a person's.
    void SetOutsideEngine(int nPlayer, const std::string& name, const std::string& commandLine);
    bool HasOutsideEngine(int nPlayer) const { return !m_strEngineCommand[nPlayer].empty(); }
    const std::string& GetOutsideEngineName(int nPlayer) const { return m_strEngineName[nPlayer]; }
    const std::string& GetOutsideEngineCommand(int nPlayer) const
    {
        return m_strEngineCommand[nPlayer];
    }
    // True when a person plays the seat: its style is "You" and no outside engine plays it.
    bool IsPersonSeat(int nPlayer) const;
    // True when a person plays any of the three seats.
    bool HasPersonSeat() const;

    bool operator==(const CSeats&) const = default;

private:
    // [0], the slot of no player, is never read.
    EStyle m_eStyle[4];
    std::string m_strEngineName[4];
    std::string m_strEngineCommand[4];
};
