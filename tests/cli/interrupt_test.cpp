// kelda-cli stopped by SIGINT or SIGTERM while it plays or analyses, and the processes of its
// outside engines, which must not outlive it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <regex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/cli/clirun.h"

namespace {

// The engine that leaves a child outside its group (and, with "double", an orphan grandchild),
// noting the processes in the file given; each turn takes delay seconds.
std::string ForkingEngine(const std::string& list, const std::string& delay = "0",
                          const std::string& mode = "")
{
    return std::string("engine:python3 '") + KELDA_TEST_DATA + "/engines/forkingengine.py' '" +
           list + "' " + delay + " " + mode;
}

// The processes the engines noted: all, or those of one kind ("engine", or "left" for what an engine
// left outside its group).
std::vector<pid_t> ReadPids(const std::string& path, const std::string& only = "")
{
    std::vector<pid_t> pids;
    std::ifstream file(path);
    int pid = 0;
    for (std::string kind; file >> pid >> kind;)
        if (only.empty() || kind == only)
            pids.push_back(pid);
    return pids;
}

// A process that still runs (a zombie does not).
bool IsAlive(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    const std::size_t i = line.rfind(')');
    return i != std::string::npos && i + 2 < line.size() && line[i + 2] != 'Z';
}

// True once the process blocks SIGINT and SIGTERM: kelda-cli catches them from then on.
bool CatchesInterrupts(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigBlk:", 0) == 0) {
            const unsigned long long nMask = std::stoull(line.substr(7), nullptr, 16);
            const unsigned long long nWanted = (1ULL << (SIGINT - 1)) | (1ULL << (SIGTERM - 1));
            return (nMask & nWanted) == nWanted;
        }
    return false;
}

