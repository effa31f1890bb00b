// Written by scripts/ownchance.py --fit: fit it again rather than edit it.
#include "ownchance.h"

COwnChanceMap COwnChanceMap::Fitted()
{
    return {{.m_dRateWeight = 0.510,
             .m_dCertainWeight = 11.000,
             .m_dPieceWeight = 2.200,
             .m_dMoverWeight = 1.950,
             .m_dShrink = 0.030,
             .m_bIdentity = false},
            {0.000, -5.600, -2.100, 1.770, 0.390, -0.150, 2.050, 1.480},
            -0.550};
}
