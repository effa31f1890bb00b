#pragma once

#include "document/keldadoc.h"
#include "engine/seats.h"

// Gives a seat of the document a style, as its selector would, without showing it there or
// scheduling play.
inline void SetSeatStyle(CKeldaDoc& doc, int nPlayer, EStyle eStyle)
{
    CSeats seats = doc.GetSeats();
    seats.SetStyle(nPlayer, eStyle);
    doc.SetSeats(seats);
}