template <typename Ready> void WaitUntil(Ready ready)
{
    for (int i = 0; i < 1000 && !ready(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

class InterruptTest : public CliTest
{
protected:
    // Starts kelda-cli with the arguments, its output and errors going to files, its SIGINT and
    // SIGTERM at their defaults whatever this program has.
    pid_t Start(const std::vector<std::string>& args) const
    {
        const std::string out = m_dir.Path("out.txt"), err = m_dir.Path("err.txt");
        const pid_t pid = fork();
        if (pid == 0) {
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
            dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
            dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
            std::vector<char*> argv = {const_cast<char*>(KELDA_CLI)};
            for (const std::string& arg : args)
                argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execv(KELDA_CLI, argv.data());
            _exit(127);
        }
        return pid;
    }

    // Waits for kelda-cli and gives its exit code (-1 when a signal ended it), its output and its
    // errors.
    CRun Finish(pid_t pid) const
    {
        int nStatus = 0;
        waitpid(pid, &nStatus, 0);
        CRun run;
        run.m_nExit = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
        std::ifstream out(m_dir.Path("out.txt")), err(m_dir.Path("err.txt"));
        std::stringstream text, errors;
        text << out.rdbuf();
        errors << err.rdbuf();
        run.m_Lines = SplitLines(text.str());
        run.m_strErrors = errors.str();
        return run;
    }

    std::string List() const { return m_dir.Path("engines.txt"); }

    void ExpectNoneAlive(const std::string& only = "") const
    {
        const std::vector<pid_t> pids = ReadPids(List(), only);
        EXPECT_FALSE(pids.empty());
        // A process killed at the end of kelda-cli may take a moment to go.
        WaitUntil([&] { return std::none_of(pids.begin(), pids.end(), IsAlive); });
        for (pid_t pid : pids)
            EXPECT_FALSE(IsAlive(pid)) << "process " << pid << " outlived kelda-cli";
        for (pid_t pid : ReadPids(List()))
            kill(pid, SIGKILL);
    }
};

// Each long command, stopped while it plays: its results so far, marked as partial by the last line
// (text) or the last fields (JSON), the exit code of the signal, and no engine left.
TEST_F(InterruptTest, AnInterruptedRunPrintsWhatItDidAndLeavesNoEngine)
{
    const std::string midgame = std::string(KELDA_TEST_DATA) + "/midgame.kld";
    struct CCase
    {
        std::vector<std::string> m_Args;
        bool m_bEngine;
        int m_nSignal;
        const char* m_pszLast;  // the last line of the output
    };
    const std::string engine = ForkingEngine(List(), "0.01");
    const CCase cases[] = {
        {{"match", "--games", "200", "--jobs", "2", "--seed", "3", "--red", engine, "--green",
          "random", "--blue", "expert:2"},
         true,
         SIGINT,
         R"(interrupted after (\d+) of 200 games)"},
        {{"match", "--games", "200", "--jobs", "2", "--seed", "3", "--red", engine, "--json"},
         true,
         SIGTERM,
         R"(\{"format": 1, "games": (\d+), .*\}, "interrupted": true, "planned": 200\})"},
        {{"selfplay", "--games", "500", "--quiet", "--seed", "3", "--red", engine},
         true,
         SIGINT,
         R"(interrupted after (\d+) of 500 games)"},
        {{"analyse", midgame, "--playouts", "100000000"},
         false,
         SIGTERM,
         R"(interrupted after (\d+) of \d+ turns)"},
        {{"analyse", midgame, "--playouts", "100000000", "--json"},
         false,
         SIGINT,
         R"(\{"format": 1, "turns": \[.*\}, "interrupted": true, "planned": \d+\})"},
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.m_Args[0] + " " + test.m_Args.back());
        std::remove(List().c_str());
        const pid_t pid = Start(test.m_Args);
        WaitUntil([&] { return CatchesInterrupts(pid); });
        // Both engines and their children are running, and some games may be done.
        if (test.m_bEngine)
            WaitUntil([&] { return ReadPids(List()).size() >= 2; });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(pid, test.m_nSignal);
        const CRun run = Finish(pid);
        EXPECT_EQ(run.m_nExit, 128 + test.m_nSignal) << run.m_strErrors;
        ASSERT_FALSE(run.m_Lines.empty());
        EXPECT_TRUE(std::regex_match(run.m_Lines.back(), std::regex(test.m_pszLast)))
            << run.m_Lines.back();
        EXPECT_EQ(run.m_strErrors, "");
        if (test.m_bEngine)
            ExpectNoneAlive();
    }
}

// A match that ends by itself ends its engines and what they started, even a child that left the
// engine's group and an orphan that came back to kelda-cli.
TEST_F(InterruptTest, NoEngineProcessOutlivesAMatch)
{
    for (const char* pszMode : {"", "double"}) {
        SCOPED_TRACE(pszMode);
        std::remove(List().c_str());
        const CRun run =
            Run({"match", "--games", "3", "--jobs", "2", "--seed", "1", "--red",
                 ForkingEngine(List(), "0", pszMode), "--green", "random", "--blue", "random"});
        EXPECT_EQ(run.m_nExit, 0) << run.m_strErrors;
        EXPECT_EQ(ReadPids(List()).size(), 4u);
        ExpectNoneAlive();
    }
}

// An engine dies with a kelda-cli that is killed outright, even while it thinks (and so does not see
// its input end); only what left its group survives that.
TEST_F(InterruptTest, AnEngineDiesWithAKilledKeldaCli)
{
    const pid_t pid = Start({"match", "--games", "2", "--jobs", "2", "--red",
                             ForkingEngine(List(), "60"), "--engine-timeout", "100000"});
    WaitUntil([&] { return ReadPids(List()).size() >= 4; });
    kill(pid, SIGKILL);
    EXPECT_EQ(Finish(pid).m_nExit, -1);
    EXPECT_EQ(ReadPids(List(), "engine").size(), 2u);
    ExpectNoneAlive("engine");
}

}  // namespace
