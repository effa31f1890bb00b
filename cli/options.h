#pragma once

#include <span>
#include <string>

// Exit codes of kelda-cli.
enum { EXIT_OK = 0, EXIT_FAILED = 1, EXIT_USAGE = 2 };

// What `kelda-cli selfplay` was asked to do.
struct CSelfPlayOptions
{
    bool m_bSeed = false;
    unsigned m_nSeed = 0;
    // Style per player number; [0] is unused.
    int m_nStyle[4] = {0, 0, 0, 0};
    int m_nGames = 1;
    bool m_bSummary = false;
    // Stop a game after this many turns even without a winner; 0 plays to the end.
    int m_nTurns = 0;
    std::string m_strSave;
    bool m_bQuiet = false;
};

// True when the arguments ask for help ("--help" or "-h" anywhere).
bool WantsHelp(std::span<const std::string> args);

// Each parser fills its result and returns an empty text, or says what is wrong with the arguments.
std::string ParseSelfPlay(std::span<const std::string> args, CSelfPlayOptions& options);
// The single FILE argument of `moves` and `slides`.
std::string ParseFileArgument(std::span<const std::string> args, std::string& path);
