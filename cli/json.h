#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// The version of the JSON that `match --json` and `analyse --json` print, in their "format" field;
// it changes only when a field changes its meaning or goes away.
constexpr int JSON_FORMAT = 1;

// The text as a JSON string, in quotes: quotes and backslashes escaped, and every control
// character too (a tab in an outside engine's command, say), so that any text gives valid JSON.
inline std::string JsonString(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\t') {
            json += "\\t";
        } else if (u < 0x20 || u == 0x7f) {
            char szEscape[8];
            std::snprintf(szEscape, sizeof szEscape, "\\u%04x", u);
            json += szEscape;
        } else {
            json += c;
        }
    }
    return json + "\"";
}
