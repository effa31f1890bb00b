#pragma once

#include <string>
#include <string_view>

// What an outside engine says while it thinks, in an info line of the engine protocol:
// "info" and pairs of a key and its values, as "info playouts 12000 chances 0.61 0.22 0.17 best
// D2-D7 F5". The keys read are playouts N, time MS, chances R G B (Red's, Green's and Blue's
// chances of winning, from 0 to 1) and best FROM-TO [DROP]; the first key that is not one of them,
// or a value that does not fit its key, ends the reading, so that later versions add keys at the
// end.
//
// The summary for the status text of the player who thinks: that player's chance and the best
// turn, as "61%, D2-D7 F5", or the playouts alone ("12000 playouts"); empty when the line tells
// none of that.
std::string SummarizeEngineInfo(std::string_view line, int nPlayer);
