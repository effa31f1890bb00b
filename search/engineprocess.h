#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

class CEngineLog;
struct CProcessId;

// An engine's text in quotes for a message, cut short when it is long.
std::string QuoteEngineText(const std::string& text);

// An outside program that answers requests, one line each, on its standard streams. It is started
// without a shell in a process group of its own and dies with this process (SpawnEngine), its
// standard error goes to a log through a pipe that every wait drains (so that an engine that
// writes much there is never held up), and every wait for an answer has a deadline. The process
// is ended, with its group and its children, when the object goes or Kill is called.
class CEngineProcess
{
public:
    // How a request can fail.
    enum EFailure {
        FAILED_NONE,
        FAILED_START,    // the program could not be started
        FAILED_EXIT,     // it ended, or closed its standard streams
        FAILED_TIMEOUT,  // no whole answer in time
        FAILED_GARBAGE,  // an answer that is not one
        FAILED_STOPPED,  // the caller asked to stop waiting
    };

    CEngineProcess() = default;
    ~CEngineProcess();
    CEngineProcess(const CEngineProcess&) = delete;
    CEngineProcess& operator=(const CEngineProcess&) = delete;

    // Starts the program named by the first word with the others as its arguments, searched on the
    // PATH when it has no slash; its standard error goes to the log (thrown away when the log has
    // no file open), which must outlive the process.
    EFailure Start(const std::vector<std::string>& words, CEngineLog& log, std::string& error);
    bool IsRunning() const { return m_pid > 0; }

    // Sends a request and reads its answer: the lines up to the empty one that ends it, without
    // their ends of line. Waits at most nTimeoutMs and checks pStop (when given) every few
    // milliseconds. A failure leaves the process running; the caller decides.
    EFailure Ask(const std::string& request, std::vector<std::string>& answer, int nTimeoutMs,
                 std::string& error, const std::atomic<bool>* pStop = nullptr);
    // Ask in two halves: Send writes a request, Read waits for its answer (again after a wait
    // that ended early, so long as no other request was sent meanwhile).
    EFailure Send(const std::string& request, int nTimeoutMs, std::string& error);
    EFailure Read(const std::string& request, std::vector<std::string>& answer, int nTimeoutMs,
                  std::string& error, const std::atomic<bool>* pStop = nullptr);

    // Where the info lines go that the program writes before an answer ("info ..." alone on a
    // line, see doc/protocol.md); they also go to the log. Called on the thread that waits.
    void SetInfoHandler(std::function<void(const std::string& line)> handler)
    {
        m_InfoHandler = std::move(handler);
    }

    // Asks the program to quit and gives it a moment, then ends what is left of it: its group and
    // the children it had when asked.
    void Quit();
    // Ends the program, its group and its children at once (SIGTERM, then SIGKILL after a short
    // grace) and forgets the process.
    void Kill();

private:
    // Ends the process, its group and the descendants given, and closes the pipes.
    void End(const std::vector<CProcessId>& descendants);
    EFailure Write(const std::string& text, long long nDeadlineMs, std::string& error,
                   const std::atomic<bool>* pStop);
    EFailure ReadAnswer(std::vector<std::string>& answer, long long nDeadlineMs, std::string& error,
                        const std::atomic<bool>* pStop);
    // Waits until the descriptor is ready for the events or the deadline passes, passing on to the
    // log what the engine writes to its standard error meanwhile.
    EFailure WaitFor(int fd, short nEvents, long long nDeadlineMs, std::string& error,
                     const std::atomic<bool>* pStop);
    // Passes what the standard error's pipe holds to the log, reading at most nMaxReads times;
    // closes the pipe at its end.
    void DrainErrors(int nMaxReads);
    // What became of the process after its streams closed, for the message.
    std::string DescribeExit();
    // The message of a failed request.
    std::string Describe(EFailure failure, const std::string& request, int nTimeoutMs,
                         const std::string& reason) const;
    // Passes an info line on.
    void Inform(const std::string& line);

    pid_t m_pid = -1;
    int m_nToEngine = -1;
    int m_nFromEngine = -1;
    // The read end of the engine's standard error, when it goes to a log.
    int m_nErrors = -1;
    CEngineLog* m_pLog = nullptr;
    // Bytes read past the last answer.
    std::string m_pending;
    std::function<void(const std::string&)> m_InfoHandler;
};
