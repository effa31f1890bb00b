// The weights of the win chances' value model, written by scripts/calibration.py --fit.
#include "calibration.h"

CChanceCalibration CChanceCalibration::Fitted()
{
    return {{0.31, 1.80, 2.45, 0.20, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, 0.02, false};
}
