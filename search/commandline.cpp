/*
 * Goes once over the characters, remembering the open quote and whether a word has begun. Words
 * gather in a local list, so the caller's list is replaced only on success.
 */
#include "commandline.h"

bool SplitCommandLine(std::string_view line, std::vector<std::string>& words, std::string& error)
{
    std::vector<std::string> result;
    std::string word;
    bool bInWord = false;
    char cQuote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (cQuote) {
            if (c == cQuote)
                cQuote = 0;
            else if (cQuote == '"' && c == '\\' && i + 1 < line.size() &&
                     (line[i + 1] == '"' || line[i + 1] == '\\'))
                word += line[++i];
            else
                word += c;
        } else if (c == ' ' || c == '\t') {
            if (bInWord)
                result.push_back(word);
            word.clear();
            bInWord = false;
            continue;
        } else if (c == '\'' || c == '"') {
            cQuote = c;
        } else {
            word += c;
        }
        // Quotes reach this line as well as plain characters, so '' alone gives an empty word, and
        // a"b c"d gives the one word ab cd.
        bInWord = true;
    }
    if (cQuote) {
        error = "The command line has a quote that is not closed.";
        return false;
    }
    if (bInWord)
        result.push_back(word);
    if (result.empty()) {
        error = "The command line is empty.";
        return false;
    }
    words = std::move(result);
    return true;
}
