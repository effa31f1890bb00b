/*
 * Holds the help texts of the command line as constants and turns them, and the errors of a run,
 * into what the user reads. GetUsage only builds and returns a string, joining a command's own
 * text with the sections it shares with others; printing it is left to the caller. The three
 * report functions write to the error stream and return an exit code, so a command can end with
 * "return UsageError(...)", as MovesCommand does. The texts are written by hand and nothing ties
 * them to the code they describe, so a changed option, default or output format has to be changed
 * here too.
 */
#include "usage.h"

#include <cstdio>
#include <cstring>

#include "enginesession.h"
#include "options.h"

namespace {

// Also the answer for a name GetUsage does not know. A new command needs a line in this list and a
// branch in GetUsage; without the branch its help would silently be this text.
constexpr const char* PROGRAM_USAGE =
    "Usage: kelda-cli COMMAND [ARGUMENTS]\n"
    "Plays and analyses Kelda games with the computer players.\n"
    "\n"
    "Commands:\n"
    "  selfplay   let the computer play whole games\n"
    "  match      play many games between styles and compare their strength\n"
    "  moves      list every complete turn of a saved position with its scores\n"
    "  slides     list the legal slides of a saved position\n"
    "  analyse    judge every turn of a saved game with the Expert\n"
    "  engine     speak the engine protocol on standard input and output\n"
    "\n"
    "kelda-cli COMMAND --help describes a command; kelda-cli --version prints the version.\n"
    "An option's value follows it as the next argument or after '=' (--seed=7); after --\n"
    "every argument is a FILE, even one that starts with dashes.\n";

// "EXPERT BUDGET" and engine:COMMAND are explained in the two shared sections, which GetUsage adds
// after this text. It ends with one newline and each section starts with another, which leaves
// exactly one empty line between them.
constexpr const char* SELFPLAY_USAGE =
    "Usage: kelda-cli selfplay [--seed N] [--red S] [--green S] [--blue S] [--games G]\n"
    "                          [--turns T] [--save FILE] [--quiet] [EXPERT BUDGET]\n"
    "Plays games with a computer player in every seat and prints one line per turn:\n"
    "number, mover, slide, captures, and the drop cell or *Win*. The last line of a game\n"
    "is \"winner: NAME turns: T\".\n"
    "\n"
    "  --seed N     reseed the random generator with N after the game is created; a\n"
    "               game's seed from match --games-jsonl, with its styles and budget,\n"
    "               plays that game again (0 to 18446744073709551615)\n"
    "  --red S      style of Red: random, stupid, smart, expert, expert:L (the Expert\n"
    "               at level L, 1 to 8: 100 to 12,800 playouts), expert:L:T (the same\n"
    "               on T threads) or engine:COMMAND (default smart)\n"
    "  --green S    style of Green (default stupid)\n"
    "  --blue S     style of Blue (default smart)\n"
    "  --games G    play G games one after another and print a summary\n"
    "  --turns T    stop a game after T turns even without a winner\n"
    "  --save FILE  save the last game as a .kld file\n"
    "  --quiet      leave out the per-turn lines\n";

// The Expert's budget options, shared by the commands that play.
constexpr const char* BUDGET_USAGE =
    "\n"
    "The Expert's budget for each turn (EXPERT BUDGET):\n"
    "  --playouts N  play N playouts, 1 to 1000000000 (default 800; overrides an\n"
    "                expert:L level)\n"
    "  --time MS     think for MS milliseconds, 1 to 86400000 (a day); alone it replaces\n"
    "                the playout count, with --playouts the first limit reached ends\n"
    "                the search\n"
    "  --threads N   search on N threads, 1 to 1024 (default 1); one thread and a\n"
    "                playout count give the same turns for the same seed\n";

// The options for outside engines, shared by the commands that play whole games.
constexpr const char* OUTSIDE_ENGINE_USAGE =
    "\n"
    "Outside engines: the style engine:COMMAND, as 'engine:python3 mybot.py', runs COMMAND\n"
    "(split into words, without a shell) and plays the seat over the engine protocol\n"
    "(kelda-cli engine --help). An engine that ends, answers late, refuses or answers an\n"
    "illegal turn forfeits: the game ends there, a loss for it and a win for nobody.\n"
    "  --engine-time MS     time an engine of protocol version 2 is given a turn (default 1000)\n"
    "  --engine-timeout MS  time an engine has for each answer at most (default 10000)\n"
    "  --engine-log FILE    append the engines' standard error to FILE (default: dropped)\n";

// This text contains a bare percent sign ("95% Wilson"), so it must be printed as data, through
// "%s" or fputs, and never as a printf format. The seed range is 32 bits wide, up to 2^32 - 1,
// whereas selfplay and moves take seeds up to 2^64 - 1.
constexpr const char* MATCH_USAGE =
    "Usage: kelda-cli match [--red S] [--green S] [--blue S] --games N [--rotate]\n"
    "                       [--jobs J] [--seed S] [--json] [--save-games DIR]\n"
    "                       [--games-jsonl FILE] [EXPERT BUDGET]\n"
    "Plays N games between the styles of the seats (random, stupid, smart, expert,\n"
    "expert:L with L = 1 to 8, expert:L:T or engine:COMMAND; each token is reported as\n"
    "a style of its own), J games at once on threads. Every game is seeded from the seed and\n"
    "its number, so the results do not depend on J. Prints per style: its games (a\n"
    "style in two seats counts both), wins, win rate with its 95% Wilson interval, wins\n"
    "by seat, and the time it took a turn (median, 99th percentile, max), and with an\n"
    "outside engine its forfeits (each also told on the error stream); then the average\n"
    "game length.\n"
    "A game still going after 1000 turns has no winner.\n"
    "\n"
    "  --games N    games to play (for each seating with --rotate)\n"
    "  --rotate     play every game count in all three seatings of the styles\n"
    "  --jobs J     games played at once (default: one per core)\n"
    "  --seed S     the seed of the whole match, 0 to 4294967295 (default 0)\n"
    "  --json       print one JSON object instead of the table\n"
    "  --save-games DIR\n"
    "               save each game as DIR/NNNN-RED-GREEN-BLUE.kld (its number and the\n"
    "               styles by seat, ':' as '_'); DIR is made when missing\n"
    "  --games-jsonl FILE\n"
    "               write a JSON line per game to the new FILE: its number, seed,\n"
    "               styles, winner, turns, forfeit, file, the turns played, the\n"
    "               seed each Expert turn's search started from and what it made of\n"
    "               the position (its chances, shown and raw)\n"
    "A folder or file that cannot be written, or a game file or FILE already there, is\n"
    "refused before the first game: nothing is overwritten. selfplay --seed SEED with\n"
    "the game's styles and budget plays a game again; moves --choose with the seat's\n"
    "style, its budget and --seed SEARCH_SEED, on the position before an Expert's\n"
    "turn (selfplay --turns), chooses that turn again.\n";

// The line formats given here are those that ListTurns, PrintTurn and PrintChoice print, so both
// sides must change together. The half second before the progress line is PROGRESS_DELAY_MS, 500.
constexpr const char* MOVES_USAGE =
    "Usage: kelda-cli moves FILE [--choose S [--explain [--raw]]] [--seed N] [EXPERT BUDGET]\n"
    "Lists every complete turn of the player to move in the saved game FILE, in the\n"
    "order the computer players consider them, one per line:\n"
    "  FROM-TO DROP CAPTURES STUPID SMART\n"
    "with the Stupid and the Smart score of the turn. The first line is\n"
    "\"player: NAME turns: N\"; a finished game has \"player: none turns: 0\" and\n"
    "\"winner: NAME\" instead. With --choose S the last line is the turn that the\n"
    "style S (random, stupid, smart, expert or expert:L) picks:\n"
    "\"choice: STYLE FROM-TO DROP\" (\"choice: STYLE none\" without one). With\n"
    "--explain an Expert's choice is followed by the class it has each other player in\n"
    "(\"opponent: NAME CLASS\"), each player's chance of winning as it estimates it\n"
    "(\"chances: ...\"), and its most visited turns\n"
    "(\"turn: FROM-TO DROP visits V chances R G B\"); with --raw those chances are the\n"
    "rates of its playouts, before the map that makes them chances. An Expert that\n"
    "thinks for over half a second shows its playouts on a progress line when the error\n"
    "stream is a terminal.\n"
    "--seed N (0 to 18446744073709551615) seeds the choice; an Expert seeded with a\n"
    "search seed from match --games-jsonl makes that turn's choice again.\n";

// The number after "turns:" counts slides here, not complete turns, because SlidesCommand has
// ListTurns generate the moves without their drops.
constexpr const char* SLIDES_USAGE =
    "Usage: kelda-cli slides FILE\n"
    "Lists the legal slides of the player to move in the saved game FILE, one per line:\n"
    "  FROM-TO CAPTURES\n"
    "The first line is \"player: NAME turns: N\"; a finished game has\n"
    "\"player: none turns: 0\" and \"winner: NAME\" instead.\n";

// An example of the loss: a mover with a chance of 0.50 before the turn and 0.30 after it loses
// 0.20, which is a mistake but not yet a blunder; from 0.50 to 0.20 the loss is 0.30, a blunder.
// The two limits are plain text here and must follow those of the analysis.
constexpr const char* ANALYSE_USAGE =
    "Usage: kelda-cli analyse FILE [--jobs J] [--seed N] [--json] [--raw] [EXPERT BUDGET]\n"
    "Judges every turn of the saved game FILE with the Expert. Each position is worth to\n"
    "each player its chance of winning as the Expert's search of it finds; a turn loses\n"
    "the mover's chance in the position minus its chance after the turn played. A\n"
    "loss of at least 0.10 is a mistake, at least 0.25 a blunder. One line per turn:\n"
    "  TURN PLAYER PLAYED BEST RED GREEN BLUE LOSS MARK\n"
    "with the three chances before the turn; then per player the turns, the mean loss,\n"
    "the mistakes and the blunders. A progress line goes to a terminal's error stream.\n"
    "\n"
    "  --jobs J     positions analysed at once, on threads (default: one per core); each\n"
    "               search is seeded from the seed and its position, so with one\n"
    "               thread a search and a playout count the results do not depend on J\n"
    "  --seed N     the seed of the analysis (default 0)\n"
    "  --json       print one JSON object instead of the table\n"
    "  --raw        print the playouts' rates of winning as they are, without the\n"
    "               calibration that makes them chances, and with --json the pieces\n"
    "               of each position (for fitting it)\n";

// Ends with the heading "Commands:" and nothing under it, since GetUsage appends the list there.
// Anything added to this text belongs above that heading.
constexpr const char* ENGINE_USAGE =
    "Usage: kelda-cli engine\n"
    "Speaks the engine protocol (version 2, with every request of version 1) on standard\n"
    "input and output, so that other programs can play with Kelda's rules and styles. A\n"
    "request is \"[id] command [arguments]\" on one line; the answer is \"=[id] result\" or\n"
    "\"?[id] message\", then an empty line. Cells are written as D2, turns as D2-D7 F5\n"
    "(FROM-TO DROP), or D2-D7 alone for a slide that ends the game. While the Expert thinks,\n"
    "stop ends its search and, once time_left was given, info lines tell how it goes. The\n"
    "session ends with quit or at the end of the input.\n"
    "\n"
    "Commands:\n";

// The help text of a command that plays, followed by the budget options.
std::string WithBudget(const char* pszUsage) { return std::string(pszUsage) + BUDGET_USAGE; }

}  // namespace

