/*
 * Turns a slide's two end points into a frame count, then a frame index into a piece position and
 * a blink state. Nothing is kept between calls, so index and count must come from the same slide.
 */
#include "animation.h"

#include <cmath>

int CountAnimFrames(const QPoint& ptFrom, const QPoint& ptTo, double dCellSize, int nSpeed)
{
    double dFactor = 0.0;
    switch (nSpeed) {
    case ANIM_SLOW:
        dFactor = 6.0;
        break;
    case ANIM_MEDIUM:
        dFactor = 2.0;
        break;
    case ANIM_FAST:
        dFactor = 1.0;
        break;
    default:
        return 0;
    }
    if (dCellSize <= 0.0)
        return 0;
    const int dx = ptTo.x() - ptFrom.x();
    const int dy = ptTo.y() - ptFrom.y();
    const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    // Truncated: at Medium, 80 pixels over 40-pixel cells give 12 frames, and coinciding points
    // give 0.
    return static_cast<int>(3.0 * dFactor * d / dCellSize);
}

QPoint AnimPiecePosition(const QPoint& ptFrom, const QPoint& ptTo, int i, int n)
{
    // n must be positive, so a count of 0 never belongs here.
    const double t = static_cast<double>(i + 1) / n;
    return {ptFrom.x() + static_cast<int>((ptTo.x() - ptFrom.x()) * t + 0.5),
            ptFrom.y() + static_cast<int>((ptTo.y() - ptFrom.y()) * t + 0.5)};
}

bool AreCapturesHidden(int i, int nSpeed)
{
    const int k = nSpeed == ANIM_FAST ? 2 : 3;
    return (i / k) % 2 == 1;
}
