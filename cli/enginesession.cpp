/*
 * Answers one request line of the engine protocol at a time. Answer cuts the line into words,
 * takes off a numeric id, finds the command in COMMANDS, runs its member function and wraps the
 * reply with FormatAnswer. The commands share the game, a stack of earlier positions for undo, the
 * seat options and a map of seats, which must be emptied whenever the seed or the budget changes.
 * A turn is chosen through Choose and Think; Think may run a second thread that sends info lines,
 * and joins it before the answer is given.
 */
#include "enginesession.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <mutex>
#include <thread>

#include "engine/coord.h"
#include "engine/format.h"
#include "engine/turntext.h"
#include "kelda/version.h"
#include "options.h"
#include "search/expertseat.h"
#include "search/ownchance.h"
#include "search/styles.h"

// A command: its name, the number of arguments it takes, how it is written, what it does.
struct CEngineSession::CCommand
{
    // Compared whole and case by case with the first word after the id.
    const char* m_pszName;
    int m_nMinArgs;
    int m_nMaxArgs;  // -1: any number
    // Serves both the help text and the refusal for a wrong number of arguments.
    const char* m_pszSynopsis;
    const char* m_pszHelp;
    // Run only after Answer has checked the count, so a command with a minimum of one may read
    // args[0] unchecked.
    CReply (CEngineSession::*m_pRun)(const CArgs& args);
};

// The order here is the order in which list_commands and the help text show the commands.
const CEngineSession::CCommand CEngineSession::COMMANDS[] = {
    {"protocol_version", 0, 0, "protocol_version", "the version of the protocol: 2",
     &CEngineSession::ProtocolVersion},
    {"name", 0, 0, "name", "the name of the engine: Kelda", &CEngineSession::Name},
    {"version", 0, 0, "version", "the version of the program", &CEngineSession::Version},
    {"list_commands", 0, 0, "list_commands", "every command, one a line",
     &CEngineSession::ListCommands},
    {"known_command", 1, 1, "known_command C", "true when C is a command, else false",
     &CEngineSession::KnownCommand},
    {"quit", 0, 0, "quit", "ends the session", &CEngineSession::Quit},
    {"new_game", 0, 0, "new_game", "the starting position, Red to move", &CEngineSession::NewGame},
    {"position", 0, -1, "position [turns T1 T2 ...]", "the starting position, then the turns given",
     &CEngineSession::Position},
    {"play", 1, 2, "play FROM-TO [DROP]", "plays the turn of the player to move",
     &CEngineSession::Play},
    {"undo", 0, 0, "undo", "takes back the last turn", &CEngineSession::Undo},
    {"to_move", 0, 0, "to_move", "the player to move: red, green, blue, or none at the end",
     &CEngineSession::ToMove},
    {"legal_turns", 0, 0, "legal_turns", "every legal turn, one a line",
     &CEngineSession::LegalTurns},
    {"show", 0, 0, "show", "the board, one row a line, and the piece counts",
     &CEngineSession::Show},
    {"result", 0, 0, "result", "the winner, or none while the game goes on",
     &CEngineSession::Result},
    {"gen_turn", 0, 1, "gen_turn [STYLE]",
     "chooses a turn in the style (default expert) and plays it", &CEngineSession::GenTurn},
    {"reg_turn", 0, 1, "reg_turn [STYLE]", "chooses a turn in the style without playing it",
     &CEngineSession::RegTurn},
    {"set_seed", 1, 1, "set_seed N", "seeds the random draws of the styles",
     &CEngineSession::SetSeed},
    {"set_budget", 2, 6, "set_budget playouts N | time MS | threads T",
     "the Expert's budget a turn", &CEngineSession::SetBudget},
    {"time_left", 1, 1, "time_left MS", "the time each turn that follows may take, at most",
     &CEngineSession::TimeLeft},
    {"stop", 0, 0, "stop", "ends a thinking gen_turn at once; never answered",
     &CEngineSession::Stop},
};

