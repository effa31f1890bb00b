#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "result.h"

// printf-style formatting into a std::string, for the program's messages and listings.
std::string FormatText(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
// The same text as a failure, for the operations that fail with it.
CResult FormatFailure(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
// The words of a text, separated by one space or more.
std::vector<std::string_view> SplitWords(std::string_view text);
