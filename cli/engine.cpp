// `kelda-cli engine`: the engine protocol on the standard streams, one request a line. A thread of
// its own reads the input, so that a "stop" is heard while the Expert thinks.
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "commands.h"
#include "enginesession.h"
#include "options.h"
#include "usage.h"

namespace {

// Writes an answer or an info line at once, for the program at the other end waits for it; false,
// with errno set, when it could not be written.
bool Send(const std::string& text)
{
    return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
}

// The lines of the input, read on a thread of its own. A stop request raises the stop flag the
// moment it is read and waits in line like any other, so that the flag is lowered again only when
// every request before it has been answered: it stops the search of the request before it, never
// one after it.
//
// The reader may still wait for input when the session ends, and the process's end takes it; what
// it fills is shared with it, so that it never touches a line store that is gone.
class CInputLines
{
public:
    CInputLines() : m_pShared(std::make_shared<CShared>())
    {
        std::thread([pShared = m_pShared] { Read(*pShared); }).detach();
    }

    const std::atomic<bool>* GetStop() const { return &m_pShared->m_bStop; }

    // The next line (cut short past the session's limit, see Read); none at the end of the input.
    std::optional<std::string> Next()
    {
        CShared& shared = *m_pShared;
        std::unique_lock lock(shared.m_mutex);
        shared.m_ready.wait(lock, [&shared] { return !shared.m_lines.empty() || shared.m_bEnd; });
        if (shared.m_lines.empty())
            return std::nullopt;
        std::string line = std::move(shared.m_lines.front());
        shared.m_lines.pop_front();
        if (CEngineSession::IsStop(line))
            shared.m_bStop = false;
        return line;
    }

private:
    struct CShared
    {
        std::mutex m_mutex;
        std::condition_variable m_ready;
        std::deque<std::string> m_lines;
        bool m_bEnd = false;
        std::atomic<bool> m_bStop = false;
    };

    // A line is kept up to two bytes past the limit: a carriage return that ends it, and one more,
    // enough to know that it is too long. The last line needs no line feed.
    static void Read(CShared& shared)
    {
        std::string line;
        for (int c; (c = std::getchar()) != EOF;) {
            if (c != '\n') {
                if (line.size() <= CEngineSession::MAX_LINE + 1)
                    line += static_cast<char>(c);
                continue;
            }
            Push(shared, std::move(line));
            line.clear();
        }
        if (!line.empty())
            Push(shared, std::move(line));
        std::lock_guard lock(shared.m_mutex);
        shared.m_bEnd = true;
        shared.m_ready.notify_one();
    }

    static void Push(CShared& shared, std::string line)
    {
        std::lock_guard lock(shared.m_mutex);
        if (CEngineSession::IsStop(line))
            shared.m_bStop = true;
        shared.m_lines.push_back(std::move(line));
        shared.m_ready.notify_one();
    }

    std::shared_ptr<CShared> m_pShared;
};

}  // namespace

int EngineCommand(std::span<const std::string> args)
{
    if (!args.empty())
        return UsageError("engine", "Unknown argument \"" + args[0] + "\".");
    // The input first, so that the session, and a search it may still run, ends before the stop
    // flag it watches.
    CInputLines input;
    CEngineSession session;
    session.SetStop(input.GetStop());
    // Info lines come from the session's own thread while it thinks; one that cannot be written
    // is passed over, as the answer that follows will not be.
    session.SetInfoSink([](const std::string& line) { Send(line + "\n"); });
    while (!session.HasQuit()) {
        const std::optional<std::string> line = input.Next();
        if (!line)
            break;
        // An answer that is lost leaves the session without its other end: it ends there.
        if (!Send(session.Answer(*line)))
            return ReportOutputFailure(errno);
    }
    return EXIT_OK;
}
