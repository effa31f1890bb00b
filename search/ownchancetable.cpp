// Written by scripts/ownchance.py --fit: fit it again rather than edit it.
#include "ownchance.h"

COwnChanceMap COwnChanceMap::Fitted() { return {}; }
