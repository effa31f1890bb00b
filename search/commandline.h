#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits a command line into its words: spaces separate them, and a word may hold spaces inside
// single or double quotes ('My Bots/bot.py'); in double quotes a backslash keeps the next " or \.
// Nothing else is special: no shell reads the line. False, with the reason, for an unclosed quote
// or a line without words.
bool SplitCommandLine(std::string_view line, std::vector<std::string>& words, std::string& error);
