// The weights of the win chances' value model, written by scripts/calibration.py --fit.
#include "chancemodel.h"

CChanceModel CChanceModel::Fitted()
{
    return {{0.3712, 3.1774, 1.2155, 0.1749, 0.0914, -0.0265, -0.2214, -7.5354, 0.0000, 0.0000,
             0.0892, 1.3920, 0.5382, 1.5443},
            0.000,
            false};
}
