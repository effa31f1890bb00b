#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/state.h"
#include "search/searchreport.h"

// The version of the JSON that `match --json`, `match --games-jsonl` and `analyse --json` print,
// in their "format" field; it changes only when a field changes its meaning or goes away.
constexpr int JSON_FORMAT = 1;

// The text with every control character escaped (\n, \t, and \u00XX in JSON or \xXX on a line
// of text for the others), and in JSON its quotes and backslashes too: a line of output stays one
// line, and any text gives valid JSON.
inline std::string EscapeControls(std::string_view text, bool bJson)
{
    std::string escaped;
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (bJson && (c == '"' || c == '\\')) {
            escaped += '\\';
            escaped += c;
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (u < 0x20 || u == 0x7f) {
            char szEscape[8];
            std::snprintf(szEscape, sizeof szEscape, bJson ? "\\u%04x" : "\\x%02x", u);
            escaped += szEscape;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// The text as a JSON string, in quotes (a tab in an outside engine's command, say, escaped).
inline std::string JsonString(std::string_view text)
{
    return '"' + EscapeControls(text, true) + '"';
}

// The text for a line of output, its control characters escaped (a forfeit's reason that has a
// newline in it).
inline std::string OneLine(std::string_view text) { return EscapeControls(text, false); }

// {"red": 0.4123, "green": 0.3311, "blue": 0.2566}: the chances, 4 decimals.
inline std::string ChancesJson(const CWinChances& chances)
{
    char szText[96];
    std::snprintf(szText, sizeof szText, "{\"red\": %.4f, \"green\": %.4f, \"blue\": %.4f}",
                  chances.m_dChance[PLAYER_RED], chances.m_dChance[PLAYER_GREEN],
                  chances.m_dChance[PLAYER_BLUE]);
    return szText;
}

// {"red": 10, "green": 9, "blue": 10}: each player's pieces in the position.
inline std::string PiecesJson(const CState& position)
{
    char szText[96];
    std::snprintf(szText, sizeof szText, "{\"red\": %d, \"green\": %d, \"blue\": %d}",
                  position.GetCount(PLAYER_RED), position.GetCount(PLAYER_GREEN),
                  position.GetCount(PLAYER_BLUE));
    return szText;
}
