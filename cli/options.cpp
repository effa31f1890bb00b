/*
 * Turns the arguments of kelda-cli's commands into option structs. Constant tables pair an
 * option's name with a setter that checks the value and stores it, and one template walks the
 * arguments, looking in the command's own table before the shared one and stopping at the first
 * refusal. The parsers for the single commands hand it their tables and flags, then make the
 * checks that need the finished options, such as a required count or exactly one file. A failed
 * parse may leave the options partly filled, so they count only after success.
 */
#include "options.h"

#include <cstdio>
#include <limits>

#include "engine/coord.h"
#include "engine/format.h"
#include "engine/seats.h"
#include "search/enginelog.h"
#include "search/styles.h"

namespace {

// A computer style is given on the command line by its token in the table of styles.
bool ParseStyle(const std::string& text, std::string& token)
{
    // Refusing an unknown token here lets SeatsOf and CGameSeats use FindStyle's result later
    // without a null check.
    if (!FindStyle(text))
        return false;
    token = text;
    return true;
}

constexpr int MAX_COUNT = std::numeric_limits<int>::max();

// A seed up to nMax: 32 bits where the command mixes the seed with a game's or a position's
// number, 64 where it takes a seed that a match reports.
bool SetSeed(const std::string& value, CPlayOptions& options, std::uint64_t nMax)
{
    // m_nSeed starts at 0, so this flag is what tells a given seed of 0 from no seed.
    options.m_bSeed = true;
    // The zero is written as 64 bits because ParseNumber deduces one type from both limits and the
    // target; a plain 0 would not compile.
    return ParseNumber(value, std::uint64_t{0}, nMax, options.m_nSeed);
}

// A template, since m_pSet's type names the exact options struct: a function taking CPlayOptions&
// does not convert to a pointer to one taking CSelfPlayOptions&.
template <typename T> bool SetWideSeed(const std::string& value, T& options)
{
    return SetSeed(value, options, std::numeric_limits<std::uint64_t>::max());
}

// An option that takes a value, for one kind of options; the setter says whether the value was
// good, and m_pszAccepts, when given, tells in a refusal what the option takes.
template <typename T> struct CValuedOption
{
    const char* m_pszName;
    // A plain function pointer, which the lambdas below convert to because they capture nothing;
    // that also lets the tables be constexpr.
    bool (*m_pSet)(const std::string& value, T& options);
    const char* m_pszAccepts = nullptr;
};

// The options of every command that plays games.
constexpr CValuedOption<CPlayOptions> PLAY_OPTIONS[] = {
    {"--seed",
     [](const std::string& value, CPlayOptions& options) {
         return SetSeed(value, options, std::numeric_limits<std::uint32_t>::max());
     },
     "It takes a number from 0 to 4294967295."},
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
         // A typed 0 is refused; ParseArguments itself stores 0 when a time alone is the budget.
         return ParseNumber(value, 1, CSearchBudget::MAX_PLAYOUTS, options.m_Budget.m_nPlayouts);
     },
     "It takes a number of playouts from 1 to 1000000000."},
    {"--time",
     [](const std::string& value, CPlayOptions& options) {
         return ParseNumber(value, 1, CSearchBudget::MAX_TIME_MS, options.m_Budget.m_nTimeMs);
     },
     "It takes a number of milliseconds from 1 to 86400000 (a day)."},
    {"--threads",
     [](const std::string& value, CPlayOptions& options) {
         return ParseNumber(value, 1, MAX_THREADS, options.m_Budget.m_nThreads);
     },
     "It takes a number of threads from 1 to 1024."},
    {"--engine-time",
     [](const std::string& value, CPlayOptions& options) {
         return ParseNumber(value, 1, CSearchBudget::MAX_TIME_MS, options.m_nEngineTimeMs);
     },
     "It takes a number of milliseconds from 1 to 86400000 (a day)."},
    {"--engine-timeout",
     [](const std::string& value, CPlayOptions& options) {
         return ParseNumber(value, 1, MAX_COUNT, options.m_nEngineTimeoutMs);
     }},
    {"--engine-log",
     [](const std::string& value, CPlayOptions& options) {
         // A pipe, a device or a folder is said at once, and the engines play without a log.
         if (const CResult checked = CEngineLog::Check(value); checked || value.empty())
             options.m_strEngineLog = value;
         else
             std::fprintf(stderr, "kelda-cli: %s The engines play without a log.\n",
                          checked.GetError().c_str());
         // Only an empty path fails the parse. A path that the check turned down has been reported
         // above and leaves m_strEngineLog as it was.
         return !value.empty();
     }},
};