namespace {

// Indexed by the player constants, so the order must follow theirs, with PLAYER_NONE first.
const char* const PLAYER_WORDS[] = {"none", "red", "green", "blue"};

// With the id "7", the text "red" becomes "=7 red" and an empty text a bare "=7".
std::string FormatAnswer(bool bOk, std::string_view id, const std::string& text)
{
    std::string answer(1, bOk ? '=' : '?');
    answer += id;
    // A result of several lines starts on a line of its own, after the bare "=".
    if (!text.empty())
        answer += (text.front() == '\n' ? "" : " ") + text;
    // One line feed ends the text and the second makes the empty line that closes the answer, so
    // texts come here without a line feed at their end.
    return answer + "\n\n";
}

// Digits only, with no sign and no upper limit: the id is echoed as text and not converted, so a
// long one cannot overflow.
bool IsNumber(std::string_view word)
{
    return !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

CEngineSession::CEngineSession()
{
    // The clock counts in seconds here, so sessions begun within the same second share a seed;
    // set_seed replaces it for games that must be repeatable.
    m_SeatOptions.m_nSeed = static_cast<std::uint64_t>(std::time(nullptr));
}

std::string CEngineSession::AnswerTooLong()
{
    // The id stays empty, for the line is refused before it is cut into words.
    return FormatAnswer(false, "", FormatText("The line is longer than %zu bytes.", MAX_LINE));
}

std::string CEngineSession::DescribeCommands()
{
    std::string text;
    // The longest synopsis, that of set_budget, has 43 characters, so a column of 44 keeps the
    // help texts aligned; a longer one would need a wider column.
    for (const CCommand& command : COMMANDS)
        text += FormatText("  %-44s %s\n", command.m_pszSynopsis, command.m_pszHelp);
    return text;
}

bool CEngineSession::IsStop(std::string_view line)
{
    // Answer takes off the id in the same way, so "7 stop" is a stop request, while "stop now" is
    // not and gets an ordinary refusal.
    std::vector<std::string_view> words = SplitWords(line);
    if (!words.empty() && IsNumber(words[0]))
        words.erase(words.begin());
    // The size is tested first because a line with only an id has no word left.
    return words.size() == 1 && words[0] == "stop";
}

std::string CEngineSession::Answer(std::string_view line)
{
    // Dropped before the length is measured, so a line of exactly MAX_LINE bytes still passes when
    // it ends in a carriage return.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.size() > MAX_LINE)
        return AnswerTooLong();
    // The words, the id and the arguments are views into this copy, so it must live until the
    // command has returned, and a command that keeps an argument must copy it.
    std::string text(line);
    bool bPrintable = true;
    // The loop goes on after a bad byte, so that every tab is still turned into a space and the id
    // can be read for the refusal.
    for (char& c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '\t')
            c = ' ';
        else if (u < 0x20 || u >= 0x7f)
            bPrintable = false;
    }
    std::vector<std::string_view> words = SplitWords(text);
    // A blank line gets no answer at all; one with an unprintable byte goes on to its refusal.
    if (words.empty() && bPrintable)
        return {};
    // The id is read before anything else is refused, so that the refusal carries it too.
    std::string_view id;
    if (!words.empty() && IsNumber(words[0])) {
        id = words[0];
        words.erase(words.begin());
    }
    if (!bPrintable)
        return FormatAnswer(false, id, "The line holds a byte that is not printable ASCII.");
    // A line such as "7" has lost its only word to the id.
    if (words.empty())
        return FormatAnswer(false, id, "No command given.");
    const std::string_view name = words[0];
    const CArgs args(words.begin() + 1, words.end());
    for (const CCommand& command : COMMANDS) {
        if (name != command.m_pszName)
            continue;
        // Signed, so that it can be compared with a maximum of -1, which switches the upper check
        // off.
        const int nArgs = static_cast<int>(args.size());
        if (nArgs < command.m_nMinArgs || (command.m_nMaxArgs >= 0 && nArgs > command.m_nMaxArgs))
            return FormatAnswer(false, id,
                                std::string("Wrong number of arguments; write ") +
                                    command.m_pszSynopsis + ".");
        const CReply reply = (this->*command.m_pRun)(args);
        // A silent reply drops the id as well, so "7 stop" is answered with nothing.
        return reply.m_bSilent ? std::string() : FormatAnswer(reply.m_bOk, id, reply.m_strText);
    }
    return FormatAnswer(false, id, "Unknown command \"" + std::string(name) + "\".");
}

CEngineSession::CReply CEngineSession::ProtocolVersion(const CArgs&)
{
    return {true, std::to_string(PROTOCOL_VERSION)};
}

CEngineSession::CReply CEngineSession::Name(const CArgs&) { return {true, "Kelda"}; }

CEngineSession::CReply CEngineSession::Version(const CArgs&) { return {true, KELDA_VERSION}; }

CEngineSession::CReply CEngineSession::ListCommands(const CArgs&)
{
    // The line feed goes before each name but the first, since FormatAnswer adds the ones at the
    // end.
    std::string text;
    for (const CCommand& command : COMMANDS)
        text.append(text.empty() ? "" : "\n").append(command.m_pszName);
    return {true, text};
}

CEngineSession::CReply CEngineSession::KnownCommand(const CArgs& args)
{
    // An unknown name is a successful answer of "false", not a refusal.
    for (const CCommand& command : COMMANDS)
        if (args[0] == command.m_pszName)
            return {true, "true"};
    return {true, "false"};
}

CEngineSession::CReply CEngineSession::Quit(const CArgs&)
{
    // Only the flag is set, so that this request still gets its answer; the caller's loop looks at
    // HasQuit before it reads another line.
    m_bQuit = true;
    return {true, ""};
}

CEngineSession::CReply CEngineSession::NewGame(const CArgs&)
{
    m_Game.NewGame();
    // The saved positions belong to the game just dropped, and undo would otherwise bring one of
    // them into the new game.
    m_Undo.clear();
    return {true, ""};
}

CEngineSession::CReply CEngineSession::Position(const CArgs& args)
{
    // Without arguments the loop below does not run, and the starting position is the result;
    // "position turns" alone gives the same.
    if (!args.empty() && args[0] != "turns")
        return {false, "Write position, or position turns T1 T2 ..."};
    // The turns are played on a fresh game; the session's game changes only when all of them are legal.
    const CGame game = m_Game;
    // Must be copied before NewGame, which clears the list.
    const std::vector<CUndo> undo = m_Undo;
    NewGame({});
    int nTurn = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // A turn is its slide, then its drop unless the slide ends the game.
        std::string text(args[i]);
        // A word without a hyphen is the drop of the slide before it. For "turns A-B C D-E" the
        // first pass joins "A-B C" and moves i on to C, and the next pass starts at D-E.
        if (i + 1 < args.size() && args[i + 1].find('-') == std::string_view::npos)
            text.append(" ").append(args[++i]);
        std::string error;
        // Counts turns, not words, from 1, for the message of a refusal.
        ++nTurn;
        // Each turn is checked against the position the earlier ones led to; the first bad one
        // puts back both the game and its undo list, which have to stay in step.
        if (!PlayText(text, error)) {
            m_Game = game;
            m_Undo = undo;
            return {false, FormatText("Turn %d (%s): %s", nTurn, text.c_str(), error.c_str())};
        }
    }
    return {true, ""};
}