// Names are compared exactly, with case, so "Moves" gets the program's help just as an empty name
// does. An unknown name is not reported as an error; a caller that wants to refuse it has to check
// for itself.
std::string GetUsage(const std::string& command)
{
    // WithBudget comes first because it yields a std::string, to which the next section can be
    // added; two plain character pointers cannot be joined with +.
    if (command == "selfplay")
        return WithBudget(SELFPLAY_USAGE) + OUTSIDE_ENGINE_USAGE;
    if (command == "match")
        return WithBudget(MATCH_USAGE) + OUTSIDE_ENGINE_USAGE;
    // No section on outside engines: the styles that --choose lists do not include engine:COMMAND.
    if (command == "moves")
        return WithBudget(MOVES_USAGE);
    if (command == "analyse")
        return WithBudget(ANALYSE_USAGE);
    // Listing slides runs no search, so there is no budget to explain.
    if (command == "slides")
        return SLIDES_USAGE;
    // The session class describes its own commands, which keeps their list out of this file.
    if (command == "engine")
        return ENGINE_USAGE + CEngineSession::DescribeCommands();
    return PROGRAM_USAGE;
}

// For "moves" the hint reads "Try 'kelda-cli moves --help'."; for an empty command, when the error
// lies before any command, it reads "Try 'kelda-cli --help'."
int UsageError(const std::string& command, const std::string& message)
{
    // The space before --help is an argument of its own, dropped with an empty command so that no
    // double space appears. The message goes in through %s, so a percent sign in something the
    // user typed is printed as it stands.
    std::fprintf(stderr, "kelda-cli: %s\nTry 'kelda-cli %s%s--help'.\n", message.c_str(),
                 command.c_str(), command.empty() ? "" : " ");
    return EXIT_USAGE;
}

// Meant for a result that has failed, since its error text is all that is printed: callers test
// !result first. Unlike UsageError it gives no hint at the help, as the arguments were not the
// trouble.
int ReportFailure(const CResult& result)
{
    std::fprintf(stderr, "kelda-cli: %s\n", result.GetError().c_str());
    return EXIT_FAILED;
}

// Pass the errno saved right after the failed write, because later library calls may change it.
int ReportOutputFailure(int nError)
{
    // Zero is handled apart because strerror(0) describes success, which would contradict the rest
    // of the sentence.
    std::fprintf(stderr, "kelda-cli: The output could not be written in full: %s.\n",
                 nError != 0 ? std::strerror(nError) : "a write failed");
    // The stream's error flag stays set until it is cleared, so a later ferror check would report
    // the same failure again. Clearing it does not bring back the lost output; from here on only
    // the returned code tells of the failure.
    std::clearerr(stdout);
    return EXIT_FAILED;
}
