#pragma once

#include <QPoint>

// The arithmetic of a computer turn's animation: how many 10 ms frames a slide takes, where the
// sliding piece is in each frame, and in which frames the pieces about to be captured blink off.

// Animation speeds, as the View menu offers them.
enum { ANIM_NONE = 0, ANIM_SLOW = 1, ANIM_MEDIUM = 2, ANIM_FAST = 3 };

// About 18 frames per cell when Slow, 6 when Medium and 3 when Fast; 0 for None and whenever the
// board has no size.
int CountAnimFrames(const QPoint& ptFrom, const QPoint& ptTo, double dCellSize, int nSpeed);

// The sliding piece's centre in frame i of n: the last frame puts it on the landing cell.
QPoint AnimPiecePosition(const QPoint& ptFrom, const QPoint& ptTo, int i, int n);

// True in the frames where the captured pieces are hidden: blocks of 2 frames when Fast, of 3
// otherwise, shown first.
bool AreCapturesHidden(int i, int nSpeed);
