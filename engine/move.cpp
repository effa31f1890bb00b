/*
 * Tests whether a turn is filled in, and passes its values to an archive.
 */
#include "move.h"

#include "engine/archive.h"

bool CMove::IsComplete() const
{
    return m_nPlayer != 0 && m_nCandidate != 0 && m_nBunny != 0 && m_From.IsSet() && m_To.IsSet() &&
           m_Drop.IsSet();
}

void CMove::Serialize(CArchive& ar)
{
    // The archive order isn't the member order: candidate precedes bunny.
    for (int* pValue : {&m_nPlayer, &m_nCandidate, &m_nBunny, &m_nCaptures, &m_bWinner, &m_From.x,
                        &m_From.y, &m_To.x, &m_To.y, &m_Drop.x, &m_Drop.y})
        ar.Exchange(*pValue);
}
