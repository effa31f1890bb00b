#pragma once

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
    void SetStyle(int nPlayer, int nStyle) { m_nStyle[nPlayer] = nStyle; }

    // Six values: size, width, set-up value, then the styles of Red, Green and Blue.
    void Serialize(CArchive& ar);

    bool operator==(const CSettings&) const = default;

private:
    int m_nSize;
    int m_nWidth;
    int m_nSetup;
    int m_nStyle[4];
};

// Playing styles, as offered by the seat selectors. The slot of player 0, which no seat reads,
// holds 4 as well.
enum { STYLE_YOU = 0, STYLE_RANDOM = 1, STYLE_STUPID = 2, STYLE_SMART = 3, STYLE_EXPERT = 4 };

extern CSettings g_Settings;
