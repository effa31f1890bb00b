// `kelda-cli engine`: the engine protocol on the standard streams, one request a line.
#include <cstdio>

#include "commands.h"
#include "enginesession.h"
#include "options.h"
#include "usage.h"

namespace {

// Writes an answer at once, for the program at the other end waits for it; false, with errno
// set, when it could not be written.
bool Send(const std::string& answer)
{
    return std::fputs(answer.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
}

}  // namespace

int EngineCommand(std::span<const std::string> args)
{
    if (!args.empty())
        return UsageError("engine", "Unknown argument \"" + args[0] + "\".");
    CEngineSession session;
    // A line is kept up to two bytes past the limit: a carriage return that ends it, and one more,
    // enough to know that it is too long.
    std::string line;
    for (int c; !session.HasQuit() && (c = std::getchar()) != EOF;) {
        if (c != '\n') {
            if (line.size() <= CEngineSession::MAX_LINE + 1)
                line += static_cast<char>(c);
            continue;
        }
        // An answer that is lost leaves the session without its other end: it ends there.
        if (!Send(session.Answer(line)))
            return ReportOutputFailure(errno);
        line.clear();
    }
    if (!line.empty() && !session.HasQuit() && !Send(session.Answer(line)))
        return ReportOutputFailure(errno);
    return EXIT_OK;
}
