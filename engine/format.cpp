/*
 * Builds message text from printf-style arguments and splits text into words.
 */
#include "format.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

namespace {

std::string FormatArguments(const char* pszFormat, va_list args)
{
    // Measuring uses up an argument list, so it runs on a copy and leaves args for the real pass.
    va_list copy;
    va_copy(copy, args);
    const int nLength = std::vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    // A formatting error gives a negative length and so an empty text.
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

std::vector<std::string_view> SplitWords(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        // The last word has no space after it; find then returns npos, which min cuts to the
        // text's end. The words are views into the caller's characters.
        const std::size_t nEnd = std::min(text.find(' ', i), text.size());
        words.push_back(text.substr(i, nEnd - i));
        i = nEnd;
    }
    return words;
}
