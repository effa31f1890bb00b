// match's games written for replay: each file and line, the game played again from its seed, an
// Expert's turn chosen again from its search seed, and the folders and files refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sys/stat.h>

#include "tests/cli/clirun.h"
#include "tests/document/datafiles.h"

namespace {

// The value of a field of a JSON line that is a string ("seed": "123"), or else empty.
std::string StringField(const std::string& line, const std::string& key)
{
    std::smatch match;
    // The key goes into the pattern as it stands, so it must hold no regex signs. A field that is
    // null has no quote after its colon and gives empty, like a missing one. In the Expert's views
    // "red" stands before a number or a brace, so the string found for it is the style.
    const std::regex pattern("\"" + key + "\": \"([^\"]*)\"");
    return std::regex_search(line, match, pattern) ? match[1].str() : std::string();
}

// The items of an array field of a JSON line whose items are strings or null (null as "").
std::vector<std::string> ArrayField(const std::string& line, const std::string& key)
{
    std::smatch match;
    std::vector<std::string> items;
    // The body ends at the first "]", so no item may contain one.
    if (!std::regex_search(line, match, std::regex("\"" + key + "\": \\[([^\\]]*)\\]")))
        return items;
    const std::string body = match[1].str();
    // For null the group takes no part in the match and its str() is empty, so a null still takes
    // its place and the index stays that of the turn.
    const std::regex item("\"([^\"]*)\"|null");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), item);
         it != std::sregex_iterator(); ++it)
        items.push_back((*it)[1].str());
    return items;
}

// The items of the line's "expert_views", each in full ("" for null), the chances each shows
// apart.
struct CView
{
    std::string m_strText;
    double m_dChance[3] = {0.0, 0.0, 0.0};
};

// Finds the items by a pattern of the whole object. An item with a field missing, renamed or out
// of order matches nothing and is left out, so the list comes out shorter than the turns and the
// caller's size check fails.
std::vector<CView> ExpertViews(const std::string& line)
{
    const std::string chances =
        "\\{\"red\": ([0-9.]+), \"green\": ([0-9.]+), \"blue\": ([0-9.]+)\\}";
    const std::string opponent =
        "\"(red|green|blue)\": \\{\"class\": \"[^\"]+\", \"better\": [0-9.]+\\}";
    const std::regex item(
        "null|\\{\"chances\": " + chances + ", \"raw\": \\{[^}]*\\}, \"exact\": " +
        "(true|false), \"pieces\": \\{\"red\": [0-9]+, \"green\": [0-9]+, " +
        "\"blue\": [0-9]+\\}, \"opponents\": \\{" + opponent + ", " + opponent + "\\}\\}");
    std::vector<CView> views;
    const std::size_t nStart = line.find("\"expert_views\": [");
    if (nStart == std::string::npos)
        return views;
    // Cuts off the fields before this one, as "search_seeds" holds nulls too. The search runs on
    // to the end of the line, so a null in a later field would count as a view; "expert_views" has
    // to stay the last field.
    const std::string body = line.substr(nStart);
    for (auto it = std::sregex_iterator(body.begin(), body.end(), item);
         it != std::sregex_iterator(); ++it) {
        CView view;
        // A null still adds a view, with empty text and zero chances, so views[k] belongs to turn
        // k.
        if ((*it)[0].str() != "null") {
            view.m_strText = (*it)[0].str();
            for (int p = 0; p < 3; ++p)
                view.m_dChance[p] = std::stod((*it)[p + 1].str());
        }
        views.push_back(view);
    }
    return views;
}

