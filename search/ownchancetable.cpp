// Written by scripts/ownchance.py --fit: fit it again rather than edit it.
#include "ownchance.h"

COwnChanceMap COwnChanceMap::Fitted()
{
    return {{.m_dRateWeight = 0.410,
             .m_dCertainWeight = 13.000,
             .m_dPieceWeight = 2.250,
             .m_dMoverWeight = 1.110,
             .m_dShrink = 0.010,
             .m_bIdentity = false},
            {0.000, -6.400, -2.470, 1.380, -0.140, -0.890, 1.180, 0.720},
            -0.950};
}
