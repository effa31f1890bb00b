#pragma once

#include "search/expert.h"

// What the Expert's last choice in the position rested on, for `kelda-cli moves --explain`: the
// class it has each other player in, each player's chance of winning as it estimates it, and its
// most visited root turns; with bRaw the chances are the playouts' rates, before the map that
// makes them chances (COwnChanceMap).
void PrintExplanation(const CExpertSearch& search, const CState& position, bool bRaw);
