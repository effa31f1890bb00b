// The engine protocol as `kelda-cli engine` answers it, one line at a time, without a process.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>

#include "cli/enginesession.h"
#include "kelda/version.h"

namespace {

// Sends request lines straight to a CEngineSession and compares the text it answers, framing
// included. Result() strips that framing from an answer that must succeed, and Snapshot() joins
// three such results into one string, so that two states of a game can be compared. Tests that
// care about ids, refusals or silence call Answer() themselves. GoogleTest builds a new fixture
// for each test, so a test starts with a new session; within it the game, seed and budget carry
// over from one request to the next, and the order of the requests matters.
class EngineSessionTest : public ::testing::Test
{
protected:
    // The result of a request that must succeed, without "= " and the empty line; a result of
    // several lines keeps the line feed it starts with.
    std::string Result(const std::string& line)
    {
        const std::string answer = m_session.Answer(line);
        // An answer whose first line is a bare "=" loses that sign and its two closing line feeds:
        // "=\nA1\n\n" has 6 characters, and the 3 from index 1 are "\nA1". An empty result,
        // "=\n\n", comes this way too and gives "".
        if (answer.rfind("=\n", 0) == 0 && answer.ends_with("\n\n"))
            return answer.substr(1, answer.size() - 3);
        // A refusal fails the test here but does not end it, since EXPECT lets the caller go on.
        EXPECT_TRUE(answer.size() >= 4 && answer.rfind("= ", 0) == 0 && answer.ends_with("\n\n"))
            << line << ": " << answer;
        // "= 2\n\n" has 5 characters, so 1 is kept: "2". The size is tested again because the
        // failed check above does not return: on a shorter answer size() - 4 would wrap round, and
        // substr(2) throws when there are fewer than 2 characters.
        return answer.size() >= 4 ? answer.substr(2, answer.size() - 4) : "";
    }

    // What the session knows of its game.
    std::string Snapshot() { return Result("show") + Result("to_move") + Result("legal_turns"); }

