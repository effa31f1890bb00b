#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/style.h"
#include "expert.h"
#include "seat.h"

// What a style's seat may need when it is made: the Expert's budget per turn, the seed of the
// Expert's own generator, and an outside engine's time a turn (told to it), its time limit per
// request (the hard deadline) and the log of its
// standard error (none when empty), with the size past which the log is started anew when an
// engine starts (0: it only grows; see COutsideEngine).
struct CSeatOptions
{
    CSearchBudget m_Budget;
    std::uint64_t m_nSeed = 0;
    int m_nEngineTimeMs = 1000;
    int m_nEngineTimeoutMs = 10000;
    std::string m_strEngineLog;
    std::uintmax_t m_nEngineLogLimit = 0;
};

// One style of the table of styles: its name, its token and how its seats are made. The table
// has an entry for each EStyle, in their order, then the outside engines. A new style is one
// entry and the class of its seat (search/seat.h).
struct CStyle
{
    // The token that names it ("smart"); a style that takes an argument is also named
    // "token:ARGUMENT".
    const char* m_pszToken;
    // Its name in listings and on the seat selectors ("Smart").
    const char* m_pszName;
    // What the seats and saved games hold for a seat of this style.
    EStyle m_eStyle;
    // Whether it understands the argument (empty for the bare token); null for a style that takes
    // none.
    bool (*m_pAccepts)(std::string_view argument);
    // A seat of the style, for an argument that m_pAccepts took (empty without one); null for a
    // person's style, which has no seat.
    std::unique_ptr<CSeat> (*m_pMake)(std::string_view argument, const CSeatOptions& options);
};

// Every style, in the order listings show them: the person's first.
std::span<const CStyle> Styles();
// The name of a style that seats and saved games hold ("You", "Smart").
const char* StyleName(EStyle eStyle);
// The computer style a token names ("smart", or "token:ARGUMENT" for a style that takes the
// argument); null when there is none.
const CStyle* FindStyle(std::string_view token);
// The computer style a seat of the style stands for; null for a seat played by a person.
const CStyle* FindStyle(EStyle eStyle);
// True for the style of outside engines ("engine:COMMAND"), whose seat runs the program its token
// names: only a person's own command line or settings may name one, never a file or a request.
bool RunsOutsideProgram(const CStyle& style);
// A seat for the token; null when FindStyle does not know it.
std::unique_ptr<CSeat> MakeSeat(std::string_view token, const CSeatOptions& options);
