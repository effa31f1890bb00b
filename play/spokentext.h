#pragma once

#include <QString>

#include "engine/coord.h"
#include "engine/move.h"
#include "engine/state.h"

class CGame;

// The game in words, for a screen reader and for anyone who would rather read than look: the
// cells of the board, the turns and the position as sentences.

// What stands on a cell and on which tile: "Red piece on a green tile", "empty blue tile".
QString DescribeCell(const CState& position, const CCoord& cell);

// A turn as it is announced: "Green: B6 to G6, captures 2, drops on E8"; a winning turn ends
// with "wins" instead of its drop, a slide still waiting for its drop with its captures.
QString DescribeTurn(const CMove& turn);

// A row of the move list: "3. Red F3 to F8, 4 captured, Blue next"; a winning turn ends with
// "wins".
QString DescribeListRow(int nRow, const CMove& turn);

// The piece counts, whose turn it is (or the winner) and the last turn of the game.
QString DescribePosition(const CGame& game);