    CEngineSession m_session;
};

TEST_F(EngineSessionTest, AnswersCarryTheRequestsIdAndEndWithAnEmptyLine)
{
    // The rows run in order on one session, and some lean on earlier ones. "play D2-D7 F5"
    // succeeds after new_game and is refused when sent again, because the turn has passed on. The
    // limits come in pairs, such as 1000000000 playouts taken and 1000000001 refused.
    const struct
    {
        const char* m_pszLine;
        const char* m_pszAnswer;
    } cases[] = {
        {"protocol_version", "= 2\n\n"},
        {"7 name", "=7 Kelda\n\n"},
        {"version", "= " KELDA_VERSION "\n\n"},
        {"", ""},
        {"   \t ", ""},
        {"12", "?12 No command given.\n\n"},
        {"3 fly", "?3 Unknown command \"fly\".\n\n"},
        {"known_command play", "= true\n\n"},
        {"known_command fly", "= false\n\n"},
        {"name please", "? Wrong number of arguments; write name.\n\n"},
        {"\tto_move\r", "= red\n\n"},
        {"5 new_game", "=5\n\n"},
        {"8 play D2-D7 F5", "=8\n\n"},
        {"result", "= none\n\n"},
        {"9 play D2-D7 F5", "?9 That is not your piece.\n\n"},
        {"4 name\x01", "?4 The line holds a byte that is not printable ASCII.\n\n"},
        {"\x7f", "? The line holds a byte that is not printable ASCII.\n\n"},
        {"6 set_budget playouts 1000000001",
         "?6 The playouts are a number from 0 to 1000000000.\n\n"},
        {"set_budget time 86400001",
         "? The time is a number of milliseconds from 0 to 86400000 (a day).\n\n"},
        {"set_budget threads 1025", "? The threads are a number from 1 to 1024.\n\n"},
        {"set_budget playouts 1000000000 time 86400000", "=\n\n"},
        {"2 time_left 250", "=2\n\n"},
        {"time_left 0", "? The time is a number of milliseconds from 1 to 86400000 (a day).\n\n"},
        {"time_left 86400001",
         "? The time is a number of milliseconds from 1 to 86400000 (a day).\n\n"},
        {"time_left", "? Wrong number of arguments; write time_left MS.\n\n"},
        // A stop is never answered, with nothing to stop or with an id.
        {"stop", ""},
        {"6 stop", ""},
        {"known_command stop", "= true\n\n"},
        {"known_command time_left", "= true\n\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_session.Answer(c.m_pszLine), c.m_pszAnswer) << c.m_pszLine;
    // This list starts on the line of the "=", unlike the board of show, so the result has no
    // leading line feed and the first name is found at index 0.
    const std::string commands = Result("list_commands");
    EXPECT_EQ(commands.rfind("protocol_version\nname\nversion\nlist_commands\n", 0), 0u)
        << commands;
    EXPECT_NE(commands.find("\nset_budget\ntime_left\nstop"), std::string::npos) << commands;
    EXPECT_FALSE(m_session.HasQuit());
    EXPECT_EQ(m_session.Answer("quit"), "=\n\n");
    EXPECT_TRUE(m_session.HasQuit());
}

TEST_F(EngineSessionTest, ShowsTheBoardRowByRowWithTheCounts)
{
    EXPECT_EQ(m_session.Answer("show").rfind("=\nA1 ", 0), 0u) << "a bare = on the first line";
    // The capitals are what the last line counts: nine each of R, G and B.
    EXPECT_EQ(Result("show"), "\n"
                              "A1      g b G G G\n"
                              "B1     b r g G G G\n"
                              "C1    R g b r G G G\n"
                              "D1   R R r g b r g b\n"
                              "E1  R R R b r g b r g\n"
                              "F2   R R r g b r g b\n"
                              "G3    R g b r B B B\n"
                              "H4     b r g B B B\n"
                              "I5      g b B B B\n"
                              "red 9 green 9 blue 9");
}

TEST_F(EngineSessionTest, RefusedRequestsChangeNothing)
{
    // Turns are played first so that there is a history to damage; the seed keeps them the same
    // from run to run.
    Result("set_seed 5");
    for (int i = 0; i < 3; ++i)
        Result("gen_turn smart");
    const std::string before = Snapshot();
    // Several lines are wrong only at their end, where a request carried out piece by piece would
    // leave a trace: the first turn of the position request is legal and the second is not.
    // 4294967296 is 2^32, one more than 32 bits hold.
    const std::string lines[] = {
        "fly",
        "play",
        "play D2-D7 E7 F1",
        "play XX",
        "play A1-A2 B3",
        std::string(CEngineSession::MAX_LINE + 1, 'x'),
        "play D2-D7 \xc3\xa9",
        "name\x01",
        "position turns D2-D7 E7 A1-A2 B3",
        "position D2-D7 E7",
        "set_seed -1",
        "set_seed 4294967296",
        "set_budget playouts",
        "set_budget playouts 0 time 0",
        "set_budget speed 5",
        "set_budget threads 0",
        "gen_turn clever",
        "reg_turn you",
        // A style never starts a program: commands come only from the person's own settings.
        "gen_turn engine:python3",
        "known_command",
    };
    for (const std::string& line : lines) {
        const std::string answer = m_session.Answer(line);
        EXPECT_EQ(answer.rfind("? ", 0), 0u) << line << ": " << answer;
        // Compared after each line, so that a failure names the request that changed the game.
        EXPECT_EQ(Snapshot(), before) << line;
    }
    // Turns are counted from 1, and the refusal quotes the one that failed.
    EXPECT_EQ(m_session.Answer("position turns D2-D7 E7 A1-A2 B3"),
              "? Turn 2 (A1-A2 B3): That is not your piece.\n\n");
    // The turns before the refusals are still there to be taken back.
    for (int i = 0; i < 3; ++i)
        Result("undo");
    EXPECT_EQ(m_session.Answer("undo"), "? There is no turn to undo.\n\n");
}

// The same position is reached by single plays, by one position request and by taking turns back.
// Undo works on turns set by position as well: two of three taken back leave the state after the
// first play. A position without turns returns to the start.
TEST_F(EngineSessionTest, PositionPlayAndUndoAgree)
{
    Result("play D2-D7 E7");
    const std::string afterOne = Snapshot();
    Result("play B6-G6 G7");
    Result("play F3-F8 D6");
    const std::string afterThree = Snapshot();
    Result("new_game");
    Result("position turns D2-D7 E7 B6-G6 G7 F3-F8 D6");
    EXPECT_EQ(Snapshot(), afterThree);
    Result("undo");
    Result("undo");
    EXPECT_EQ(Snapshot(), afterOne);
    Result("position");
    Result("new_game");
    const std::string start = Snapshot();
    Result("position turns D2-D7 E7");
    Result("position");
    EXPECT_EQ(Snapshot(), start);
}

TEST_F(EngineSessionTest, RegTurnChoosesWithoutPlaying)
{
    const std::string before = Snapshot();
    const std::string turn = Result("reg_turn stupid");
    EXPECT_EQ(Snapshot(), before);
    EXPECT_NE(Result("legal_turns").find(turn), std::string::npos) << turn;
    // Playing the text as it came shows that reg_turn answers in the form play takes, and only now
    // does the move pass to Green.
    Result("play " + turn);
    EXPECT_EQ(Result("to_move"), "green");
}

TEST_F(EngineSessionTest, TheEndOfTheGame)
{
    Result("set_seed 7");
    std::string last, mover;
    while (Result("result") == "none") {
        // Read before gen_turn, which passes the move on. When the loop ends, mover is the player
        // of the last turn and so the winner.
        mover = Result("to_move");
        last = Result("gen_turn smart");
    }
    // "G3-G8" has 5 characters; with a drop, as in "D2-D7 E7", there would be 8.
    EXPECT_EQ(last.size(), 5u) << last << ": a slide that wins is written without a drop";
    EXPECT_EQ(Result("result"), mover);
    EXPECT_EQ(Result("to_move"), "none");
    EXPECT_EQ(Result("legal_turns"), "");
    EXPECT_EQ(m_session.Answer("gen_turn random"), "? The game is over.\n\n");
    EXPECT_EQ(m_session.Answer("play D2-D7 E7"), "? The game is over.\n\n");
    Result("undo");
    EXPECT_EQ(Result("result"), "none");
    // The line feeds at both ends make the search match a whole line; without them "G3-G8" would
    // also be found inside "G3-G8 E7".
    const std::string turns = "\n" + std::string(Result("legal_turns")).append("\n");
    EXPECT_NE(turns.find("\n" + last + "\n"), std::string::npos);
}

TEST_F(EngineSessionTest, ASeededSessionRepeatsWithTheExpert)
{
    // The budget is a number of playouts, not a time, so the work for a turn does not hang on the
    // speed of the machine. Both sessions get the seed before their first turn.
    auto play = [](CEngineSession& session) {
        std::string turns;
        for (const char* line : {"set_budget playouts 40", "set_seed 11", "new_game"})
            session.Answer(line);
        for (int i = 0; i < 6; ++i)
            turns += session.Answer("gen_turn");
        return turns;
    };
    CEngineSession other;
    EXPECT_EQ(play(m_session), play(other));
}

// Once the controller gave the turn's time, a search tells how it goes: info lines at a steady rate
// while it runs, and one at its end with the chances and the turn it answers. The turn's time
// bounds the search, below the budget.
TEST_F(EngineSessionTest, TheExpertSendsInfoLinesOnceItIsGivenItsTime)
{
    std::vector<std::string> infos;
    // The sink keeps a reference to infos, which dies before the session does, so no search may
    // run once the test's body is left.
    m_session.SetInfoSink([&infos](const std::string& line) { infos.push_back(line); });
    Result("set_budget playouts 1000000000");
    Result("gen_turn stupid");
    EXPECT_TRUE(infos.empty()) << "no time given, no info lines";
    // Three intervals leave room for a line while the search runs besides the one at its end,
    // hence the minimum of two below.
    Result("time_left " + std::to_string(3 * CEngineSession::INFO_INTERVAL_MS));
    const std::string turn = Result("gen_turn");
    ASSERT_GE(infos.size(), 2u);
    for (std::size_t i = 0; i + 1 < infos.size(); ++i)
        EXPECT_EQ(infos[i].rfind("info playouts ", 0), 0u) << infos[i];
    const std::string& last = infos.back();
    EXPECT_EQ(last.rfind("info playouts ", 0), 0u) << last;
    EXPECT_NE(last.find(" chances 0."), std::string::npos) << last;
    EXPECT_TRUE(last.ends_with(" best " + turn)) << last << " / " << turn;
    // The count stays below the budget, which shows that the time ended the search.
    EXPECT_EQ(last.find("playouts 1000000000"), std::string::npos) << last;
    // A level keeps its playouts under a time that is not reached.
    Result("time_left 86400000");
    Result("gen_turn expert:1");
    long long nPlayouts = 0;
    // infos still holds the earlier search's lines, so the newest is read from the back. Without a
    // parsed number the bounds below would test the initial 0.
    ASSERT_EQ(std::sscanf(infos.back().c_str(), "info playouts %lld", &nPlayouts), 1);
    EXPECT_GT(nPlayouts, 0) << infos.back();
    EXPECT_LE(nPlayouts, 100) << infos.back();
}

// A stop ends a search at once with its best turn so far, which is played as any other.
TEST_F(EngineSessionTest, AStoppedSearchAnswersItsBestTurnSoFar)
{
    // The flag is set before the search begins, the earliest a stop can come, and a turn must
    // still be answered. With a day allowed, nothing else would end the search soon.
    std::atomic<bool> bStop = true;
    m_session.SetStop(&bStop);
    Result("set_budget playouts 0 time 86400000");
    Result("time_left 86400000");
    const std::string turn = Result("gen_turn");
    EXPECT_EQ(Result("to_move"), "green");
    // Taken back so that legal_turns lists the position in which the turn was chosen.
    Result("undo");
    EXPECT_NE(Result("legal_turns").find(turn), std::string::npos) << turn;
}

}  // namespace
