#include "options.h"

#include <charconv>
#include <limits>

#include "engine/settings.h"
#include "engine/coord.h"
#include "engine/format.h"

namespace {

// The computer styles a seat can be given on the command line, by their lower-case names.
struct CStyleName
{
    const char* m_pszName;
    int m_nStyle;
};
constexpr CStyleName STYLE_NAMES[] = {
    {"random", STYLE_RANDOM}, {"stupid", STYLE_STUPID}, {"smart", STYLE_SMART}};

template <typename T>
bool ParseNumber(const std::string& text, T nMin, T nMax, T& nValue)
{
    T n{};
    const char* pEnd = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), pEnd, n);
    if (ec != std::errc() || ptr != pEnd || n < nMin || n > nMax)
        return false;
    nValue = n;
    return true;
}

bool ParseStyle(const std::string& text, int& nStyle)
{
    for (const CStyleName& style : STYLE_NAMES)
        if (text == style.m_pszName) {
            nStyle = style.m_nStyle;
            return true;
        }
    return false;
}

constexpr int MAX_COUNT = std::numeric_limits<int>::max();

// The options of `selfplay` that take a value; each setter says whether the value was good.
struct CValuedOption
{
    const char* m_pszName;
    bool (*m_pSet)(const std::string& value, CSelfPlayOptions& options);
};
constexpr CValuedOption VALUED_OPTIONS[] = {
    {"--seed",
     [](const std::string& value, CSelfPlayOptions& options) {
         options.m_bSeed = true;
         return ParseNumber(value, 0u, std::numeric_limits<unsigned>::max(), options.m_nSeed);
     }},
    {"--red", [](const std::string& value, CSelfPlayOptions& options) {
         return ParseStyle(value, options.m_nStyle[PLAYER_RED]);
     }},
    {"--green", [](const std::string& value, CSelfPlayOptions& options) {
         return ParseStyle(value, options.m_nStyle[PLAYER_GREEN]);
     }},
    {"--blue", [](const std::string& value, CSelfPlayOptions& options) {
         return ParseStyle(value, options.m_nStyle[PLAYER_BLUE]);
     }},
    {"--games",
     [](const std::string& value, CSelfPlayOptions& options) {
         options.m_bSummary = true;
         return ParseNumber(value, 1, MAX_COUNT, options.m_nGames);
     }},
    {"--turns", [](const std::string& value, CSelfPlayOptions& options) {
         return ParseNumber(value, 1, MAX_COUNT, options.m_nTurns);
     }},
    {"--save", [](const std::string& value, CSelfPlayOptions& options) {
         options.m_strSave = value;
         return !value.empty();
     }},
};

const CValuedOption* FindOption(const std::string& name)
{
    for (const CValuedOption& option : VALUED_OPTIONS)
        if (name == option.m_pszName)
            return &option;
    return nullptr;
}

}  // namespace

bool WantsHelp(std::span<const std::string> args)
{
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h")
            return true;
    return false;
}

std::string ParseSelfPlay(std::span<const std::string> args, CSelfPlayOptions& options)
{
    // A seat whose default is a person is played by the Smart computer.
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        const int nDefault = g_Settings.GetStyle(p);
        options.m_nStyle[p] = nDefault == STYLE_YOU ? STYLE_SMART : nDefault;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--quiet") {
            options.m_bQuiet = true;
            continue;
        }
        const CValuedOption* pOption = FindOption(arg);
        if (!pOption)
            return FormatText("Unknown argument \"%s\".", arg.c_str());
        if (i + 1 == args.size())
            return FormatText("%s needs a value.", arg.c_str());
        const std::string& value = args[++i];
        if (!pOption->m_pSet(value, options))
            return FormatText("Bad value \"%s\" for %s.", value.c_str(), arg.c_str());
    }
    return {};
}

std::string ParseFileArgument(std::span<const std::string> args, std::string& path)
{
    if (args.size() != 1)
        return FormatText("Expected one FILE argument, got %zu.", args.size());
    if (args[0].empty() || args[0].rfind("--", 0) == 0)
        return FormatText("Unknown argument \"%s\".", args[0].c_str());
    path = args[0];
    return {};
}