CEngineSession::CReply CEngineSession::Play(const CArgs& args)
{
    // Gives ParseTurn the same form as Position does: the slide, a space, then the drop if there
    // is one.
    std::string text(args[0]);
    if (args.size() == 2)
        text.append(" ").append(args[1]);
    std::string error;
    if (!PlayText(text, error))
        return {false, error};
    return {true, ""};
}

bool CEngineSession::PlayText(std::string_view text, std::string& error)
{
    CMove move;
    // Nothing is played or saved for undo until the text has been accepted.
    if (!ParseTurn(m_Game.GetState(), text, move, error))
        return false;
    PlayChosen(move);
    return true;
}

void CEngineSession::PlayChosen(CMove& move)
{
    // Saved before the turn is played, since playing changes both the number of moves and the
    // state. Play, position and gen_turn all pass here, so undo treats their turns alike.
    m_Undo.push_back({m_Game.GetNumMoves(), m_Game.GetState()});
    m_Game.PlayChosenTurn(m_Game.GetCurrentPlayer(), move);
}

CEngineSession::CReply CEngineSession::Undo(const CArgs&)
{
    if (m_Undo.empty())
        return {false, "There is no turn to undo."};
    // The entry is read in place, so it may be removed only after the game has been taken back.
    m_Game.TakeBack(m_Undo.back().m_nTurns, m_Undo.back().m_Position);
    m_Undo.pop_back();
    return {true, ""};
}

