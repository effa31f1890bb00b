#pragma once

#include <charconv>
#include <cstdint>
#include <span>
#include <string>

#include "engine/result.h"
#include "search/expert.h"
#include "search/outsideengine.h"
#include "search/styles.h"

// More threads than this gain nothing on any machine this runs on.
constexpr int MAX_THREADS = 1024;

// Exit codes of kelda-cli.
enum { EXIT_OK = 0, EXIT_FAILED = 1, EXIT_USAGE = 2 };

// What the commands that play games share: the seats' styles, the seed, the Expert's budget and
// what outside engines are allowed.
struct CPlayOptions
{
    bool m_bSeed = false;
    // 32 bits for match and analyse; selfplay and moves take the 64-bit seeds a match reports.
    std::uint64_t m_nSeed = 0;
    // Style token per player number (see search/styles.h); [0] is unused.
    std::string m_strStyle[4];
    CSearchBudget m_Budget;
    int m_nEngineTimeMs = COutsideEngine::DEFAULT_TURN_TIME_MS;
    int m_nEngineTimeoutMs = COutsideEngine::DEFAULT_TIMEOUT_MS;
    std::string m_strEngineLog;
};

// What the seats of the styles are made with, their generator seeded with nSeed.
CSeatOptions SeatOptions(const CPlayOptions& options, std::uint64_t nSeed);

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
    // Games played at once, each on a thread of its own; 0 is one per core.
    int m_nJobs = 0;
    bool m_bJson = false;
    // Where each game is written, when asked: a folder of .kld files and a file of JSON lines.
    std::string m_strSaveGames;
    std::string m_strGamesJsonl;
};

// What `kelda-cli moves` was asked to do: the file, and optionally a style whose choice to show.
struct CMovesOptions : CPlayOptions
{
    std::string m_strPath;
    int m_nFiles = 0;
    // Empty when no choice is asked for.
    std::string m_strChoose;
    // With an Expert's choice: what it made of the other players and of the position, its
    // chances with bRaw the playouts' rates as they are.
    bool m_bExplain = false;
    bool m_bRaw = false;
};

// What `kelda-cli analyse` was asked to do: the file, the worker threads and the output form.
struct CAnalyseOptions : CPlayOptions
{
    std::string m_strPath;
    int m_nFiles = 0;
    // Positions analysed at once; 0 is one per core.
    int m_nJobs = 0;
    bool m_bJson = false;
    // The playouts' rates of winning, without the calibration that makes them chances.
    bool m_bRaw = false;
};

// Reads a whole decimal number between nMin and nMax; false, leaving nValue alone, for anything else.
template <typename T> bool ParseNumber(std::string_view text, T nMin, T nMax, T& nValue)
{
    T n{};
    const char* pEnd = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), pEnd, n);
    if (ec != std::errc() || ptr != pEnd || n < nMin || n > nMax)
        return false;
    nValue = n;
    return true;
}

// True when the arguments hold the option (as "--help", or its short form "-h" when given)
// anywhere before a "--", which ends the options.
bool WantsOption(std::span<const std::string> args, const char* pszLong,
                 const char* pszShort = nullptr);

// Each parser fills in the options, or fails saying what is wrong with the arguments.
CResult ParseSelfPlay(std::span<const std::string> args, CSelfPlayOptions& options);
CResult ParseMatch(std::span<const std::string> args, CMatchOptions& options);
CResult ParseMoves(std::span<const std::string> args, CMovesOptions& options);
CResult ParseAnalyse(std::span<const std::string> args, CAnalyseOptions& options);
// The single FILE argument of `slides`.
CResult ParseFileArgument(std::span<const std::string> args, std::string& path);
