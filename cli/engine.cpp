// `kelda-cli engine`: the engine protocol on the standard streams, one request a line.
#include <cstdio>

#include "commands.h"
#include "enginesession.h"
#include "options.h"
#include "usage.h"

namespace {

void Send(const std::string& answer)
{
    std::fputs(answer.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

int EngineCommand(std::span<const std::string> args)
{
    if (!args.empty())
        return UsageError("engine", "Unknown argument \"" + args[0] + "\".");
    CEngineSession session;
    // A line is kept up to one byte past the limit, enough to know that it is too long.
    std::string line;
    for (int c; !session.HasQuit() && (c = std::getchar()) != EOF;) {
        if (c != '\n') {
            if (line.size() <= CEngineSession::MAX_LINE)
                line += static_cast<char>(c);
            continue;
        }
        Send(session.Answer(line));
        line.clear();
    }
    if (!line.empty() && !session.HasQuit())
        Send(session.Answer(line));
    return EXIT_OK;
}
