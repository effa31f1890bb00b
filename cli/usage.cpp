#include "usage.h"

#include <cstdio>

#include "options.h"

namespace {

constexpr const char* PROGRAM_USAGE =
    "Usage: kelda-cli COMMAND [ARGUMENTS]\n"
    "Plays and analyses Kelda games with the computer players.\n"
    "\n"
    "Commands:\n"
    "  selfplay   let the computer play whole games\n"
    "  moves      list every complete turn of a saved position with its scores\n"
    "  slides     list the legal slides of a saved position\n"
    "\n"
    "kelda-cli COMMAND --help describes a command; kelda-cli --version prints the version.\n";

constexpr const char* SELFPLAY_USAGE =
    "Usage: kelda-cli selfplay [--seed N] [--red S] [--green S] [--blue S] [--games G]\n"
    "                          [--turns T] [--save FILE] [--quiet]\n"
    "Plays games with a computer player in every seat and prints one line per turn:\n"
    "number, mover, slide, captures, and the drop cell or *Win*. The last line of a game\n"
    "is \"winner: NAME turns: T\".\n"
    "\n"
    "  --seed N     reseed the random generator with N after the game is created\n"
    "  --red S      style of Red: random, stupid or smart (default smart)\n"
    "  --green S    style of Green (default stupid)\n"
    "  --blue S     style of Blue (default smart)\n"
    "  --games G    play G games one after another and print a summary\n"
    "  --turns T    stop a game after T turns even without a winner\n"
    "  --save FILE  save the last game as a .kld file\n"
    "  --quiet      leave out the per-turn lines\n";

constexpr const char* MOVES_USAGE =
    "Usage: kelda-cli moves FILE\n"
    "Lists every complete turn of the player to move in the saved game FILE, in the\n"
    "order the computer players consider them, one per line:\n"
    "  FROM-TO DROP CAPTURES STUPID SMART\n"
    "with the Stupid and the Smart score of the turn. The first line is\n"
    "\"player: NAME turns: N\".\n";

constexpr const char* SLIDES_USAGE =
    "Usage: kelda-cli slides FILE\n"
    "Lists the legal slides of the player to move in the saved game FILE, one per line:\n"
    "  FROM-TO CAPTURES\n"
    "The first line is \"player: NAME turns: N\".\n";

}  // namespace

const char* GetUsage(const std::string& command)
{
    if (command == "selfplay")
        return SELFPLAY_USAGE;
    if (command == "moves")
        return MOVES_USAGE;
    if (command == "slides")
        return SLIDES_USAGE;
    return PROGRAM_USAGE;
}

int UsageError(const std::string& command, const std::string& message)
{
    std::fprintf(stderr, "kelda-cli: %s\n\n%s", message.c_str(), GetUsage(command));
    return EXIT_USAGE;
}