// The --seed here hides the shared one, as a command's own table is searched first: 4294967296 is
// good for selfplay but one too many for the shared option.
constexpr CValuedOption<CSelfPlayOptions> SELFPLAY_OPTIONS[] = {
    {"--seed", SetWideSeed<CSelfPlayOptions>, "It takes a number from 0 to 18446744073709551615."},
    {"--games",
     [](const std::string& value, CSelfPlayOptions& options) {
         // Asking for a count, even --games 1, also asks for the totals after the last game.
         options.m_bSummary = true;
         return ParseNumber(value, 1, MAX_COUNT, options.m_nGames);
     }},
    {"--turns",
     [](const std::string& value, CSelfPlayOptions& options) {
         // Playing without a limit is the default 0, had by leaving the option out; a typed 0 is
         // below the range and refused.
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
         // A third of the int range, so that the total of three rotated seatings still fits an
         // int: 715827882 * 3 = 2147483646.
         return ParseNumber(value, 1, MAX_COUNT / 3, options.m_nGames);
     }},
    {"--jobs",
     [](const std::string& value, CMatchOptions& options) {
         return ParseNumber(value, 1, MAX_THREADS, options.m_nJobs);
     }},
    {"--save-games",
     [](const std::string& value, CMatchOptions& options) {
         options.m_strSaveGames = value;
         return !value.empty();
     }},
    {"--games-jsonl",
     [](const std::string& value, CMatchOptions& options) {
         options.m_strGamesJsonl = value;
         return !value.empty();
     }},
};

constexpr CValuedOption<CMovesOptions> MOVES_OPTIONS[] = {
    {"--seed", SetWideSeed<CMovesOptions>, "It takes a number from 0 to 18446744073709551615."},
    {"--choose", [](const std::string& value,
                    CMovesOptions& options) { return ParseStyle(value, options.m_strChoose); }},
};

// A flag needs no setter of its own: SetFlag writes true through the pointer to member.
constexpr std::pair<const char*, bool CMovesOptions::*> MOVES_FLAGS[] = {
    {"--explain", &CMovesOptions::m_bExplain},
    {"--raw", &CMovesOptions::m_bRaw},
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
    // A second file overwrites the path, but the count is then 2 and CheckOneFile refuses the
    // command.
    options.m_strPath = arg;
    ++options.m_nFiles;
    return !arg.empty();
}

template <typename T> CResult CheckOneFile(CResult result, const T& options)
{
    // A parse that failed keeps its own message; the count is looked at only after a good one,
    // where no file at all gives "got 0".
    if (result && options.m_nFiles != 1)
        return FormatFailure("Expected one FILE argument, got %d.", options.m_nFiles);
    return result;
}

// Only the whole name matches, with no shortened forms, and null means that the table lacks it.
template <typename T>
const CValuedOption<T>* FindOption(std::span<const CValuedOption<T>> options,
                                   const std::string& name)
{
    for (const CValuedOption<T>& option : options)
        if (name == option.m_pszName)
            return &option;
    return nullptr;
}

// Whether arg names the flag, which then sets its member.
template <typename T>
bool SetFlag(std::span<const std::pair<const char*, bool T::*>> flags, const std::string& arg,
             T& options)
{
    for (const auto& [pszName, pMember] : flags)
        if (arg == pszName) {
            options.*pMember = true;
            return true;
        }
    return false;
}

// Parses the options of a playing command: its own valued ones, the shared ones, the flags it has
// (each sets one member), and, when pPositional is given, plain arguments handed to it. A value
// follows its option as the next argument or after '=' ("--seed=7"); after "--" every argument
// is a plain one.
template <typename T>
CResult ParseArguments(std::span<const std::string> args, T& options,
                       std::span<const CValuedOption<T>> own,
                       std::span<const std::pair<const char*, bool T::*>> flags,
                       bool (*pPositional)(const std::string&, T&) = nullptr)
{
    // A seat whose default is a person is played by the Smart computer.
    const CSeats defaults;
    // The defaults go in before any argument is read, so a command that gives only --red still has
    // a known token for the other two seats.
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        const EStyle eDefault = defaults.GetStyle(p);
        options.m_strStyle[p] =
            FindStyle(eDefault == EStyle::You ? EStyle::Smart : eDefault)->m_pszToken;
    }
    // bPlayouts is used only after the loop, so --time and --playouts may come in either order.
    bool bPlayouts = false, bOptions = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // rfind from position 0 can match only at the start, so this asks whether arg begins with
        // two dashes. One dash is not enough: "-5" is a plain argument.
        const bool bOption = bOptions && arg.rfind("--", 0) == 0;
        if (!bOption) {
            if (pPositional && pPositional(arg, options))
                continue;
            return FormatFailure("Unknown argument \"%s\".", arg.c_str());
        }
        if (arg == "--") {
            bOptions = false;
            continue;
        }
        const std::size_t nEquals = arg.find('=');
        // For "--seed=7" nEquals is 6, giving "--seed" and later "7". Without '=' it is npos, and
        // substr then returns the whole argument. Only the first '=' splits, so a value may hold
        // others.
        const std::string name = arg.substr(0, nEquals);
        if (SetFlag(flags, name, options)) {
            if (nEquals != std::string::npos)
                return FormatFailure("%s takes no value.", name.c_str());
            continue;
        }
        const CValuedOption<T>* pOwn = FindOption(own, name);
        const CValuedOption<CPlayOptions>* pShared =
            pOwn ? nullptr
                 : FindOption(std::span<const CValuedOption<CPlayOptions>>(PLAY_OPTIONS), name);
        if (!pOwn && !pShared)
            return FormatFailure("Unknown argument \"%s\".", arg.c_str());
        if (nEquals == std::string::npos && i + 1 == args.size())
            return FormatFailure("%s needs a value.", name.c_str());
        // The check above guarantees a next argument here. It is taken whatever it looks like,
        // even with leading dashes, and ++i keeps the loop from reading it again.
        const std::string value =
            nEquals != std::string::npos ? arg.substr(nEquals + 1) : args[++i];
        bPlayouts = bPlayouts || name == "--playouts";
        options.m_Budget.m_bGiven =
            options.m_Budget.m_bGiven || name == "--playouts" || name == "--time";
        // A shared setter receives the same object through its CPlayOptions base, so T must derive
        // from that.
        if (!(pOwn ? pOwn->m_pSet(value, options) : pShared->m_pSet(value, options))) {
            const char* pszAccepts = pOwn ? pOwn->m_pszAccepts : pShared->m_pszAccepts;
            return FormatFailure("Bad value \"%s\" for %s.%s%s", value.c_str(), name.c_str(),
                                 pszAccepts ? " " : "", pszAccepts ? pszAccepts : "");
        }
    }
    // A time alone is the whole budget; with a playout count too, whichever ends first.
    if (options.m_Budget.m_nTimeMs > 0 && !bPlayouts)
        options.m_Budget.m_nPlayouts = 0;
    return {};
}

}  // namespace