std::vector<std::string> ReadLines(const std::string& path)
{
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// Plays a match, then takes each line as a recipe: its seed and styles go to selfplay, whose saved
// file must equal the match's file byte for byte. The Expert's turns are then chosen again by the
// moves command, each from its own search seed, and compared with the turn and the chances in the
// line.
TEST_F(CliTest, MatchGamesPlayAgainFromTheirSeeds)
{
    const std::string folder = m_dir.Path("games"), jsonl = m_dir.Path("games.jsonl");
    const CRun match = Run({"match", "--games", "2", "--rotate", "--seed", "5", "--red", "expert:1",
                            "--green", "smart", "--blue", "random", "--jobs", "3", "--save-games",
                            folder, "--games-jsonl", jsonl});
    ASSERT_EQ(match.m_nExit, 0) << match.m_strErrors;
    const std::vector<std::string> lines = ReadLines(jsonl);
    // With --rotate each of the two games is played in three seatings, 2 x 3 = 6 lines.
    ASSERT_EQ(lines.size(), 6u);
    int nExpertTurns = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        SCOPED_TRACE(line);
        const std::string seed = StringField(line, "seed"), file = StringField(line, "file");
        const std::string red = StringField(line, "red"), green = StringField(line, "green"),
                          blue = StringField(line, "blue");
        // Tests the start of the line alone, as rfind from position 0 can match nowhere else. The
        // lines must stand in the order of the games although three jobs play them.
        EXPECT_EQ(line.rfind("{\"format\": 1, \"game\": " + std::to_string(i + 1) + ",", 0), 0u);
        EXPECT_EQ(file.substr(0, 5), "000" + std::to_string(i + 1) + "-");
        // The first game's seat seating, turned by one seat each game.
        const std::string seating[] = {"expert:1", "smart", "random"};
        EXPECT_EQ(red, seating[i % 3]);
        EXPECT_EQ(green, seating[(i + 1) % 3]);
        EXPECT_EQ(blue, seating[(i + 2) % 3]);

        const std::string replayed = m_dir.Path("replay.kld");
        const CRun selfplay = Run({"selfplay", "--seed", seed, "--red", red, "--green", green,
                                   "--blue", blue, "--save", replayed});
        ASSERT_EQ(selfplay.m_nExit, 0) << selfplay.m_strErrors;
        EXPECT_EQ(ReadBytes(replayed), ReadBytes(folder + "/" + file));
        const std::vector<std::string> played = ArrayField(line, "played");
        const std::vector<std::string> seeds = ArrayField(line, "search_seeds");
        ASSERT_EQ(seeds.size(), played.size());
        // What the Expert's search made of each position it chose in, every field in its place.
        const std::vector<CView> views = ExpertViews(line);
        ASSERT_EQ(views.size(), played.size());
        EXPECT_NE(line.find("\"turns\": " + std::to_string(played.size()) + ","),
                  std::string::npos);
        // One line for each turn and one more at the end, so line k can be set against seeds[k].
        ASSERT_EQ(selfplay.m_Lines.size(), played.size() + 1);

        // Each turn of the Expert after the first, on the position saved before it, chosen again.
        const char* const names[] = {"Red", "Green", "Blue"};
        // The seat where the seating index comes to 0: i = 1 gives (3 - 1) % 3 = 2, Blue, and i =
        // 2 gives 1, Green.
        const std::string expert = names[(3 - i % 3) % 3];
        for (std::size_t k = 1; k < played.size(); ++k) {
            // A turn must have a search seed exactly when selfplay's line for it names the
            // Expert's seat.
            EXPECT_EQ(seeds[k].empty(), selfplay.m_Lines[k].find(expert) == std::string::npos) << k;
            // Leaves out the other seats' turns and turns written without a second part, such as
            // "C6-F9" at the end of GOLDEN_LINE.
            if (seeds[k].empty() || played[k].find(' ') == std::string::npos)
                continue;
            const std::string position = m_dir.Path("position.kld");
            // Playing k turns stops just before played[k]: for k = 3 the file holds the position
            // in which the fourth turn was chosen.
            ASSERT_EQ(Run({"selfplay", "--seed", seed, "--red", red, "--green", green, "--blue",
                           blue, "--turns", std::to_string(k), "--save", position})
                          .m_nExit,
                      0);
            const CRun moves =
                Run({"moves", position, "--choose", "expert:1", "--explain", "--seed", seeds[k]});
            ASSERT_EQ(moves.m_nExit, 0) << moves.m_strErrors;
            EXPECT_NE(std::find(moves.m_Lines.begin(), moves.m_Lines.end(),
                                "choice: Expert " + played[k]),
                      moves.m_Lines.end())
                << k;
            // The chances the line holds for the turn are those that --explain shows.
            ASSERT_FALSE(views[k].m_strText.empty()) << k;
            // The pattern for the views takes no minus sign, so if no "chances:" line is printed
            // the -1 stays and fails the comparison. On lines that begin otherwise sscanf stores
            // nothing.
            double dShown[3] = {-1.0, -1.0, -1.0};
            for (const std::string& text : moves.m_Lines)
                std::sscanf(text.c_str(), "chances: Red Green Blue %lf %lf %lf", &dShown[0],
                            &dShown[1], &dShown[2]);
            for (int p = 0; p < 3; ++p)
                EXPECT_NEAR(dShown[p], views[k].m_dChance[p], 0.0006) << k << " " << p;
            ++nExpertTurns;
        }
    }
    // Guards against a loop that skipped nearly everything: the six games must give more than one
    // rechosen turn each on average.
    EXPECT_GT(nExpertTurns, 6);
}

