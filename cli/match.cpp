// `kelda-cli match`: many games between styles on several threads, with each style's win rate, its
// 95% interval, its wins by seat and the time it takes a turn.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "commands.h"
#include "engine/format.h"
#include "engine/game.h"
#include "gamerecords.h"
#include "interrupt.h"
#include "json.h"
#include "options.h"
#include "progress.h"
#include "search/ownchance.h"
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

// What one game gave: whether it was played to its end (not abandoned when the match was
// interrupted), its winner (0 for none), its length, the time each computer turn took by player,
// and the player who forfeited (0 for none) and why; when asked, its JSON line and whether its
// file was saved.
struct CGameRecord
{
    bool m_bPlayed = false;
    int m_nWinner = PLAYER_NONE;
    int m_nTurns = 0;
    std::vector<std::pair<int, double>> m_MoveMs;
    int m_nForfeit = PLAYER_NONE;
    std::string m_strReason;
    std::string m_strLine;
    CResult m_Saved;
};

// What the Expert's search, if the seat has one, made of the position it chose its last turn in;
// none when it took a lone turn without searching.
std::optional<CExpertView> ViewOf(const CExpertSearch* pSearch, const CState& position)
{
    if (!pSearch || !pSearch->GetReport().KnowsChances())
        return std::nullopt;
    const CSearchReport& report = pSearch->GetReport();
    return CExpertView{OwnChances(*pSearch, position), report.m_Root, report.m_bExact, position,
                       pSearch->GetModel()};
}

// Writes what was asked of a game played to its end: its file and its line.
void WriteGame(const CGameRecords& outputs, int nTotal, CPlayedGame& played, const CGame& game,
               CGameRecord& record)
{
    played.m_nWinner = record.m_nWinner;
    played.m_nForfeit = record.m_nForfeit;
    played.m_strReason = record.m_strReason;
    std::string file;
    if (outputs.SavesGames()) {
        file = CGameRecords::FileName(played.m_nNumber, nTotal, played.m_pStyle);
        record.m_Saved = outputs.Save(file, game, played.m_pStyle);
    }
    if (outputs.WritesLines())
        record.m_strLine = CGameRecords::Line(played, game, file);
}

// Plays game i on a game and a generator of its own, seeded from the match's seed and the game's
// number, whichever thread plays it. A seat that fails (an outside engine) forfeits: the game ends
// there without a winner. The seats of outside engines are kept from game to game in kept. A game
// still going when the match is interrupted is abandoned.
CGameRecord PlayMatchGame(const CMatchOptions& options, int nGame, int nTotal, CKeptSeats& kept,
                          const CGameRecords& outputs)
{
    std::string strStyle[4];
    SeatStyles(options, nGame, strStyle);
    const std::uint64_t nSeed = GameSeed(options, nGame);
    CPlayedGame played;
    played.m_nNumber = nGame + 1;
    played.m_nSeed = nSeed;
    played.m_pStyle = strStyle;
    CGame game;
    game.GetRandom().Seed(static_cast<unsigned>(nSeed));
    CGameSeats seats(strStyle, SeatOptions(options, nSeed), &kept);
    CGameRecord record;
    const std::atomic<bool>& bStop = InterruptFlag();
    int nWinner = PLAYER_NONE;
    while (nWinner == PLAYER_NONE && game.GetNumMoves() < MAX_GAME_TURNS &&
           record.m_nForfeit == PLAYER_NONE && !bStop) {
        const int nPlayer = game.GetCurrentPlayer();
        CMove move;
        double dMs = 0.0;
        const std::optional<std::uint64_t> nSearchSeed = seats.GetSearchSeed(nPlayer);
        const CState position = game.GetState();
        if (CResult result = seats.PlayTurn(game, move, nWinner, &dMs, &bStop); !result) {
            record.m_nForfeit = nPlayer;
            record.m_strReason = result.GetError();
        } else {
            record.m_MoveMs.emplace_back(nPlayer, dMs);
            played.m_SearchSeeds.push_back(nSearchSeed);
            played.m_ExpertViews.push_back(ViewOf(seats.GetExpertSearch(nPlayer), position));
        }
    }
    // The last turn may have been cut short by the interruption, whatever came of it.
    record.m_bPlayed = !bStop;
    record.m_nWinner = nWinner;
    record.m_nTurns = game.GetNumMoves();
    if (record.m_bPlayed)
        WriteGame(outputs, nTotal, played, game, record);
    return record;
}