CEngineSession::CReply CEngineSession::ToMove(const CArgs&)
{
    const CState& state = m_Game.GetState();
    // The winner is asked first: once there is one the answer is "none", whichever player the
    // state holds as current.
    return {
        true,
        PLAYER_WORDS[state.GetWinner() != PLAYER_NONE ? PLAYER_NONE : state.GetCurrentPlayer()]};
}

CEngineSession::CReply CEngineSession::LegalTurns(const CArgs&)
{
    const CState& state = m_Game.GetState();
    std::string text;
    // After the end of the game the text stays empty and the answer is a bare "=".
    if (state.GetWinner() == PLAYER_NONE)
        for (const std::string& turn : ListTurns(state))
            text.append(text.empty() ? "" : "\n").append(turn);
    return {true, text};
}

CEngineSession::CReply CEngineSession::Show(const CArgs&)
{
    // Pieces in capitals, empty cells as the lower-case colour of their tile, each row shifted so
    // that the cells of a column line up on a diagonal as on the board. A row starts with the label
    // of its first cell.
    const CState& state = m_Game.GetState();
    std::string text;
    // Row 0 runs from x = 0 to 4 and has 2 + 4 spaces after its label; row 4 has only 2, and the
    // indent grows again below it.
    for (int y = 0; y < MAX_WIDTH; ++y) {
        const int nFirst = std::max(0, y - 4), nLast = std::min(MAX_WIDTH - 1, y + 4);
        // The leading line feed tells FormatAnswer to put the board below the "=".
        text.append("\n").append(CCoord(nFirst, y).GetLabel()).append(2 + std::abs(4 - y), ' ');
        for (int x = nFirst; x <= nLast; ++x) {
            static const char CONTENT[] = ".RGB";
            static const char TILE[] = ".rgb";
            const int v = state.GetCell(x, y);
            // Both strings are indexed by player number, with a dot at index 0; for an empty cell
            // the owner of the tile picks the letter.
            text += v != 0 ? CONTENT[v] : TILE[TileOwner(x, y)];
            if (x < nLast)
                text += ' ';
        }
    }
    text += FormatText("\nred %d green %d blue %d", state.GetCount(PLAYER_RED),
                       state.GetCount(PLAYER_GREEN), state.GetCount(PLAYER_BLUE));
    return {true, text};
}

CEngineSession::CReply CEngineSession::Result(const CArgs&)
{
    return {true, PLAYER_WORDS[m_Game.GetState().GetWinner()]};
}

CEngineSession::CReply CEngineSession::Choose(const CArgs& args, CMove& move)
{
    // Also the key into m_Seats, so "gen_turn" and "gen_turn expert" use the same seat.
    const std::string token(args.empty() ? "expert" : args[0]);
    const CStyle* pStyle = FindStyle(token);
    // A style never starts a program: a request is no place to name one.
    if (!pStyle || RunsOutsideProgram(*pStyle)) {
        // Lists just the styles that would be accepted, leaving out those that run outside the
        // program.
        std::string known;
        for (const CStyle& style : Styles())
            if (!RunsOutsideProgram(style))
                known.append(known.empty() ? "" : ", ").append(style.m_pszToken);
        return {false, "Unknown style \"" + token + "\"; the styles are " + known + "."};
    }
    const CState& state = m_Game.GetState();
    if (state.GetWinner() != PLAYER_NONE)
        return {false, "The game is over."};
    // Each style keeps its seat, so that the Expert's draws go on from one choice to the next.
    std::unique_ptr<CSeat>& pSeat = m_Seats[token];
    // The map lookup has put in an empty pointer for a new token. The seat is made from the
    // options as they are now, so a later change of them reaches it only through ResetSearch.
    if (!pSeat)
        pSeat = MakeSeat(token, m_SeatOptions);
    if (const CResult result = Think(*pSeat, move); !result)
        return {false, result.GetError()};
    // A move without a player means that no turn was found. The turn is written out against the
    // position it starts from, which is why it must not be played before this.
    return {true, move.GetPlayer() == PLAYER_NONE ? "none" : FormatTurn(state, move)};
}

