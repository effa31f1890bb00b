// The weights of the win chances' value model, written by scripts/calibration.py --fit.
#include "calibration.h"

CChanceCalibration CChanceCalibration::Fitted()
{
    return {{0.3980, 3.6139, 1.1658, 0.1160, 0.0896, -0.0558, -0.2465, -6.3954, 0.0000, 0.0000,
             0.0773, 1.0778, 0.5153, 0.7465},
            0.000,
            false};
}
