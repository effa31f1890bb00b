// `kelda-cli analyse`: the Expert's judgement of every turn of a saved game, with each player's
// chances before it, what the turn lost against the Expert's best, and the mistakes and blunders.
#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "commands.h"
#include "document/keldadoc.h"
#include "engine/coord.h"
#include "engine/format.h"
#include "engine/turntext.h"
#include "interrupt.h"
#include "json.h"
#include "options.h"
#include "progress.h"
#include "search/gameanalysis.h"
#include "usage.h"

namespace {

// Indexed by player number, which is 1 for red, so the empty entry 0 only holds a place.
const char* const PLAYER_KEYS[] = {"", "red", "green", "blue"};

// The table: a heading, one line per turn, then the summary.
void PrintTextHeading()
{
    std::printf("%-5s %-6s %-9s %-9s %6s %6s %6s %6s %s\n", "turn", "player", "played", "best",
                "red", "green", "blue", "loss", "mark");
}

void PrintTextTurn(const CTurnAnalysis& turn)
{
    const double* pChance = turn.m_Before.m_dChance;
    std::printf(
        "%-5d %-6s %-9s %-9s %6.3f %6.3f %6.3f %6.3f %s\n", turn.m_nTurn,
        g_pszNames[turn.m_Played.GetPlayer()], FormatTurn(turn.m_Position, turn.m_Played).c_str(),
        FormatTurn(turn.m_Position, turn.m_Best).c_str(), pChance[PLAYER_RED],
        pChance[PLAYER_GREEN], pChance[PLAYER_BLUE], turn.m_dLoss, GetMarkName(turn.m_eMark));
}

void PrintTextSummary(const CGameSummary& summary)
{
    std::printf("\n%-6s %5s %9s %8s %8s\n", "player", "turns", "mean loss", "mistakes", "blunders");
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        const CPlayerSummary& player = summary.m_Player[p];
        std::printf("%-6s %5d %9.3f %8d %8d\n", g_pszNames[p], player.m_nTurns, player.m_dMeanLoss,
                    player.m_nMistakes, player.m_nBlunders);
    }
}

// The JSON object, in the same three parts (its fields are described in the manual page).
void PrintJsonHeading() { std::printf("{\"format\": %d, \"turns\": [", JSON_FORMAT); }

// The value model's features of the position by player, without the rates (see
// CChanceFeatures): a list per player on the board, null for one off it.
std::string FeaturesJson(const CChanceFeatures& features)
{
    std::string strText = "{";
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        strText += FormatText("%s\"%s\": ", p == PLAYER_RED ? "" : ", ", PLAYER_KEYS[p]);
        if (!features.m_bOnBoard[p]) {
            strText += "null";
            continue;
        }
        for (std::size_t i = 0; i < features.m_dPosition[p].size(); ++i)
            strText += FormatText("%s%.6f", i == 0 ? "[" : ", ", features.m_dPosition[p][i]);
        strText += "]";
    }
    return strText + "}";
}

// What the fit of the calibration needs of a turn (with the raw rates): each player's pieces and
// the value model's features in the position the turn was played in and in the one after it, and
// the playouts the loss came from (the rates over all of them are those before the turn).
void PrintJsonFitting(const CTurnAnalysis& turn)
{
    const CJudgedRates& rates = turn.m_Rates;
    std::printf(", \"pieces\": %s, \"features\": %s, \"after_features\": %s, \"playouts\": %lld, "
                "\"played_rates\": %s, \"played_visits\": %lld, \"played_is_best\": %s",
                PiecesJson(turn.m_Position).c_str(), FeaturesJson(turn.m_Features).c_str(),
                FeaturesJson(turn.m_AfterFeatures).c_str(), rates.m_nPlayouts,
                ChancesJson(rates.m_Judged).c_str(), rates.m_nJudgedVisits,
                rates.m_bBest ? "true" : "false");
}

