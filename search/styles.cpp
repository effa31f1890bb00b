#include "styles.h"

#include "builtinseat.h"
#include "engine/settings.h"
#include "expertseat.h"

namespace {

template <int STYLE>
std::unique_ptr<CSeat> MakeBuiltIn(std::string_view, const CSeatOptions&)
{
    return std::make_unique<CBuiltInSeat>(STYLE);
}

std::unique_ptr<CSeat> MakeExpert(std::string_view, const CSeatOptions& options)
{
    return std::make_unique<CExpertSeat>(options.m_Budget, options.m_nSeed);
}

constexpr CStyle STYLES[] = {
    {"random", "Random", STYLE_RANDOM, nullptr, MakeBuiltIn<STYLE_RANDOM>},
    {"stupid", "Stupid", STYLE_STUPID, nullptr, MakeBuiltIn<STYLE_STUPID>},
    {"smart", "Smart", STYLE_SMART, nullptr, MakeBuiltIn<STYLE_SMART>},
    {"expert", "Expert", STYLE_EXPERT, nullptr, MakeExpert},
};

// The part after "token:" when the token names the style with an argument.
bool SplitToken(std::string_view token, const CStyle& style, std::string_view& argument)
{
    const std::string_view name = style.m_pszToken;
    if (token == name) {
        argument = {};
        return true;
    }
    if (!token.starts_with(name) || token.size() <= name.size() || token[name.size()] != ':')
        return false;
    argument = token.substr(name.size() + 1);
    return style.m_pAccepts && style.m_pAccepts(argument);
}

const CStyle* FindStyle(std::string_view token, std::string_view& argument)
{
    for (const CStyle& style : STYLES)
        if (SplitToken(token, style, argument))
            return &style;
    return nullptr;
}

}  // namespace

std::span<const CStyle> Styles()
{
    return STYLES;
}

const CStyle* FindStyle(std::string_view token)
{
    std::string_view argument;
    return FindStyle(token, argument);
}

const CStyle* FindStyle(int nSetting)
{
    for (const CStyle& style : STYLES)
        if (style.m_nSetting == nSetting)
            return &style;
    return nullptr;
}

std::unique_ptr<CSeat> MakeSeat(std::string_view token, const CSeatOptions& options)
{
    std::string_view argument;
    const CStyle* pStyle = FindStyle(token, argument);
    return pStyle ? pStyle->m_pMake(argument, options) : nullptr;
}
