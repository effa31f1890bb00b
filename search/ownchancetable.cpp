// Written by scripts/ownchance.py --fit: fit it again rather than edit it.
#include "ownchance.h"

COwnChanceMap COwnChanceMap::Fitted()
{
    return {{.m_dRateWeight = 0.350,
             .m_dCertainWeight = 13.000,
             .m_dPieceWeight = 3.600,
             .m_dMoverWeight = 0.510,
             .m_dShrink = 0.010,
             .m_bIdentity = false},
            {0.000, -7.600, -3.060, 0.320, -0.870, -2.300},
            -1.000};
}
