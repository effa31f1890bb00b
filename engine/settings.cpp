/*
 * Keeps each seat's style and outside engine in step: setting a style drops the engine, and
 * setting an engine makes the style You.
 */
#include "settings.h"

#include "archive.h"

CSettings g_Settings;

CSettings::CSettings() : m_nSetup(3), m_nStyle{STYLE_EXPERT, STYLE_YOU, STYLE_STUPID, STYLE_SMART}
{
    SetSize(5);
}

void CSettings::SetSize(int nSize)
{
    m_nSize = nSize;
    // The widest row of a hexagon with 5 cells to a side has 2 * 5 - 1 = 9 cells.
    m_nWidth = 2 * nSize - 1;
}

void CSettings::SetStyle(int nPlayer, int nStyle)
{
    m_nStyle[nPlayer] = nStyle;
    ClearOutsideEngine(nPlayer);
}

void CSettings::SetOutsideEngine(int nPlayer, const std::string& name,
                                 const std::string& commandLine)
{
    m_nStyle[nPlayer] = STYLE_YOU;
    m_strEngineName[nPlayer] = name;
    m_strEngineCommand[nPlayer] = commandLine;
}

bool CSettings::IsPersonSeat(int nPlayer) const
{
    return m_nStyle[nPlayer] == STYLE_YOU && !HasOutsideEngine(nPlayer);
}

void CSettings::ClearOutsideEngine(int nPlayer)
{
    m_strEngineName[nPlayer].clear();
    m_strEngineCommand[nPlayer].clear();
}

void CSettings::Serialize(CArchive& ar)
{
    // The archive holds no engine, so one set before loading would otherwise keep its seat in the
    // loaded game.
    if (ar.IsLoading())
        for (int p = 0; p < 4; ++p)
            ClearOutsideEngine(p);
    ar.Exchange(m_nSize);
    ar.Exchange(m_nWidth);
    ar.Exchange(m_nSetup);
    for (int p = 1; p <= 3; ++p)
        ar.Exchange(m_nStyle[p]);
}
