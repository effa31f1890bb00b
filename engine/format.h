#pragma once

#include <string>

// printf-style formatting into a std::string, for the program's messages and listings.
std::string FormatText(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
