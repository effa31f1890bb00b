#include "options.h"

#include <limits>

#include "engine/coord.h"
#include "engine/format.h"
#include "engine/seats.h"
#include "search/styles.h"

namespace {

// A computer style is given on the command line by its token in the table of styles.
bool ParseStyle(const std::string& text, std::string& token)
{
    if (!FindStyle(text))
        return false;
    token = text;
    return true;
}

constexpr int MAX_COUNT = std::numeric_limits<int>::max();

// An option that takes a value, for one kind of options; the setter says whether the value was good.
template <typename T> struct CValuedOption
{
    const char* m_pszName;
    bool (*m_pSet)(const std::string& value, T& options);
};

// The options of every command that plays games.
constexpr CValuedOption<CPlayOptions> PLAY_OPTIONS[] = {
    {"--seed",
     [](const std::string& value, CPlayOptions& options) {
         options.m_bSeed = true;
         return ParseNumber(value, 0u, std::numeric_limits<unsigned>::max(), options.m_nSeed);
     }},
    {"--red",
     [](const std::string& value, CPlayOptions& options) {
         return ParseStyle(value, options.m_strStyle[PLAYER_RED]);
     }},
    {"--green",
     [](const std::string& value, CPlayOptions& options) {
         return ParseStyle(value, options.m_strStyle[PLAYER_GREEN]);
     }},
    {"--blue",
     [](const std::string& value, CPlayOptions& options) {
         return ParseStyle(value, options.m_strStyle[PLAYER_BLUE]);
     }},
    {"--playouts",
     [](const std::string& value, CPlayOptions& options) {
         return ParseNumber(value, 1, MAX_COUNT, options.m_Budget.m_nPlayouts);
     }},
    {"--time",
     [](const std::string& value, CPlayOptions& options) {
         return ParseNumber(value, 1, MAX_COUNT, options.m_Budget.m_nTimeMs);
     }},
    {"--threads",
     [](const std::string& value, CPlayOptions& options) {
         return ParseNumber(value, 1, MAX_THREADS, options.m_Budget.m_nThreads);
     }},
    {"--engine-timeout",
     [](const std::string& value, CPlayOptions& options) {
         return ParseNumber(value, 1, MAX_COUNT, options.m_nEngineTimeoutMs);
     }},
    {"--engine-log",
     [](const std::string& value, CPlayOptions& options) {
         options.m_strEngineLog = value;
         return !value.empty();
     }},
};

constexpr CValuedOption<CSelfPlayOptions> SELFPLAY_OPTIONS[] = {
    {"--games",
     [](const std::string& value, CSelfPlayOptions& options) {
         options.m_bSummary = true;
         return ParseNumber(value, 1, MAX_COUNT, options.m_nGames);
     }},
    {"--turns",
     [](const std::string& value, CSelfPlayOptions& options) {
         return ParseNumber(value, 1, MAX_COUNT, options.m_nTurns);
     }},
    {"--save",
     [](const std::string& value, CSelfPlayOptions& options) {
         options.m_strSave = value;
         return !value.empty();
     }},
};

constexpr CValuedOption<CMatchOptions> MATCH_OPTIONS[] = {
    {"--games",
     [](const std::string& value, CMatchOptions& options) {
         return ParseNumber(value, 1, MAX_COUNT / 3, options.m_nGames);
     }},
    {"--jobs",
     [](const std::string& value, CMatchOptions& options) {
         return ParseNumber(value, 1, MAX_THREADS, options.m_nJobs);
     }},
};

constexpr CValuedOption<CMovesOptions> MOVES_OPTIONS[] = {
    {"--choose", [](const std::string& value,
                    CMovesOptions& options) { return ParseStyle(value, options.m_strChoose); }},
};

constexpr std::pair<const char*, bool CMovesOptions::*> MOVES_FLAGS[] = {
    {"--explain", &CMovesOptions::m_bExplain},
};

constexpr CValuedOption<CAnalyseOptions> ANALYSE_OPTIONS[] = {
    {"--jobs",
     [](const std::string& value, CAnalyseOptions& options) {
         return ParseNumber(value, 1, MAX_THREADS, options.m_nJobs);
     }},
};

// The one FILE argument of a command, counted so that more than one is refused.
template <typename T> bool TakeFile(const std::string& arg, T& options)
{
    options.m_strPath = arg;
    ++options.m_nFiles;
    return !arg.empty();
}

template <typename T> CResult CheckOneFile(CResult result, const T& options)
{
    if (result && options.m_nFiles != 1)
        return FormatFailure("Expected one FILE argument, got %d.", options.m_nFiles);
    return result;
}

template <typename T>
const CValuedOption<T>* FindOption(std::span<const CValuedOption<T>> options,
                                   const std::string& name)
{
    for (const CValuedOption<T>& option : options)
        if (name == option.m_pszName)
            return &option;
    return nullptr;
}

// Parses the options of a playing command: its own valued ones, the shared ones, the flags it has
// (each sets one member), and, when pPositional is given, plain arguments handed to it.
template <typename T>
CResult ParseArguments(std::span<const std::string> args, T& options,
                       std::span<const CValuedOption<T>> own,
                       std::span<const std::pair<const char*, bool T::*>> flags,
                       bool (*pPositional)(const std::string&, T&) = nullptr)
{
    // A seat whose default is a person is played by the Smart computer.
    const CSeats defaults;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        const EStyle eDefault = defaults.GetStyle(p);
        options.m_strStyle[p] =
            FindStyle(eDefault == EStyle::You ? EStyle::Smart : eDefault)->m_pszToken;
    }
    bool bPlayouts = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool bFlag = false;
        for (const auto& [pszName, pMember] : flags)
            if (arg == pszName) {
                options.*pMember = true;
                bFlag = true;
            }
        if (bFlag)
            continue;
        const CValuedOption<T>* pOwn = FindOption(own, arg);
        const CValuedOption<CPlayOptions>* pShared =
            pOwn ? nullptr
                 : FindOption(std::span<const CValuedOption<CPlayOptions>>(PLAY_OPTIONS), arg);
        if (!pOwn && !pShared) {
            if (pPositional && arg.rfind("--", 0) != 0 && pPositional(arg, options))
                continue;
            return FormatFailure("Unknown argument \"%s\".", arg.c_str());
        }
        if (i + 1 == args.size())
            return FormatFailure("%s needs a value.", arg.c_str());
        const std::string& value = args[++i];
        bPlayouts = bPlayouts || arg == "--playouts";
        options.m_Budget.m_bGiven =
            options.m_Budget.m_bGiven || arg == "--playouts" || arg == "--time";
        if (!(pOwn ? pOwn->m_pSet(value, options) : pShared->m_pSet(value, options)))
            return FormatFailure("Bad value \"%s\" for %s.", value.c_str(), arg.c_str());
    }
    // A time alone is the whole budget; with a playout count too, whichever ends first.
    if (options.m_Budget.m_nTimeMs > 0 && !bPlayouts)
        options.m_Budget.m_nPlayouts = 0;
    return {};
}

}  // namespace

