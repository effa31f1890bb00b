// The status text of what an outside engine says while it thinks.
#include <gtest/gtest.h>

#include "engine/coord.h"
#include "search/engineinfo.h"

namespace {

TEST(EngineInfo, SummarizesTheChanceOfThePlayerWhoThinksAndTheBestTurn)
{
    const struct
    {
        const char* m_pszLine;
        int m_nPlayer;
        const char* m_pszSummary;
    } cases[] = {
        {"info playouts 12000 chances 0.61 0.22 0.17 best D2-D7 F5", PLAYER_RED, "61%, D2-D7 F5"},
        {"info playouts 12000 chances 0.61 0.22 0.17 best D2-D7 F5", PLAYER_GREEN, "22%, D2-D7 F5"},
        {"info chances 0.2 0.3 0.5", PLAYER_BLUE, "50%"},
        {"info best G3-G8", PLAYER_RED, "G3-G8"},
        {"info best G3-G8 playouts 5", PLAYER_RED, "G3-G8"},
        {"info playouts 300 time 120", PLAYER_RED, "300 playouts"},
        // What comes after a key this program does not know is passed over.
        {"info playouts 300 depth 7 best D2-D7 F5", PLAYER_RED, "300 playouts"},
        {"info time 120 string thinking hard", PLAYER_RED, ""},
        // Values that do not fit their key end the reading.
        {"info chances 0.6 0.2 best D2-D7 F5", PLAYER_RED, ""},
        {"info chances 1.7 0.2 0.1", PLAYER_RED, ""},
        {"info best D2-X7 F5", PLAYER_RED, ""},
        {"info playouts -3", PLAYER_RED, ""},
        {"info", PLAYER_RED, ""},
        {"information playouts 3", PLAYER_RED, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SummarizeEngineInfo(c.m_pszLine, c.m_nPlayer), c.m_pszSummary) << c.m_pszLine;
}

}  // namespace
