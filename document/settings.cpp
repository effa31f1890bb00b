/*
 * Turns seats into the stored settings block and back, with a single Serialize for both
 * directions.
 */
#include "settings.h"

#include "engine/archive.h"
#include "engine/geometry.h"

CSettings::CSettings(const CSeats& seats, int nSetup)
    : m_nSize(BOARD_SIZE),
      m_nWidth(MAX_WIDTH),
      m_nSetup(nSetup),
      m_nStyle{}
{
    // Slot 0 keeps the zero from m_nStyle{}.
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        m_nStyle[p] = StyleNumber(seats.GetStyle(p));
}

CSeats CSettings::GetSeats() const
{
    CSeats seats;
    // StyleOf gets the numbers as stored, so CheckSettings must have passed a loaded block.
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        seats.SetStyle(p, StyleOf(m_nStyle[p]));
    return seats;
}

void CSettings::Serialize(CArchive& ar)
{
    ar.Exchange(m_nSize);
    ar.Exchange(m_nWidth);
    ar.Exchange(m_nSetup);
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        ar.Exchange(m_nStyle[p]);
}
