#pragma once

#include <string>

class CArchive;

// Board size and the playing style of each seat. One global object, g_Settings, lives for the
// whole run; saved games carry a copy of it.
class CSettings
{
public:
    CSettings();

    void SetSize(int nSize);
    int GetSize() const { return m_nSize; }
    int GetWidth() const { return m_nWidth; }
    int GetSetup() const { return m_nSetup; }
    int GetStyle(int nPlayer) const { return m_nStyle[nPlayer]; }
    // Gives the seat a style of its own; an outside engine no longer plays it.
    void SetStyle(int nPlayer, int nStyle);

    // An outside engine (a program of the person's own, named by a command line) plays the seat,
    // whose style is "You" meanwhile. It is never saved (a file cannot name a program): the seat
    // is stored as a person's, and a loaded game's seats come from the file alone.
    void SetOutsideEngine(int nPlayer, const std::string& name, const std::string& commandLine);
    bool HasOutsideEngine(int nPlayer) const { return !m_strEngineCommand[nPlayer].empty(); }
    const std::string& GetOutsideEngineName(int nPlayer) const { return m_strEngineName[nPlayer]; }
    const std::string& GetOutsideEngineCommand(int nPlayer) const
    {
        return m_strEngineCommand[nPlayer];
    }
    // True when a person plays the seat: its style is "You" and no outside engine plays it.
    bool IsPersonSeat(int nPlayer) const;

    // Six values: size, width, set-up value, then the styles of Red, Green and Blue. Loading
    // leaves no outside engine.
    void Serialize(CArchive& ar);

    bool operator==(const CSettings&) const = default;

private:
    void ClearOutsideEngine(int nPlayer);

    int m_nSize;
    int m_nWidth;
    int m_nSetup;
    int m_nStyle[4];
    std::string m_strEngineName[4];
    std::string m_strEngineCommand[4];
};

// Playing styles, as offered by the seat selectors. The slot of player 0, which no seat reads,
// holds 4 as well.
enum { STYLE_YOU = 0, STYLE_RANDOM = 1, STYLE_STUPID = 2, STYLE_SMART = 3, STYLE_EXPERT = 4 };

extern CSettings g_Settings;
