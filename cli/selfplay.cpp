// `kelda-cli selfplay`: whole games between computer players, turn by turn.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <string_view>
#include <unistd.h>

#include "commands.h"
#include "document/keldadoc.h"
#include "engine/format.h"
#include "engine/game.h"
#include "interrupt.h"
#include "json.h"
#include "options.h"
#include "progress.h"
#include "search/styles.h"
#include "seats.h"
#include "usage.h"

namespace {

// Games that end within this time show no progress line.
constexpr int PROGRESS_DELAY_MS = 500;

// Appends text to a line, padded with spaces on the left (nWidth > 0) or the right (< 0).
char* Append(char* p, std::string_view text, int nWidth = 0)
{
    const int nPad = std::max(0, std::abs(nWidth) - static_cast<int>(text.size()));
    if (nWidth > 0)
        p = std::fill_n(p, nPad, ' ');
    p = std::copy(text.begin(), text.end(), p);
    return nWidth < 0 ? std::fill_n(p, nPad, ' ') : p;
}

char* Append(char* p, int n, int nWidth = 0)
{
    char szNumber[16];
    const char* pEnd = std::to_chars(szNumber, std::end(szNumber), n).ptr;
    return Append(p, std::string_view(szNumber, pEnd), nWidth);
}

// "  12 Green C5-C2 1 A1": number, mover, slide, captures, then the drop cell or *Win*; as
// "%4d %-5s %s-%s %d %s", but put together by hand, as printf costs a run of quick games more
// than playing its turns.
void PrintTurn(const CGame& game, int nPlayer, const CMove& move)
{
    if (move.GetPlayer() == PLAYER_NONE) {
        std::printf("    %s has no legal turn and is eliminated\n", g_pszNames[nPlayer]);
        return;
    }
    char szLine[64];
    char* p = Append(szLine, game.GetNumMoves(), 4);
    p = Append(Append(p, " "), g_pszNames[move.GetPlayer()], -5);
    p = Append(Append(Append(Append(p, " "), move.GetFrom().GetLabel()), "-"),
               move.GetTo().GetLabel());
    p = Append(Append(Append(p, " "), move.GetCaptures()), " ");
    p = Append(Append(p, move.IsWinner() ? "*Win*" : move.GetDrop().GetLabel()), "\n");
    std::fwrite(szLine, 1, static_cast<std::size_t>(p - szLine), stdout);
}

// Plays computer turns until there is a winner (or the turn limit is reached); returns the winner.
// A seat that fails (an outside engine) forfeits: the game ends there without a winner, and
// bForfeit is set. An interruption abandons the game: nothing more of it is printed.
int PlayGame(CGame& game, CGameSeats& seats, const CSelfPlayOptions& options, bool& bForfeit)
{
    const std::atomic<bool>& bStop = InterruptFlag();
    auto underLimit = [&]() {
        return options.m_nTurns == 0 || game.GetNumMoves() < options.m_nTurns;
    };
    int nWinner = game.GetState().GetWinner();
    bForfeit = false;
    while (nWinner == PLAYER_NONE && underLimit() && !bForfeit && !bStop) {
        const int nPlayer = game.GetCurrentPlayer();
        CMove move;
        if (CResult result = seats.PlayTurn(game, move, nWinner, nullptr, &bStop); bStop) {
            break;
        } else if (!result) {
            std::printf("    %s forfeits: %s\n", g_pszNames[nPlayer],
                        OneLine(result.GetError()).c_str());
            bForfeit = true;
        } else if (!options.m_bQuiet) {
            PrintTurn(game, nPlayer, move);
        }
    }
    if (bStop)
        return PLAYER_NONE;
    std::printf("winner: %s turns: %d\n", nWinner == PLAYER_NONE ? "none" : g_pszNames[nWinner],
                game.GetNumMoves());
    return nWinner;
}

int RunSelfPlay(const CSelfPlayOptions& options)
{
    // The document's game seeds its generator with the clock; a given seed replaces that. The
    // games are played one after another on that game, each going on with the draws of the one
    // before, and a saved game holds the seats' styles. As in a match game, the generator takes
    // the seed's low 32 bits and the seats the whole seed, so a match's game seed plays that game.
    CKeldaDoc doc;
    CGame& game = *doc.GetGame();
    if (options.m_bSeed)
        game.GetRandom().Seed(static_cast<unsigned>(options.m_nSeed));
    doc.SetSeats(SeatsOf(options.m_strStyle));
    const std::uint64_t nSeed =
        options.m_bSeed ? options.m_nSeed : static_cast<unsigned>(std::time(nullptr));
    CGameSeats seats(options.m_strStyle, SeatOptions(options, nSeed));

    int nWins[4] = {0, 0, 0, 0};
    int nForfeits = 0;
    long long nTurns = 0;
    // The games played to their end; an interruption abandons the one going on.
    std::atomic<int> nGames = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto play = [&] {
        for (int i = 0; i < options.m_nGames && !InterruptFlag(); ++i) {
            if (i > 0)
                game.NewGame();
            bool bForfeit = false;
            const int nWinner = PlayGame(game, seats, options, bForfeit);
            if (InterruptFlag())
                break;
            ++nWins[nWinner];
            nForfeits += bForfeit ? 1 : 0;
            nTurns += game.GetNumMoves();
            ++nGames;
        }
    };
    // A progress line on a terminal, for games that take long, when their lines go elsewhere.
    if (options.m_nGames > 1 && !isatty(STDOUT_FILENO))
        RunWithProgress(
            play, [&] { return FormatText("%d of %d games", nGames.load(), options.m_nGames); },
            PROGRESS_DELAY_MS);
    else
        play();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    if (options.m_bSummary) {
        std::printf("wins: Red %d Green %d Blue %d\n", nWins[PLAYER_RED], nWins[PLAYER_GREEN],
                    nWins[PLAYER_BLUE]);
        if (nForfeits > 0)
            std::printf("forfeits: %d\n", nForfeits);
        const double dSeconds = elapsed.count();
        std::printf("games: %d turns: %lld seconds: %.3f games/s: %.1f\n", nGames.load(), nTurns,
                    dSeconds, dSeconds > 0 ? nGames / dSeconds : 0.0);
    }
    if (InterruptFlag())
        std::printf("interrupted after %d of %d games\n", nGames.load(), options.m_nGames);
    if (!options.m_strSave.empty()) {
        if (CResult result = doc.OnSaveDocument(options.m_strSave); !result)
            return ReportFailure(result);
        if (!doc.GetSaveWarning().empty())
            std::fprintf(stderr, "kelda-cli: %s\n", doc.GetSaveWarning().c_str());
    }
    return InterruptFlag() ? InterruptExitCode() : EXIT_OK;
}

}  // namespace

int SelfPlayCommand(std::span<const std::string> args)
{
    CSelfPlayOptions options;
    if (CResult result = ParseSelfPlay(args, options); !result)
        return UsageError("selfplay", result.GetError());
    CatchInterrupts();
    return RunSelfPlay(options);
}
