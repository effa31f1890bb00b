#pragma once

#include "search/expert.h"

// What the Expert's last choice for nPlayer rested on, for `kelda-cli moves --explain`: the class
// it has each other player in, each player's chance of winning as it estimates it, and its most
// visited root turns.
void PrintExplanation(const CExpertSearch& search, int nPlayer);
