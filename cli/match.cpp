// `kelda-cli match`: many games between styles on several worker processes, with each style's win
// rate, its 95% interval, its wins by seat and the time it takes a turn.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "commands.h"
#include "engine/format.h"
#include "engine/game.h"
#include "engine/settings.h"
#include "json.h"
#include "options.h"
#include "search/searchrandom.h"
#include "search/styles.h"
#include "seats.h"
#include "usage.h"
#include "wilson.h"

namespace {

// A game still going after this many turns is stopped and has no winner.
constexpr int MAX_GAME_TURNS = 1000;
const char* const SEAT_KEYS[] = {"", "red", "green", "blue"};

// The styles of the seats in game i: with rotation the seating turns by one seat each game.
void SeatStyles(const CMatchOptions& options, int nGame, std::string strStyle[4])
{
    const int k = options.m_bRotate ? nGame % 3 : 0;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        strStyle[p] = options.m_strStyle[(p - 1 + k) % 3 + 1];
}

std::uint64_t GameSeed(const CMatchOptions& options, int nGame)
{
    std::uint64_t n =
        (static_cast<std::uint64_t>(options.m_nSeed) << 32) ^ static_cast<unsigned>(nGame);
    return CSearchRandom::SplitMix(n);
}

// Plays game i from its own seed, whatever process runs it, and writes its record: a line
// "game I WINNER TURNS", then one line "turn PLAYER MS" per computer turn. A seat that fails (an
// outside engine) forfeits: the game ends there without a winner, and the record ends with
// "forfeit PLAYER REASON". The seats of outside engines are kept from game to game.
void PlayMatchGame(const CMatchOptions& options, int nGame, CGame& game, CKeptSeats& kept,
                   std::FILE* pOut)
{
    std::string strStyle[4];
    SeatStyles(options, nGame, strStyle);
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        g_Settings.SetStyle(p, FindStyle(strStyle[p])->m_nSetting);
    const std::uint64_t nSeed = GameSeed(options, nGame);
    game.NewGame();
    std::srand(static_cast<unsigned>(nSeed));
    CGameSeats seats(strStyle, SeatOptions(options, nSeed), &kept);
    std::string turns, forfeit;
    int nWinner = PLAYER_NONE;
    while (nWinner == PLAYER_NONE && game.GetNumMoves() < MAX_GAME_TURNS && forfeit.empty()) {
        const int nPlayer = game.GetCurrentPlayer();
        CMove move;
        double dMs = 0.0;
        if (CResult result = seats.PlayTurn(game, move, nWinner, dMs); !result)
            forfeit = FormatText("forfeit %d %s\n", nPlayer, result.GetError().c_str());
        else
            turns += FormatText("turn %d %.6f\n", nPlayer, dMs);
    }
    std::fprintf(pOut, "game %d %d %d\n%s%s", nGame, nWinner, game.GetNumMoves(), turns.c_str(),
                 forfeit.c_str());
}

// Counters shared by the worker processes: the next game to play and the games finished.
struct CShared
{
    std::atomic<int> m_nNext;
    std::atomic<int> m_nDone;
};

// The worker's exit code.
int RunWorker(const CMatchOptions& options, int nTotal, CShared& shared, std::FILE* pOut)
{
    CGame game;
    CKeptSeats kept;
    for (int i; (i = shared.m_nNext.fetch_add(1)) < nTotal;) {
        PlayMatchGame(options, i, game, kept, pOut);
        shared.m_nDone.fetch_add(1);
    }
    std::fflush(pOut);
    return std::ferror(pOut) ? EXIT_FAILED : EXIT_OK;
}

// What one style did over the match; a style in two seats counts both seats' games.
struct CStyleResult
{
    long long m_nGames = 0;
    long long m_nWins = 0;
    long long m_nForfeits = 0;
    long long m_nSeatWins[4] = {0, 0, 0, 0};
    std::vector<double> m_MoveMs;
};

// Styles in the order of the table of styles, then by their tokens ("expert" before "expert:2").
struct CStyleOrder
{
    bool operator()(const std::string& a, const std::string& b) const
    {
        const auto rank = [](const std::string& token) {
            return FindStyle(token) - Styles().data();
        };
        return std::pair(rank(a), std::string_view(a)) < std::pair(rank(b), std::string_view(b));
    }
};

// A game lost by a forfeit, and why.
struct CForfeit
{
    int m_nGame;
    int m_nPlayer;
    std::string m_strReason;
};

struct CMatchResult
{
    int m_nGames = 0;
    long long m_nTurns = 0;
    std::map<std::string, CStyleResult, CStyleOrder> m_Styles;
    std::vector<CForfeit> m_Forfeits;
};

// Reads the records of all games back; false when one is missing or garbled.
bool ReadRecords(const CMatchOptions& options, std::FILE* pIn, CMatchResult& result)
{
    std::rewind(pIn);
    char szWord[16];
    std::string strStyle[4];
    int nGame = 0;
    while (std::fscanf(pIn, "%15s", szWord) == 1) {
        if (std::string(szWord) == "game") {
            int nWinner = 0, nTurns = 0;
            if (std::fscanf(pIn, "%d %d %d", &nGame, &nWinner, &nTurns) != 3 || nWinner < 0 ||
                nWinner > 3)
                return false;
            SeatStyles(options, nGame, strStyle);
            ++result.m_nGames;
            result.m_nTurns += nTurns;
            for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
                ++result.m_Styles[strStyle[p]].m_nGames;
            if (nWinner != PLAYER_NONE) {
                CStyleResult& winner = result.m_Styles[strStyle[nWinner]];
                ++winner.m_nWins;
                ++winner.m_nSeatWins[nWinner];
            }
        } else if (std::string(szWord) == "forfeit") {
            int nPlayer = 0;
            char szReason[1024] = "";
            if (std::fscanf(pIn, "%d", &nPlayer) != 1 || nPlayer < 1 || nPlayer > 3 ||
                !std::fgets(szReason, sizeof szReason, pIn))
                return false;
            ++result.m_Styles[strStyle[nPlayer]].m_nForfeits;
            std::string reason = szReason;
            reason.erase(0, reason.find_first_not_of(' '));
            reason.erase(reason.find_last_not_of('\n') + 1);
            result.m_Forfeits.push_back({nGame, nPlayer, reason});
        } else {
            int nPlayer = 0;
            double dMs = 0.0;
            if (std::fscanf(pIn, "%d %lf", &nPlayer, &dMs) != 2 || nPlayer < 1 || nPlayer > 3)
                return false;
            result.m_Styles[strStyle[nPlayer]].m_MoveMs.push_back(dMs);
        }
    }
    return true;
}

// The value below which the given share of the times lie (nearest rank).
double Percentile(std::vector<double>& times, double dShare)
{
    if (times.empty())
        return 0.0;
    std::sort(times.begin(), times.end());
    const std::size_t i =
        static_cast<std::size_t>(dShare * static_cast<double>(times.size() - 1) + 0.5);
    return times[std::min(i, times.size() - 1)];
}

// True when an outside engine took part; only then do the forfeits get a column of the table.
bool HasOutsideEngine(const CMatchResult& result)
{
    for (const auto& entry : result.m_Styles)
        if (RunsOutsideProgram(*FindStyle(entry.first)))
            return true;
    return false;
}

void PrintText(CMatchResult& result)
{
    const bool bForfeits = HasOutsideEngine(result);
    // The style column is as wide as the longest token, an outside engine's command included.
    int nWidth = 7;
    for (const auto& entry : result.m_Styles)
        nWidth = std::max(nWidth, static_cast<int>(entry.first.size()));
    std::printf("%-*s %7s %7s %7s %17s %7s %7s %7s %10s %10s %10s%s\n", nWidth, "style", "games",
                "wins", "rate", "95% interval", "red", "green", "blue", "median ms", "p99 ms",
                "max ms", bForfeits ? " forfeits" : "");
    for (auto& [token, style] : result.m_Styles) {
        const CWilsonInterval interval = CWilsonInterval::Of(style.m_nWins, style.m_nGames);
        const double dRate =
            style.m_nGames > 0 ? static_cast<double>(style.m_nWins) / style.m_nGames : 0.0;
        std::printf(
            "%-*s %7lld %7lld %6.1f%%  [%5.1f%%, %5.1f%%] %7lld %7lld %7lld %10.3f %10.3f %10.3f",
            nWidth, token.c_str(), style.m_nGames, style.m_nWins, 100.0 * dRate,
            100.0 * interval.m_dLow, 100.0 * interval.m_dHigh, style.m_nSeatWins[1],
            style.m_nSeatWins[2], style.m_nSeatWins[3], Percentile(style.m_MoveMs, 0.5),
            Percentile(style.m_MoveMs, 0.99), Percentile(style.m_MoveMs, 1.0));
        std::printf(bForfeits ? " %8lld\n" : "\n", style.m_nForfeits);
    }
    std::printf("games: %d turns: %lld average length: %.2f turns\n", result.m_nGames,
                result.m_nTurns,
                result.m_nGames > 0 ? static_cast<double>(result.m_nTurns) / result.m_nGames : 0.0);
}

// The forfeits on the error stream, game by game: they are no part of the results.
void PrintForfeits(CMatchResult& result, const CMatchOptions& options)
{
    std::sort(result.m_Forfeits.begin(), result.m_Forfeits.end(),
              [](const CForfeit& a, const CForfeit& b) { return a.m_nGame < b.m_nGame; });
    for (const CForfeit& forfeit : result.m_Forfeits) {
        std::string strStyle[4];
        SeatStyles(options, forfeit.m_nGame, strStyle);
        std::fprintf(stderr, "kelda-cli: game %d: %s (%s) forfeits: %s\n", forfeit.m_nGame + 1,
                     g_pszNames[forfeit.m_nPlayer], strStyle[forfeit.m_nPlayer].c_str(),
                     forfeit.m_strReason.c_str());
    }
}

void PrintJson(CMatchResult& result)
{
    std::printf("{\"format\": %d, \"games\": %d, \"turns\": %lld, \"styles\": {", JSON_FORMAT,
                result.m_nGames, result.m_nTurns);
    const char* pszSeparator = "";
    for (auto& [token, style] : result.m_Styles) {
        const CWilsonInterval interval = CWilsonInterval::Of(style.m_nWins, style.m_nGames);
        const double dRate =
            style.m_nGames > 0 ? static_cast<double>(style.m_nWins) / style.m_nGames : 0.0;
        std::printf("%s%s: {\"games\": %lld, \"wins\": %lld, \"forfeits\": %lld, \"rate\": %.6f, "
                    "\"low\": %.6f, \"high\": %.6f, \"seats\": {",
                    pszSeparator, JsonString(token).c_str(), style.m_nGames, style.m_nWins,
                    style.m_nForfeits, dRate, interval.m_dLow, interval.m_dHigh);
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
            std::printf("%s\"%s\": %lld", p == PLAYER_RED ? "" : ", ", SEAT_KEYS[p],
                        style.m_nSeatWins[p]);
        std::printf("}, \"move_ms\": {\"median\": %.3f, \"p99\": %.3f, \"max\": %.3f}}",
                    Percentile(style.m_MoveMs, 0.5), Percentile(style.m_MoveMs, 0.99),
                    Percentile(style.m_MoveMs, 1.0));
        pszSeparator = ", ";
    }
    std::printf("}}\n");
}

// Waits for the workers, with a progress line on a terminal; false when one of them failed.
bool WaitForWorkers(const std::vector<pid_t>& workers, const CShared& shared, int nTotal)
{
    const bool bProgress = isatty(STDERR_FILENO) != 0;
    bool bOk = true;
    std::size_t nLeft = workers.size();
    std::vector<bool> done(workers.size(), false);
    while (nLeft > 0) {
        for (std::size_t w = 0; w < workers.size(); ++w) {
            int nStatus = 0;
            if (done[w] || waitpid(workers[w], &nStatus, WNOHANG) != workers[w])
                continue;
            done[w] = true;
            --nLeft;
            bOk = bOk && WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0;
        }
        if (bProgress)
            std::fprintf(stderr, "\r%d of %d games", shared.m_nDone.load(), nTotal);
        if (nLeft > 0)
            usleep(100000);
    }
    if (bProgress)
        std::fprintf(stderr, "\n");
    return bOk;
}

int RunMatch(const CMatchOptions& options)
{
    const int nTotal = options.m_nGames * (options.m_bRotate ? 3 : 1);
    const int nCores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int nJobs = std::min(nTotal, options.m_nJobs > 0 ? options.m_nJobs : nCores);
    void* pMemory =
        mmap(nullptr, sizeof(CShared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (pMemory == MAP_FAILED) {
        std::fprintf(stderr, "kelda-cli: Cannot share memory with the worker processes.\n");
        return EXIT_FAILED;
    }
    CShared& shared = *new (pMemory) CShared{{0}, {0}};
    // Each worker writes its games to a temporary file of its own, read back at the end.
    std::vector<std::FILE*> files;
    std::vector<pid_t> workers;
    std::fflush(stdout);
    for (int w = 0; w < nJobs; ++w) {
        std::FILE* pFile = std::tmpfile();
        if (!pFile) {
            std::fprintf(stderr, "kelda-cli: Cannot create a temporary file for the games.\n");
            break;
        }
        files.push_back(pFile);
        const pid_t pid = fork();
        if (pid == 0) {
            std::_Exit(RunWorker(options, nTotal, shared, pFile));
        }
        if (pid < 0) {
            std::fprintf(stderr, "kelda-cli: Cannot start a worker process.\n");
            break;
        }
        workers.push_back(pid);
    }
    bool bOk = WaitForWorkers(workers, shared, nTotal) && static_cast<int>(workers.size()) == nJobs;
    CMatchResult result;
    for (std::FILE* pFile : files) {
        bOk = bOk && ReadRecords(options, pFile, result);
        std::fclose(pFile);
    }
    munmap(pMemory, sizeof(CShared));
    if (!bOk || result.m_nGames != nTotal) {
        std::fprintf(stderr, "kelda-cli: A worker process failed; no results.\n");
        return EXIT_FAILED;
    }
    PrintForfeits(result, options);
    if (options.m_bJson)
        PrintJson(result);
    else
        PrintText(result);
    return EXIT_OK;
}

}  // namespace

int MatchCommand(std::span<const std::string> args)
{
    CMatchOptions options;
    if (CResult result = ParseMatch(args, options); !result)
        return UsageError("match", result.GetError());
    return RunMatch(options);
}