// With bFitting (the raw rates) what the fit of the calibration needs follows.
void PrintJsonTurn(const CTurnAnalysis& turn, bool bFirst, bool bFitting)
{
    std::printf("%s{\"turn\": %d, \"player\": \"%s\", \"played\": \"%s\", \"best\": \"%s\", "
                "\"before\": %s, \"after\": %s, \"loss\": %.4f, \"mark\": \"%s\"",
                bFirst ? "" : ", ", turn.m_nTurn, PLAYER_KEYS[turn.m_Played.GetPlayer()],
                FormatTurn(turn.m_Position, turn.m_Played).c_str(),
                FormatTurn(turn.m_Position, turn.m_Best).c_str(),
                ChancesJson(turn.m_Before).c_str(), ChancesJson(turn.m_After).c_str(), turn.m_dLoss,
                GetMarkName(turn.m_eMark));
    if (bFitting)
        PrintJsonFitting(turn);
    std::printf("}");
}

void PrintJsonSummary(const CGameSummary& summary)
{
    std::printf("], \"players\": {");
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        const CPlayerSummary& player = summary.m_Player[p];
        std::printf(
            "%s\"%s\": {\"turns\": %d, \"mean_loss\": %.4f, \"mistakes\": %d, \"blunders\": %d}",
            p == PLAYER_RED ? "" : ", ", PLAYER_KEYS[p], player.m_nTurns, player.m_dMeanLoss,
            player.m_nMistakes, player.m_nBlunders);
    }
    std::printf("}");
}

// An interrupted analysis says so, and of how many turns it was to analyse: a line of the text, or
// two fields that only then end the JSON object.
void PrintInterrupted(int nAnalysed, int nTurns, bool bJson)
{
    if (InterruptFlag() && bJson)
        std::printf(", \"interrupted\": true, \"planned\": %d}\n", nTurns);
    else if (bJson)
        std::printf("}\n");
    else if (InterruptFlag())
        std::printf("interrupted after %d of %d turns\n", nAnalysed, nTurns);
}

// Prints the turns as they are read from the analysis, so that a game of any length needs no
// copy of them.
void PrintAnalysis(const CGameAnalysis& analysis, int nTurns, bool bJson, bool bRaw)
{
    (bJson ? PrintJsonHeading : PrintTextHeading)();
    CGameSummary summary;
    bool bFirst = true;
    analysis.VisitAnalysedTurns([&](const CTurnAnalysis& turn) {
        summary.Add(turn);
        if (bJson)
            PrintJsonTurn(turn, bFirst, bRaw);
        else
            PrintTextTurn(turn);
        bFirst = false;
    });
    summary.Finish();
    (bJson ? PrintJsonSummary : PrintTextSummary)(summary);
    PrintInterrupted(analysis.CountAnalysedTurns(), nTurns, bJson);
}

int Analyse(const CAnalyseOptions& options)
{
    CKeldaDoc doc;
    if (CResult result = doc.OnOpenDocument(options.m_strPath); !result)
        return ReportFailure(result);
    const CGame& game = *doc.GetGame();
    CGameAnalysis analysis(options.m_Budget, options.m_nSeed);
    if (options.m_bRaw)
        analysis.SetCalibration(CChanceModel::None());
    analysis.Follow(game);
    const int nCores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int nJobs = options.m_nJobs > 0 ? options.m_nJobs : nCores;
    const int nTurns = game.GetNumMoves() - analysis.GetFirstTurn();
    // An interruption stops the searches at once; what they had judged is kept.
    const CInterruptCall stop([&analysis] { analysis.Close(); });
    RunWithProgress(
        [&analysis, nJobs] {
            std::vector<std::thread> workers;
            for (int j = 0; j < nJobs; ++j)
                workers.emplace_back([&analysis] {
                    while (analysis.Work(false)) {
                    }
                });
            for (std::thread& worker : workers)
                worker.join();
        },
        [&analysis, nTurns] {
            return FormatText("%d of %d turns analysed", analysis.CountAnalysedTurns(), nTurns);
        });
    PrintAnalysis(analysis, nTurns, options.m_bJson, options.m_bRaw);
    return InterruptFlag() ? InterruptExitCode() : EXIT_OK;
}

}  // namespace

int AnalyseCommand(std::span<const std::string> args)
{
    CAnalyseOptions options;
    if (CResult result = ParseAnalyse(args, options); !result)
        return UsageError("analyse", result.GetError());
    CatchInterrupts();
    return Analyse(options);
}
