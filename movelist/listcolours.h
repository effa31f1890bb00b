#pragma once

#include <QRgb>

#include "engine/coord.h"

// Colours of the move list pane.
inline constexpr QRgb g_crPaneBack = qRgb(150, 200, 240);   // the list, the panels, the counts
inline constexpr QRgb g_crInk = qRgb(73, 95, 118);          // numbers, outlines, panel shadows
inline constexpr QRgb g_crHighlight = qRgb(255, 255, 255);  // face of the move and capture texts
inline constexpr QRgb g_crReviewRow = qRgb(105, 160, 215);  // the row of the turn in review

// The disc colour of a player: Red, Green, Blue, and black for anything else.
constexpr QRgb PlayerColour(int nPlayer)
{
    switch (nPlayer) {
    case PLAYER_RED:
        return qRgb(255, 0, 0);
    case PLAYER_GREEN:
        return qRgb(0, 255, 0);
    case PLAYER_BLUE:
        return qRgb(0, 0, 255);
    default:
        return qRgb(0, 0, 0);
    }
}