// Plays the games of the match on nJobs threads, each taking the next game not yet begun until
// the match is interrupted; every game's record goes to its own place, by its number. On a
// terminal a progress line counts the games finished.
std::vector<CGameRecord> PlayGames(const CMatchOptions& options, int nTotal, int nJobs,
                                   const CGameRecords& outputs)
{
    std::vector<CGameRecord> records(static_cast<std::size_t>(nTotal));
    std::atomic<int> nNext = 0, nDone = 0;
    const auto play = [&] {
        std::vector<std::thread> workers;
        for (int w = 0; w < nJobs; ++w)
            workers.emplace_back([&] {
                // Each thread keeps its own outside engines: one program per thread at a time.
                CKeptSeats kept;
                for (int i; !InterruptFlag() && (i = nNext.fetch_add(1)) < nTotal;) {
                    records[static_cast<std::size_t>(i)] =
                        PlayMatchGame(options, i, nTotal, kept, outputs);
                    nDone.fetch_add(records[static_cast<std::size_t>(i)].m_bPlayed ? 1 : 0);
                }
            });
        for (std::thread& worker : workers)
            worker.join();
    };
    RunWithProgress(play, [&] { return FormatText("%d of %d games", nDone.load(), nTotal); });
    return records;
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
    // The games played to their end, and of how many planned.
    int m_nGames = 0;
    int m_nPlanned = 0;
    long long m_nTurns = 0;
    std::map<std::string, CStyleResult, CStyleOrder> m_Styles;
    std::vector<CForfeit> m_Forfeits;
};

// Adds up the records of the games played, game by game.
CMatchResult AddUp(const CMatchOptions& options, const std::vector<CGameRecord>& records)
{
    CMatchResult result;
    result.m_nPlanned = static_cast<int>(records.size());
    for (int nGame = 0; nGame < static_cast<int>(records.size()); ++nGame) {
        const CGameRecord& record = records[static_cast<std::size_t>(nGame)];
        if (!record.m_bPlayed)
            continue;
        std::string strStyle[4];
        SeatStyles(options, nGame, strStyle);
        ++result.m_nGames;
        result.m_nTurns += record.m_nTurns;
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
            ++result.m_Styles[strStyle[p]].m_nGames;
        if (record.m_nWinner != PLAYER_NONE) {
            CStyleResult& winner = result.m_Styles[strStyle[record.m_nWinner]];
            ++winner.m_nWins;
            ++winner.m_nSeatWins[record.m_nWinner];
        }
        for (const auto& [nPlayer, dMs] : record.m_MoveMs)
            result.m_Styles[strStyle[nPlayer]].m_MoveMs.push_back(dMs);
        if (record.m_nForfeit != PLAYER_NONE) {
            ++result.m_Styles[strStyle[record.m_nForfeit]].m_nForfeits;
            result.m_Forfeits.push_back({nGame, record.m_nForfeit, record.m_strReason});
        }
    }
    return result;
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
    // The style column is as wide as the longest token, an outside engine's command included
    // (on one line, whatever characters it has).
    int nWidth = 7;
    for (const auto& entry : result.m_Styles)
        nWidth = std::max(nWidth, static_cast<int>(OneLine(entry.first).size()));
    std::printf("%-*s %7s %7s %7s %17s %7s %7s %7s %10s %10s %10s%s\n", nWidth, "style", "games",
                "wins", "rate", "95% interval", "red", "green", "blue", "median ms", "p99 ms",
                "max ms", bForfeits ? " forfeits" : "");
    for (auto& [token, style] : result.m_Styles) {
        const CWilsonInterval interval = CWilsonInterval::Of(style.m_nWins, style.m_nGames);
        const double dRate =
            style.m_nGames > 0 ? static_cast<double>(style.m_nWins) / style.m_nGames : 0.0;
        std::printf(
            "%-*s %7lld %7lld %6.1f%%  [%5.1f%%, %5.1f%%] %7lld %7lld %7lld %10.3f %10.3f %10.3f",
            nWidth, OneLine(token).c_str(), style.m_nGames, style.m_nWins, 100.0 * dRate,
            100.0 * interval.m_dLow, 100.0 * interval.m_dHigh, style.m_nSeatWins[1],
            style.m_nSeatWins[2], style.m_nSeatWins[3], Percentile(style.m_MoveMs, 0.5),
            Percentile(style.m_MoveMs, 0.99), Percentile(style.m_MoveMs, 1.0));
        std::printf(bForfeits ? " %8lld\n" : "\n", style.m_nForfeits);
    }
    std::printf("games: %d turns: %lld average length: %.2f turns\n", result.m_nGames,
                result.m_nTurns,
                result.m_nGames > 0 ? static_cast<double>(result.m_nTurns) / result.m_nGames : 0.0);
    if (InterruptFlag())
        std::printf("interrupted after %d of %d games\n", result.m_nGames, result.m_nPlanned);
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
                     g_pszNames[forfeit.m_nPlayer], OneLine(strStyle[forfeit.m_nPlayer]).c_str(),
                     OneLine(forfeit.m_strReason).c_str());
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
    std::printf("}");
    // Only an interrupted match says so, and of how many games were planned.
    if (InterruptFlag())
        std::printf(", \"interrupted\": true, \"planned\": %d", result.m_nPlanned);
    std::printf("}\n");
}

