#include "styles.h"

#include "builtinseat.h"
#include "expertseat.h"
#include "outsideengine.h"

namespace {

template <EStyle STYLE> std::unique_ptr<CSeat> MakeBuiltIn(std::string_view, const CSeatOptions&)
{
    return std::make_unique<CBuiltInSeat>(STYLE);
}

// An Expert level, "1" to "8", optionally followed by ":T" for a search on T threads (1 to 64).
bool ParseExpertLevel(std::string_view argument, int& nLevel, int& nThreads)
{
    if (argument.empty() || argument[0] < '1' || argument[0] >= '1' + CSearchBudget::LEVELS)
        return false;
    nLevel = argument[0] - '0';
    nThreads = 0;
    if (argument.size() == 1)
        return true;
    if (argument[1] != ':' || argument.size() < 3 || argument.size() > 4)
        return false;
    for (char c : argument.substr(2)) {
        if (c < '0' || c > '9')
            return false;
        nThreads = nThreads * 10 + (c - '0');
    }
    return nThreads >= 1 && nThreads <= 64;
}

// "expert" alone, or with a level.
bool IsExpertLevel(std::string_view argument)
{
    int nLevel = 0, nThreads = 0;
    return argument.empty() || ParseExpertLevel(argument, nLevel, nThreads);
}

// "expert" plays the budget given; "expert:L" the playouts of level L, unless a person gave the
// playouts or the time; "expert:L:T" also on T threads.
std::unique_ptr<CSeat> MakeExpert(std::string_view argument, const CSeatOptions& options)
{
    CSearchBudget budget = options.m_Budget;
    int nLevel = 0, nThreads = 0;
    if (ParseExpertLevel(argument, nLevel, nThreads)) {
        if (!budget.m_bGiven)
            budget.m_nPlayouts = CSearchBudget::PlayoutsOfLevel(nLevel);
        if (nThreads > 0)
            budget.m_nThreads = nThreads;
    }
    return std::make_unique<CExpertSeat>(budget, options.m_nSeed);
}

// An outside engine's token names its command line, which must have a word to run.
bool AcceptsCommandLine(std::string_view argument)
{
    std::vector<std::string> words;
    std::string error;
    return SplitCommandLine(argument, words, error);
}

std::unique_ptr<CSeat> MakeOutsideEngine(std::string_view argument, const CSeatOptions& options)
{
    auto pEngine =
        std::make_unique<COutsideEngine>(std::string(argument), options.m_nEngineTimeoutMs,
                                         options.m_strEngineLog, options.m_nEngineLogLimit);
    pEngine->SetTurnTime(options.m_nEngineTimeMs);
    return pEngine;
}

constexpr const char* OUTSIDE_ENGINE_TOKEN = "engine";

constexpr CStyle STYLES[] = {
    {"you", "You", EStyle::You, nullptr, nullptr},
    {"random", "Random", EStyle::Random, nullptr, MakeBuiltIn<EStyle::Random>},
    {"stupid", "Stupid", EStyle::Stupid, nullptr, MakeBuiltIn<EStyle::Stupid>},
    {"smart", "Smart", EStyle::Smart, nullptr, MakeBuiltIn<EStyle::Smart>},
    {"expert", "Expert", EStyle::Expert, IsExpertLevel, MakeExpert},
    // Saved as a person's seat: a file cannot name a program.
    {OUTSIDE_ENGINE_TOKEN, "Engine", EStyle::You, AcceptsCommandLine, MakeOutsideEngine},
};

// Entry s of the table is the style numbered s, for each of them.
constexpr bool ListsEveryStyle()
{
    for (int s = 0; s < STYLE_COUNT; ++s)
        if (STYLES[s].m_eStyle != StyleOf(s))
            return false;
    return std::size(STYLES) == STYLE_COUNT + 1;
}
static_assert(ListsEveryStyle(), "the table lists the styles in their order, then the engines");

// The part after "token:" when the token names the style with an argument.
bool SplitToken(std::string_view token, const CStyle& style, std::string_view& argument)
{
    const std::string_view name = style.m_pszToken;
    if (token == name) {
        argument = {};
        return !style.m_pAccepts || style.m_pAccepts(argument);
    }
    if (!token.starts_with(name) || token.size() <= name.size() + 1 || token[name.size()] != ':')
        return false;
    argument = token.substr(name.size() + 1);
    return style.m_pAccepts && style.m_pAccepts(argument);
}

const CStyle* FindStyle(std::string_view token, std::string_view& argument)
{
    for (const CStyle& style : STYLES)
        if (style.m_pMake && SplitToken(token, style, argument))
            return &style;
    return nullptr;
}

}  // namespace

std::span<const CStyle> Styles() { return STYLES; }

const CStyle* FindStyle(std::string_view token)
{
    std::string_view argument;
    return FindStyle(token, argument);
}

const char* StyleName(EStyle eStyle) { return STYLES[StyleNumber(eStyle)].m_pszName; }

const CStyle* FindStyle(EStyle eStyle)
{
    const CStyle& style = STYLES[StyleNumber(eStyle)];
    return style.m_pMake ? &style : nullptr;
}

bool RunsOutsideProgram(const CStyle& style)
{
    return std::string_view(style.m_pszToken) == OUTSIDE_ENGINE_TOKEN;
}

std::unique_ptr<CSeat> MakeSeat(std::string_view token, const CSeatOptions& options)
{
    std::string_view argument;
    const CStyle* pStyle = FindStyle(token, argument);
    return pStyle ? pStyle->m_pMake(argument, options) : nullptr;
}
