/*
 * Reads an engine's info line key by key into local values and builds a short summary from what
 * was understood. Reading stops at the first pair that does not fit, but what came before it still
 * counts. The chance and the best turn come first; the playouts are only the fallback.
 */
#include "engineinfo.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/coord.h"
#include "engine/format.h"

namespace {

template <typename T> bool ReadNumber(std::string_view word, T& value)
{
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must take up the whole word: "12x" is refused although from_chars reads 12 from
    // it.
    return ec == std::errc() && ptr == word.data() + word.size();
}

// A cell as the protocol writes it, A1 to I9.
bool IsCell(std::string_view word)
{
    return word.size() == 2 && word[0] >= 'A' && word[0] <= 'I' && word[1] >= '1' && word[1] <= '9';
}

bool IsSlide(std::string_view word)
{
    return word.size() == 5 && IsCell(word.substr(0, 2)) && word[2] == '-' &&
           IsCell(word.substr(3));
}

}  // namespace

std::string SummarizeEngineInfo(std::string_view line, int nPlayer)
{
    std::vector<std::string_view> words = SplitWords(line);
    if (words.empty() || words[0] != "info")
        return {};
    long long nPlayouts = -1;
    double dChance[4] = {0.0, 0.0, 0.0, 0.0};
    bool bChances = false;
    std::string best;
    for (std::size_t i = 1; i + 1 < words.size();) {
        const std::string_view key = words[i];
        long long n = 0;
        // The time is checked only so that the reading can go on past it; its value is not kept.
        if ((key == "playouts" || key == "time") && ReadNumber(words[i + 1], n) && n >= 0) {
            if (key == "playouts")
                nPlayouts = n;
            i += 2;
        } else if (key == "chances" && i + 3 < words.size() &&
                   ReadNumber(words[i + 1], dChance[PLAYER_RED]) &&
                   ReadNumber(words[i + 2], dChance[PLAYER_GREEN]) &&
                   ReadNumber(words[i + 3], dChance[PLAYER_BLUE])) {
            bChances = true;
            i += 4;
        } else if (key == "best" && IsSlide(words[i + 1])) {
            best = words[i + 1];
            i += 2;
            // The drop is optional: a word that is no cell is left to be read as the next key.
            if (i < words.size() && IsCell(words[i]))
                best.append(" ").append(words[i++]);
        } else {
            break;
        }
    }
    std::string summary;
    // A chance outside 0 to 1, or not a number, is left out, while the best turn can still be
    // shown; 0.614 becomes "61%".
    if (bChances && dChance[nPlayer] >= 0.0 && dChance[nPlayer] <= 1.0)
        summary = FormatText("%d%%", static_cast<int>(std::lround(dChance[nPlayer] * 100.0)));
    if (!best.empty())
        summary.append(summary.empty() ? "" : ", ").append(best);
    if (summary.empty() && nPlayouts >= 0)
        summary = FormatText("%lld playouts", nPlayouts);
    return summary;
}