CEngineSession::CReply CEngineSession::GenTurn(const CArgs& args)
{
    CMove move;
    const CReply reply = Choose(args, move);
    // A refused choice leaves the game and the undo list as they were; a reply of "none" is
    // accepted and played as well.
    if (reply.m_bOk)
        PlayChosen(move);
    return reply;
}

CEngineSession::CReply CEngineSession::RegTurn(const CArgs& args)
{
    CMove move;
    // The chosen move is dropped, but the seat stays in m_Seats for the next request in this
    // style.
    return Choose(args, move);
}

CEngineSession::CReply CEngineSession::SetSeed(const CArgs& args)
{
    unsigned nSeed = 0;
    if (!ParseNumber(args[0], 0u, std::numeric_limits<unsigned>::max(), nSeed))
        return {false, "The seed is a number from 0 to 4294967295."};
    // Two sources need the seed: the game's own generator, which Think hands to each seat, and the
    // options that new seats are made from. Seats already made hold the old seed and are thrown
    // away.
    m_Game.GetRandom().Seed(nSeed);
    m_SeatOptions.m_nSeed = nSeed;
    ResetSearch();
    return {true, ""};
}

CEngineSession::CReply CEngineSession::SetBudget(const CArgs& args)
{
    constexpr const char* USAGE =
        "Write set_budget playouts N, time MS or threads T (one or more of them).";
    // Arguments come as key and value; with an even count args[i + 1] below is always within
    // range.
    if (args.size() % 2 != 0)
        return {false, USAGE};
    // Each key with its range; 0 playouts or 0 ms is no limit of that kind.
    struct CLimit
    {
        const char* m_pszKey;
        int m_nMin;
        int m_nMax;
        // A pointer to the member, so that one loop can fill whichever field the key names.
        int CSearchBudget::*m_pValue;
        const char* m_pszRange;
    };
    static constexpr CLimit LIMITS[] = {
        {"playouts", 0, CSearchBudget::MAX_PLAYOUTS, &CSearchBudget::m_nPlayouts,
         "The playouts are a number from 0 to 1000000000."},
        {"time", 0, CSearchBudget::MAX_TIME_MS, &CSearchBudget::m_nTimeMs,
         "The time is a number of milliseconds from 0 to 86400000 (a day)."},
        {"threads", 1, MAX_THREADS, &CSearchBudget::m_nThreads,
         "The threads are a number from 1 to 1024."},
    };
    // Starting from the present budget keeps the values of keys that are not named, and working on
    // a copy lets a bad later pair leave the session's budget alone.
    CSearchBudget budget = m_SeatOptions.m_Budget;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const CLimit* pLimit =
            std::find_if(std::begin(LIMITS), std::end(LIMITS),
                         [&](const CLimit& limit) { return args[i] == limit.m_pszKey; });
        if (pLimit == std::end(LIMITS))
            return {false, USAGE};
        // Pairs are taken from left to right, so a key given twice keeps its last value: "playouts
        // 100 playouts 200" ends at 200.
        if (!ParseNumber(args[i + 1], pLimit->m_nMin, pLimit->m_nMax, budget.*pLimit->m_pValue))
            return {false, pLimit->m_pszRange};
    }
    // Checked after all pairs, since they count together: "playouts 0 time 500" passes, while
    // "playouts 0" alone passes only if a time was set earlier.
    if (budget.m_nPlayouts == 0 && budget.m_nTimeMs == 0)
        return {false, "The budget needs a playout count or a time."};
    m_SeatOptions.m_Budget = budget;
    ResetSearch();
    return {true, ""};
}

CEngineSession::CReply CEngineSession::TimeLeft(const CArgs& args)
{
    // Holds for every later turn until it is given again. The seats can stay, because Think passes
    // the time on at each choice.
    if (!ParseNumber(args[0], 1, CSearchBudget::MAX_TIME_MS, m_nTurnTimeMs))
        return {false, "The time is a number of milliseconds from 1 to 86400000 (a day)."};
    return {true, ""};
}

