// kelda-cli: plays and analyses Kelda games with the computer players, for people who study them.
#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "commands.h"
#include "kelda/version.h"
#include "options.h"
#include "search/processtree.h"
#include "usage.h"

namespace {

struct CCommand
{
    const char* m_pszName;
    int (*m_pRun)(std::span<const std::string> args);
};
constexpr CCommand COMMANDS[] = {{"selfplay", SelfPlayCommand}, {"match", MatchCommand},
                                 {"moves", MovesCommand},       {"slides", SlidesCommand},
                                 {"analyse", AnalyseCommand},   {"engine", EngineCommand}};

// Output that did not reach its file (a full disk, say) fails the run, which said nothing else
// of it; a run that failed already keeps its own exit code.
int CheckOutput(int nCode)
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return nCode;
    const int nFailed = ReportOutputFailure(errno);
    return nCode == EXIT_OK ? nFailed : nCode;
}

int PrintVersion()
{
    std::puts("kelda-cli " KELDA_VERSION);
    return EXIT_OK;
}

int Run(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return UsageError("", "No command given.");
    const std::string& command = args[0];
    const std::span<const std::string> rest(args.begin() + 1, args.end());
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(GetUsage(rest.empty() ? "" : rest[0]).c_str(), stdout);
        return EXIT_OK;
    }
    if (command == "--version")
        return PrintVersion();
    for (const CCommand& entry : COMMANDS) {
        if (command != entry.m_pszName)
            continue;
        if (WantsOption(rest, "--help", "-h")) {
            std::fputs(GetUsage(command).c_str(), stdout);
            return EXIT_OK;
        }
        if (WantsOption(rest, "--version"))
            return PrintVersion();
        return entry.m_pRun(rest);
    }
    return UsageError("", "Unknown command \"" + command + "\".");
}

// True while this process has a child, living or ended and not reaped. As the subreaper of its
// descendants it has none of them without a child, and so nothing to look for in /proc (a walk of
// every process there, which costs a run of quick games more than the games).
bool HasChildren()
{
    siginfo_t info{};
    return waitid(P_ALL, 0, &info, WEXITED | WSTOPPED | WCONTINUED | WNOHANG | WNOWAIT | __WALL) ==
           0;
}

}  // namespace

// Orphans of the outside engines come back to this process, and whatever of them is left at the end
// is killed: nothing that kelda-cli started outlives it.
int main(int argc, char** argv)
{
    AdoptOrphans();
    const int nCode = CheckOutput(Run(argc, argv));
    if (HasChildren())
        KillOrphans();
    return nCode;
}