// A whole line, every field in its place, for a short game of the built-in styles.
constexpr const char* GOLDEN_LINE =
    R"({"format": 1, "game": 1, "seed": "5741395155545305595", "styles": {"red": "smart", "green": "stupid", "blue": "smart"}, "winner": "red", "turns": 12, "forfeit": null, "file": null, "played": ["D2-D7 E7", "B6-G6 E8", "F3-F8 F9", "G6-H7 E6", "H9-F7 D6", "D7-C6 B3", "F7-C4 D3", "C1-C3 I8", "I9-H8 F8", "G3-G8 H9", "F9-G9 F8", "C6-F9"], "search_seeds": [null, null, null, null, null, null, null, null, null, null, null, null], "expert_views": [null, null, null, null, null, null, null, null, null, null, null, null]})";

TEST_F(CliTest, GameLineHoldsEveryField)
{
    const std::string jsonl = m_dir.Path("one.jsonl");
    const CRun match = Run({"match", "--games", "1", "--seed", "3", "--red", "smart", "--green",
                            "stupid", "--blue", "smart", "--games-jsonl", jsonl});
    ASSERT_EQ(match.m_nExit, 0) << match.m_strErrors;
    const std::vector<std::string> lines = ReadLines(jsonl);
    ASSERT_EQ(lines.size(), 1u);
    // Compared as a whole, so a change in field order, spacing, the derived seed or a style's play
    // shows here. "file" is null as no --save-games was given.
    EXPECT_EQ(lines[0], GOLDEN_LINE);
}

TEST_F(CliTest, GameOutputsThatCannotBeWrittenAreRefusedBeforeAnyGame)
{
    const std::string plain = m_dir.Path("plain.txt");
    std::ofstream(plain) << "not a folder\n";
    const std::string taken = m_dir.Path("taken");
    std::filesystem::create_directory(taken);
    // The name the match would give its first game, made from the number and the three styles, so
    // the clash can be found before a turn is played.
    std::ofstream(taken + "/0001-smart-stupid-smart.kld") << "kept\n";
    const std::string readOnly = m_dir.Path("readonly");
    std::filesystem::create_directory(readOnly);
    chmod(readOnly.c_str(), 0555);
    struct CCase
    {
        std::vector<std::string> args;
        const char* pszError;
    } const cases[] = {
        {{"--save-games", plain}, "it is not a folder"},
        {{"--save-games", taken}, "0001-smart-stupid-smart.kld\" is already there"},
        {{"--games-jsonl", plain}, "plain.txt\" is already there"},
        {{"--games-jsonl", m_dir.Path("missing/lines.jsonl")}, "Cannot create"},
        // No one can make a file in /proc; a folder without write permission stops all but root.
        {{"--save-games", "/proc"}, "Cannot save the games in \"/proc\""},
        {{"--save-games", geteuid() == 0 ? "/proc" : readOnly}, "Cannot save the games in"},
    };
    for (const CCase& c : cases) {
        std::vector<std::string> args = {"match", "--games", "2",      "--seed", "3",    "--red",
                                         "smart", "--green", "stupid", "--blue", "smart"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CRun run = Run(args);
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(run.m_nExit, 1);
        EXPECT_NE(run.m_strErrors.find(c.pszError), std::string::npos) << run.m_strErrors;
        EXPECT_TRUE(run.m_Lines.empty());
    }
    // A refusal must also leave alone what was there: the files keep their text and the folder
    // stays empty.
    EXPECT_EQ(ReadLines(taken + "/0001-smart-stupid-smart.kld"), std::vector<std::string>{"kept"});
    EXPECT_EQ(ReadLines(plain), std::vector<std::string>{"not a folder"});
    EXPECT_TRUE(std::filesystem::is_empty(readOnly));
    // Removing entries from a folder needs write permission on it, so it is given back at the end.
    chmod(readOnly.c_str(), 0755);
}

}  // namespace