// The folder and the file of lines the games go to, checked before the first game.
CResult OpenGameRecords(const CMatchOptions& options, int nTotal, CGameRecords& outputs)
{
    std::vector<std::string> names;
    for (int nGame = 0; !options.m_strSaveGames.empty() && nGame < nTotal; ++nGame) {
        std::string strStyle[4];
        SeatStyles(options, nGame, strStyle);
        names.push_back(CGameRecords::FileName(nGame + 1, nTotal, strStyle));
    }
    return outputs.Open(options.m_strSaveGames, names, options.m_strGamesJsonl);
}

// The lines of the games played to their end, in their order, and the first file that could not
// be saved.
CResult FinishGameRecords(const std::vector<CGameRecord>& records, CGameRecords& outputs)
{
    std::vector<std::string> lines;
    CResult saved;
    for (const CGameRecord& record : records) {
        if (record.m_bPlayed && outputs.WritesLines())
            lines.push_back(record.m_strLine);
        if (saved && !record.m_Saved)
            saved = record.m_Saved;
    }
    if (outputs.WritesLines())
        if (CResult written = outputs.WriteLines(lines); !written)
            return written;
    return saved;
}

int RunMatch(const CMatchOptions& options)
{
    const int nTotal = options.m_nGames * (options.m_bRotate ? 3 : 1);
    const int nCores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int nJobs = std::min(nTotal, options.m_nJobs > 0 ? options.m_nJobs : nCores);
    CGameRecords outputs;
    if (CResult opened = OpenGameRecords(options, nTotal, outputs); !opened)
        return ReportFailure(opened);
    const std::vector<CGameRecord> records = PlayGames(options, nTotal, nJobs, outputs);
    CMatchResult result = AddUp(options, records);
    PrintForfeits(result, options);
    if (options.m_bJson)
        PrintJson(result);
    else
        PrintText(result);
    if (CResult written = FinishGameRecords(records, outputs); !written)
        return ReportFailure(written);
    return InterruptFlag() ? InterruptExitCode() : EXIT_OK;
}

}  // namespace

int MatchCommand(std::span<const std::string> args)
{
    CMatchOptions options;
    if (CResult result = ParseMatch(args, options); !result)
        return UsageError("match", result.GetError());
    CatchInterrupts();
    return RunMatch(options);
}
