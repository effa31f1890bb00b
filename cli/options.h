#pragma once

#include <charconv>
#include <span>
#include <string>

#include "search/expert.h"

// More threads than this gain nothing on any machine this runs on.
constexpr int MAX_THREADS = 1024;

// Exit codes of kelda-cli.
enum { EXIT_OK = 0, EXIT_FAILED = 1, EXIT_USAGE = 2 };

// What the commands that play games share: the seats' styles, the seed and the Expert's budget.
struct CPlayOptions
{
    bool m_bSeed = false;
    unsigned m_nSeed = 0;
    // Style per player number; [0] is unused.
    int m_nStyle[4] = {0, 0, 0, 0};
    CSearchBudget m_Budget;
};

// What `kelda-cli selfplay` was asked to do.
struct CSelfPlayOptions : CPlayOptions
{
    int m_nGames = 1;
    bool m_bSummary = false;
    // Stop a game after this many turns even without a winner; 0 plays to the end.
    int m_nTurns = 0;
    std::string m_strSave;
    bool m_bQuiet = false;
};

// What `kelda-cli match` was asked to do.
struct CMatchOptions : CPlayOptions
{
    // Games per seating: with m_bRotate each of the three seatings of the styles plays them.
    int m_nGames = 0;
    bool m_bRotate = false;
    // Worker processes; 0 is one per core.
    int m_nJobs = 0;
    bool m_bJson = false;
};

// What `kelda-cli moves` was asked to do: the file, and optionally a style whose choice to show.
struct CMovesOptions : CPlayOptions
{
    std::string m_strPath;
    int m_nFiles = 0;
    int m_nChoose = -1;
};

// Reads a whole decimal number between nMin and nMax; false, leaving nValue alone, for anything else.
template <typename T>
bool ParseNumber(std::string_view text, T nMin, T nMax, T& nValue)
{
    T n{};
    const char* pEnd = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), pEnd, n);
    if (ec != std::errc() || ptr != pEnd || n < nMin || n > nMax)
        return false;
    nValue = n;
    return true;
}

// The computer style named by its lower-case name ("random", "stupid", "smart", "expert").
bool ParseStyle(std::string_view text, int& nStyle);

// True when the arguments ask for help ("--help" or "-h" anywhere).
bool WantsHelp(std::span<const std::string> args);

// Each parser fills its result and returns an empty text, or says what is wrong with the arguments.
std::string ParseSelfPlay(std::span<const std::string> args, CSelfPlayOptions& options);
std::string ParseMatch(std::span<const std::string> args, CMatchOptions& options);
std::string ParseMoves(std::span<const std::string> args, CMovesOptions& options);
// The single FILE argument of `slides`.
std::string ParseFileArgument(std::span<const std::string> args, std::string& path);