// A search under way was stopped by the reader of the input; here there is nothing to stop, and a
// stop is never answered.
CEngineSession::CReply CEngineSession::Stop(const CArgs&) { return {true, "", true}; }

// The next Choose makes each seat anew from m_SeatOptions.
void CEngineSession::ResetSearch() { m_Seats.clear(); }

namespace {

// "info playouts N time MS", and what the search found once it is over: the chances of Red,
// Green and Blue and the turn it plays.
std::string InfoLine(const CExpertSearch& search, long long nMs, const CState* pDone,
                     const CMove& move)
{
    // While the search runs, pDone is null and only the count of playouts begun is read; the
    // report and the move are left alone until the choice has returned.
    if (!pDone)
        return FormatText("info playouts %d time %lld", search.GetPlayoutsBegun(), nMs);
    const CSearchReport& report = search.GetReport();
    const CWinChances chances = OwnChances(search, *pDone);
    const double* pChance = chances.m_dChance;
    std::string line = FormatText("info playouts %lld time %lld", report.m_nPlayouts, nMs);
    // Without known chances that part is left out, and the rest of the line keeps its form.
    if (report.KnowsChances())
        line +=
            FormatText(" chances %.2f %.2f %.2f", ShownChance(pChance[PLAYER_RED], 2),
                       ShownChance(pChance[PLAYER_GREEN], 2), ShownChance(pChance[PLAYER_BLUE], 2));
    if (move.GetPlayer() != PLAYER_NONE)
        line += " best " + FormatTurn(*pDone, move);
    return line;
}

}  // namespace

// The time given to the Expert is the turn's time less a tenth in whole milliseconds: 1000 becomes
// 900, while 5 stays 5 because the division gives 0. Without a time_left the limit passed is 0.
CResult CEngineSession::Think(CSeat& seat, CMove& move)
{
    const CState& state = m_Game.GetState();
    // Seats of other kinds get neither the turn's time nor info lines, only the stop flag.
    CExpertSeat* pExpert = dynamic_cast<CExpertSeat*>(&seat);
    if (!pExpert)
        return seat.Choose(state, m_Game.GetHistory(), m_Game.GetRandom(), move, m_pStop);
    // The turn's time bounds the search, below any time of the seat's budget, with a tenth kept
    // back for the answer to travel.
    pExpert->LimitTime(m_nTurnTimeMs > 0 ? std::max(1, m_nTurnTimeMs - m_nTurnTimeMs / 10) : 0);
    // Needs both a place to send the lines and a time from time_left.
    const bool bInfo = m_Info && m_nTurnTimeMs > 0;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsedMs = [&start] {
        return static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now() - start)
                                          .count());
    };
    // The thread below uses these locals by reference, so it has to be joined before this function
    // returns.
    std::mutex mutex;
    std::condition_variable done;
    bool bDone = false;
    std::thread ticker;
    if (bInfo)
        ticker = std::thread([&] {
            // The wait gives up the mutex and takes it back before a line is sent. It returns
            // false after each interval without bDone, which sends a line, and true once bDone is
            // set, which ends the loop without waiting out the interval.
            std::unique_lock lock(mutex);
            while (!done.wait_for(lock, std::chrono::milliseconds(INFO_INTERVAL_MS),
                                  [&] { return bDone; }))
                m_Info(InfoLine(pExpert->GetSearch(), elapsedMs(), nullptr, move));
        });
    const CResult result =
        seat.Choose(state, m_Game.GetHistory(), m_Game.GetRandom(), move, m_pStop);
    if (bInfo) {
        {
            // Setting the flag under the mutex means the thread cannot miss the notice between its
            // test and its wait; it also lets a line being sent finish first.
            std::lock_guard lock(mutex);
            bDone = true;
        }
        done.notify_one();
        // Joined before the last line, so that the sink is not called from two threads at once and
        // no info line can follow the answer.
        ticker.join();
        // Sent whether or not the choice succeeded. The state is still the one that was searched,
        // since the turn is played only after Think has returned.
        m_Info(InfoLine(pExpert->GetSearch(), elapsedMs(), &state, move));
    }
    return result;
}