CSeatOptions SeatOptions(const CPlayOptions& options, std::uint64_t nSeed)
{
    CSeatOptions seat;
    seat.m_Budget = options.m_Budget;
    seat.m_nSeed = nSeed;
    seat.m_nEngineTimeoutMs = options.m_nEngineTimeoutMs;
    seat.m_strEngineLog = options.m_strEngineLog;
    return seat;
}

bool WantsHelp(std::span<const std::string> args)
{
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h")
            return true;
    return false;
}

CResult ParseSelfPlay(std::span<const std::string> args, CSelfPlayOptions& options)
{
    static constexpr std::pair<const char*, bool CSelfPlayOptions::*> FLAGS[] = {
        {"--quiet", &CSelfPlayOptions::m_bQuiet}};
    return ParseArguments<CSelfPlayOptions>(args, options, SELFPLAY_OPTIONS, FLAGS);
}

CResult ParseMatch(std::span<const std::string> args, CMatchOptions& options)
{
    static constexpr std::pair<const char*, bool CMatchOptions::*> FLAGS[] = {
        {"--rotate", &CMatchOptions::m_bRotate}, {"--json", &CMatchOptions::m_bJson}};
    CResult result = ParseArguments<CMatchOptions>(args, options, MATCH_OPTIONS, FLAGS);
    if (result && options.m_nGames == 0)
        return CResult::Failure("match needs --games N.");
    return result;
}

CResult ParseMoves(std::span<const std::string> args, CMovesOptions& options)
{
    return CheckOneFile(
        ParseArguments<CMovesOptions>(args, options, MOVES_OPTIONS, MOVES_FLAGS, TakeFile),
        options);
}

CResult ParseAnalyse(std::span<const std::string> args, CAnalyseOptions& options)
{
    static constexpr std::pair<const char*, bool CAnalyseOptions::*> FLAGS[] = {
        {"--json", &CAnalyseOptions::m_bJson}};
    return CheckOneFile(
        ParseArguments<CAnalyseOptions>(args, options, ANALYSE_OPTIONS, FLAGS, TakeFile), options);
}

CResult ParseFileArgument(std::span<const std::string> args, std::string& path)
{
    if (args.size() != 1)
        return FormatFailure("Expected one FILE argument, got %zu.", args.size());
    if (args[0].empty() || args[0].rfind("--", 0) == 0)
        return FormatFailure("Unknown argument \"%s\".", args[0].c_str());
    path = args[0];
    return {};
}
