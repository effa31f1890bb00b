/*
 * Keeps a seat's style and outside engine exclusive: choosing a style clears the engine's strings,
 * and naming an engine forces the style to You, so an empty command line still leaves the seat a
 * person's.
 */
#include "seats.h"

CSeats::CSeats() : m_eStyle{EStyle::Expert, EStyle::You, EStyle::Stupid, EStyle::Smart} {}

void CSeats::SetStyle(int nPlayer, EStyle eStyle)
{
    m_eStyle[nPlayer] = eStyle;
    m_strEngineName[nPlayer].clear();
    m_strEngineCommand[nPlayer].clear();
}

void CSeats::SetOutsideEngine(int nPlayer, const std::string& name, const std::string& commandLine)
{
    m_eStyle[nPlayer] = EStyle::You;
    m_strEngineName[nPlayer] = name;
    m_strEngineCommand[nPlayer] = commandLine;
}

bool CSeats::IsPersonSeat(int nPlayer) const
{
    return m_eStyle[nPlayer] == EStyle::You && !HasOutsideEngine(nPlayer);
}

bool CSeats::HasPersonSeat() const
{
    return IsPersonSeat(PLAYER_RED) || IsPersonSeat(PLAYER_GREEN) || IsPersonSeat(PLAYER_BLUE);
}
