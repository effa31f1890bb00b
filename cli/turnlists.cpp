// `kelda-cli moves` and `kelda-cli slides`: the legal turns of a saved position, as the computer
// players see them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "commands.h"
#include "document/keldadoc.h"
#include "engine/format.h"
#include "engine/game.h"
#include "explain.h"
#include "options.h"
#include "progress.h"
#include "search/expertseat.h"
#include "search/styles.h"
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
    const double dStupid = state.Evaluate(move, EStyle::Stupid);
    const double dSmart = state.Evaluate(move, EStyle::Smart);
    std::printf("%s %s %d %.17g %.17g\n", SlideText(move).c_str(),
                move.GetDrop().GetLabel().c_str(), move.GetCaptures(), dStupid, dSmart);
}

// A search shorter than this shows no progress line.
constexpr int PROGRESS_DELAY_MS = 500;

// "1200 of 5000 playouts, 1.5 of 10.0 s": how far the Expert's search has come.
std::function<std::string()> SearchProgress(const CExpertSearch& search)
{
    const auto start = std::chrono::steady_clock::now();
    return [&search, start] {
        const CSearchBudget& budget = search.GetBudget();
        int nBegun = search.GetPlayoutsBegun();
        std::string text;
        if (budget.m_nPlayouts > 0) {
            nBegun = std::min(nBegun, budget.m_nPlayouts);
            text = FormatText("%d of %d playouts", nBegun, budget.m_nPlayouts);
        } else {
            text = FormatText("%d playouts", nBegun);
        }
        if (budget.m_nTimeMs > 0) {
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            text +=
                FormatText(", %.1f of %.1f s", std::min(elapsed.count(), budget.m_nTimeMs / 1000.0),
                           budget.m_nTimeMs / 1000.0);
        }
        return text;
    };
}

// "choice: Expert D2-D7 E7": the turn a style picks, from the seed of the options.
CResult PrintChoice(const CKeldaDoc& doc, const CMovesOptions& options)
{
    CGame& game = *doc.GetGame();
    if (options.m_bSeed)
        game.GetRandom().Seed(static_cast<unsigned>(options.m_nSeed));
    const std::unique_ptr<CSeat> pSeat =
        MakeSeat(options.m_strChoose, SeatOptions(options, options.m_nSeed));
    CMove move;
    // A finished game leaves nothing to choose: the choice is none.
    const bool bOver = game.GetState().GetWinner() != PLAYER_NONE;
    const auto* pExpert = dynamic_cast<const CExpertSeat*>(pSeat.get());
    if (!bOver) {
        CResult result;
        auto choose = [&] {
            result =
                pSeat->Choose(game.GetState(), game.GetHistory(), game.GetRandom(), move, nullptr);
        };
        // An Expert that thinks for long shows how far it has come.
        if (pExpert)
            RunWithProgress(choose, SearchProgress(pExpert->GetSearch()), PROGRESS_DELAY_MS);
        else
            choose();
        if (!result)
            return result;
    }
    const char* pszStyle = FindStyle(options.m_strChoose)->m_pszName;
    if (move.GetPlayer() == PLAYER_NONE)
        std::printf("choice: %s none\n", pszStyle);
    else
        std::printf("choice: %s %s %s\n", pszStyle, SlideText(move).c_str(),
                    move.GetDrop().GetLabel().c_str());
    if (pExpert && options.m_bExplain && !bOver)
        PrintExplanation(pExpert->GetSearch(), game.GetState(), options.m_bRaw);
    return {};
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
    if (CResult result = doc.OnOpenDocument(path); !result)
        return ReportFailure(result);
    CState state = doc.GetGame()->GetState();
    if (const int nWinner = state.GetWinner(); nWinner != PLAYER_NONE) {
        // A finished game has no player to move and no turns.
        std::printf("player: none turns: 0\nwinner: %s\n", g_pszNames[nWinner]);
    } else {
        const int nPlayer = state.GetCurrentPlayer();
        const int nTurns = state.GenerateMoves(nPlayer, bDrops);
        std::printf("player: %s turns: %d\n", g_pszNames[nPlayer], nTurns);
        const std::vector<CMove> turns = state.GetMoves();
        for (const CMove& move : turns)
            pPrint(state, move);
    }
    if (pChoose && !pChoose->m_strChoose.empty())
        if (CResult result = PrintChoice(doc, *pChoose); !result)
            return ReportFailure(result);
    return EXIT_OK;
}

}  // namespace

int MovesCommand(std::span<const std::string> args)
{
    CMovesOptions options;
    if (CResult result = ParseMoves(args, options); !result)
        return UsageError("moves", result.GetError());
    return ListTurns(options.m_strPath, true, PrintTurn, &options);
}

int SlidesCommand(std::span<const std::string> args)
{
    std::string path;
    if (CResult result = ParseFileArgument(args, path); !result)
        return UsageError("slides", result.GetError());
    return ListTurns(path, false, PrintSlide);
}