// The seed is a parameter of its own because it need not be m_nSeed: selfplay without --seed
// passes the clock's.
CSeatOptions SeatOptions(const CPlayOptions& options, std::uint64_t nSeed)
{
    CSeatOptions seat;
    seat.m_Budget = options.m_Budget;
    seat.m_nSeed = nSeed;
    seat.m_nEngineTimeMs = options.m_nEngineTimeMs;
    seat.m_nEngineTimeoutMs = options.m_nEngineTimeoutMs;
    seat.m_strEngineLog = options.m_strEngineLog;
    return seat;
}

// Reads the raw arguments without parsing them, so it finds the option even beside others that
// ParseArguments would refuse. "--help=1" does not count.
bool WantsOption(std::span<const std::string> args, const char* pszLong, const char* pszShort)
{
    for (const std::string& arg : args) {
        if (arg == "--")
            return false;
        if (arg == pszLong || (pszShort && arg == pszShort))
            return true;
    }
    return false;
}

CResult ParseSelfPlay(std::span<const std::string> args, CSelfPlayOptions& options)
{
    static constexpr std::pair<const char*, bool CSelfPlayOptions::*> FLAGS[] = {
        {"--quiet", &CSelfPlayOptions::m_bQuiet}};
    // T is spelled out because it cannot be deduced from arrays passed as spans.
    return ParseArguments<CSelfPlayOptions>(args, options, SELFPLAY_OPTIONS, FLAGS);
}

CResult ParseMatch(std::span<const std::string> args, CMatchOptions& options)
{
    static constexpr std::pair<const char*, bool CMatchOptions::*> FLAGS[] = {
        {"--rotate", &CMatchOptions::m_bRotate}, {"--json", &CMatchOptions::m_bJson}};
    CResult result = ParseArguments<CMatchOptions>(args, options, MATCH_OPTIONS, FLAGS);
    // 0 can only mean that --games was left out, since the option accepts nothing below 1.
    if (result && options.m_nGames == 0)
        return CResult::Failure("match needs --games N.");
    return result;
}

CResult ParseMoves(std::span<const std::string> args, CMovesOptions& options)
{
    // CheckOneFile takes the options by reference, so it sees the file count that ParseArguments
    // has just left there.
    return CheckOneFile(
        ParseArguments<CMovesOptions>(args, options, MOVES_OPTIONS, MOVES_FLAGS, TakeFile),
        options);
}

CResult ParseAnalyse(std::span<const std::string> args, CAnalyseOptions& options)
{
    static constexpr std::pair<const char*, bool CAnalyseOptions::*> FLAGS[] = {
        {"--json", &CAnalyseOptions::m_bJson}, {"--raw", &CAnalyseOptions::m_bRaw}};
    // With no --seed in ANALYSE_OPTIONS, the shared 32-bit one applies.
    return CheckOneFile(
        ParseArguments<CAnalyseOptions>(args, options, ANALYSE_OPTIONS, FLAGS, TakeFile), options);
}

CResult ParseFileArgument(std::span<const std::string> args, std::string& path)
{
    // The file may follow "--", as a name that starts with dashes must.
    const bool bEnd = !args.empty() && args[0] == "--";
    // Only a leading "--" is dropped: "-- --a.kld" leaves one file, while "a.kld --" counts as two
    // and is refused.
    const std::span<const std::string> files = args.subspan(bEnd ? 1 : 0);
    if (files.size() != 1)
        return FormatFailure("Expected one FILE argument, got %zu.", files.size());
    if (files[0].empty() || (!bEnd && files[0].rfind("--", 0) == 0))
        return FormatFailure("Unknown argument \"%s\".", files[0].c_str());
    path = files[0];
    return {};
}
