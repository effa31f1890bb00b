#include "settings.h"

#include "archive.h"

CSettings g_Settings;

CSettings::CSettings()
    : m_nSetup(3), m_nStyle{STYLE_EXPERT, STYLE_YOU, STYLE_STUPID, STYLE_SMART}
{
    SetSize(5);
}

void CSettings::SetSize(int nSize)
{
    m_nSize = nSize;
    m_nWidth = 2 * nSize - 1;
}

void CSettings::Serialize(CArchive& ar)
{
    ar.Exchange(m_nSize);
    ar.Exchange(m_nWidth);
    ar.Exchange(m_nSetup);
    for (int p = 1; p <= 3; ++p)
        ar.Exchange(m_nStyle[p]);
}
