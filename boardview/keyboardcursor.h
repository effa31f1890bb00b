#pragma once

#include "engine/coord.h"

// The keyboard's cell cursor on the board: where it stands, the column Up and Down keep it near,
// and whether the keyboard is in use on the board (only then does its ring show; mouse play
// shows none).
class CKeyboardCursor
{
public:
    const CCoord& GetCell() const { return m_cell; }
    // Puts the cursor on a cell; Up and Down keep to that cell's column from then on.
    void MoveTo(const CCoord& cell);
    // One step for an arrow key, staying on the board. Up and Down go to whichever neighbour in
    // the next row lies nearer the kept column, so that repeated presses zigzag down a column
    // instead of drifting sideways; Left and Right start a new column.
    void Step(int nKey);

    bool IsInUse() const { return m_bInUse; }
    void SetInUse(bool bInUse) { m_bInUse = bInUse; }

private:
    CCoord m_cell{4, 4};    // on the centre cell at first
    int m_nColumn = 4;      // where Up and Down keep it: 2x - y, in half cells
    bool m_bInUse = false;  // the keyboard was used on the board since the last press
};
