#include "format.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace {

std::string FormatArguments(const char* pszFormat, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int nLength = std::vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    std::string text(nLength > 0 ? static_cast<std::size_t>(nLength) : 0, '\0');
    if (nLength > 0)
        std::vsnprintf(text.data(), text.size() + 1, pszFormat, args);
    return text;
}

}  // namespace

std::string FormatText(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    std::string text = FormatArguments(pszFormat, args);
    va_end(args);
    return text;
}

CResult FormatFailure(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    std::string text = FormatArguments(pszFormat, args);
    va_end(args);
    return CResult::Failure(std::move(text));
}
