// Text written as JSON strings: whatever the bytes, the string is valid JSON and reads back as
// the text.
#include <gtest/gtest.h>

#include "cli/json.h"

namespace {

TEST(JsonString, EscapesQuotesBackslashesAndEveryControlCharacter)
{
    const struct
    {
        std::string text;
        const char* pszJson;
    } cases[] = {
        {"expert:2", "\"expert:2\""},
        {"", "\"\""},
        {"engine:say \"hi\" \\ now", "\"engine:say \\\"hi\\\" \\\\ now\""},
        {"a\tb\nc", "\"a\\tb\\nc\""},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
        {std::string("nul\0end", 7), "\"nul\\u0000end\""},
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonString(c.text), c.pszJson) << c.pszJson;
}

}  // namespace
