// `kelda-cli moves` and `kelda-cli slides`: the legal turns of a saved position, as the computer
// players see them.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "commands.h"
#include "document/keldadoc.h"
#include "engine/settings.h"
#include "engine/game.h"
#include "options.h"
#include "seats.h"
#include "usage.h"

namespace {

// "D2-D7": the start and landing cells of a turn's slide.
std::string SlideText(const CMove& move)
{
    return move.GetFrom().GetLabel() + "-" + move.GetTo().GetLabel();
}

void PrintTurn(CState& state, const CMove& move)
{
    // The same turn scored once as the Stupid and once as the Smart player would.
    const int nPlayer = move.GetPlayer();
    const int nStyle = g_Settings.GetStyle(nPlayer);
    g_Settings.SetStyle(nPlayer, STYLE_STUPID);
    const double dStupid = state.Evaluate(move);
    g_Settings.SetStyle(nPlayer, STYLE_SMART);
    const double dSmart = state.Evaluate(move);
    g_Settings.SetStyle(nPlayer, nStyle);
    std::printf("%s %s %d %.17g %.17g\n", SlideText(move).c_str(),
                move.GetDrop().GetLabel().c_str(), move.GetCaptures(), dStupid, dSmart);
}

// "choice: Expert D2-D7 E7": the turn a style picks, from the seed of the options.
void PrintChoice(CKeldaDoc& doc, const CMovesOptions& options)
{
    CGame& game = *doc.GetGame();
    const int nPlayer = game.GetCurrentPlayer();
    g_Settings.SetStyle(nPlayer, options.m_nChoose);
    if (options.m_bSeed)
        std::srand(options.m_nSeed);
    CComputerSeats seats(options.m_Budget, options.m_nSeed);
    CMove move;
    double dMs = 0.0;
    seats.PlayTurn(game, move, dMs);
    const char* pszStyle = g_pszNames[options.m_nChoose + 5];
    if (move.GetPlayer() == PLAYER_NONE)
        std::printf("choice: %s none\n", pszStyle);
    else
        std::printf("choice: %s %s %s\n", pszStyle, SlideText(move).c_str(),
                    move.GetDrop().GetLabel().c_str());
}

void PrintSlide(CState&, const CMove& move)
{
    std::printf("%s %d\n", SlideText(move).c_str(), move.GetCaptures());
}

// Loads the saved game, generates the turns of the player to move and prints each of them.
int ListTurns(const std::string& path, bool bDrops, void (*pPrint)(CState&, const CMove&),
              const CMovesOptions* pChoose = nullptr)
{
    CKeldaDoc doc;
    std::string error;
    if (!doc.OnOpenDocument(path, error)) {
        std::fprintf(stderr, "kelda-cli: %s\n", error.c_str());
        return EXIT_FAILED;
    }
    CState state = doc.GetGame()->GetState();
    const int nPlayer = state.GetCurrentPlayer();
    const int nTurns = state.GenerateMoves(nPlayer, bDrops);
    std::printf("player: %s turns: %d\n", g_pszNames[nPlayer], nTurns);
    const std::vector<CMove> turns = state.GetMoves();
    for (const CMove& move : turns)
        pPrint(state, move);
    if (pChoose && pChoose->m_nChoose >= 0)
        PrintChoice(doc, *pChoose);
    return EXIT_OK;
}

}  // namespace

int MovesCommand(std::span<const std::string> args)
{
    CMovesOptions options;
    if (std::string error = ParseMoves(args, options); !error.empty())
        return UsageError("moves", error);
    return ListTurns(options.m_strPath, true, PrintTurn, &options);
}

int SlidesCommand(std::span<const std::string> args)
{
    std::string path;
    if (std::string error = ParseFileArgument(args, path); !error.empty())
        return UsageError("slides", error);
    return ListTurns(path, false, PrintSlide);
}
