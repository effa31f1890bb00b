#pragma once

#include "engine/seats.h"

class CArchive;

// The settings block that begins a saved game: the board size, the grid width, a set-up value
// and the style of each seat, six values as stored. Only the document reads and writes it; the
// game in play keeps the seats (engine/seats.h) and the set-up value.
class CSettings
{
public:
    // The block of a game with these seats: size 5, width 9, the set-up value and their styles.
    // A seat of an outside engine is stored as a person's: a file cannot name a program.
    explicit CSettings(const CSeats& seats = CSeats(), int nSetup = DEFAULT_SETUP);

    // What every new game stores, though nothing reads it.
    static constexpr int DEFAULT_SETUP = 3;

    int GetSize() const { return m_nSize; }
    int GetWidth() const { return m_nWidth; }
    int GetSetup() const { return m_nSetup; }
    // The stored style of a player, 1 to 3: any number, until the block is checked.
    int GetStyle(int nPlayer) const { return m_nStyle[nPlayer]; }
    // The seats the block holds, once its styles are checked (document/gamecheck.h).
    CSeats GetSeats() const;

    // Size, width, set-up value, then the styles of Red, Green and Blue.
    void Serialize(CArchive& ar);

private:
    int m_nSize;
    int m_nWidth;
    int m_nSetup;
    // [0], the slot of no player, is neither stored nor read.
    int m_nStyle[4];
};
