#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/history.h"
#include "engine/move.h"
#include "engine/result.h"
#include "engine/state.h"
#include "commandline.h"
#include "enginelog.h"
#include "engineprocess.h"
#include "seat.h"

// An outside engine as the person names it in the desktop program's settings.
struct COutsideEngineEntry
{
    std::string m_strName;
    std::string m_strCommandLine;
};

// An outside engine: a program of its own that speaks the engine protocol on its standard streams
// and plays a seat. It is started at its first turn and kept for the games that follow; before
// each of its turns it is told the turns it has not seen ("new_game", then "play T" for each),
// then asked "gen_turn". An engine that ends, answers late, refuses ("?") or answers anything but
// a legal turn fails the choice, saying how: it is stopped, and started afresh at its next turn.
// A stop request ends the wait at once and stops the engine too (it would still be thinking).
class COutsideEngine final : public CSeat
{
public:
    // Each request waits this long for its answer unless told otherwise.
    static constexpr int DEFAULT_TIMEOUT_MS = 10000;

    // The command line is split into words (see SplitCommandLine) and run without a shell; the
    // engine's standard error is appended to logPath (thrown away when it is empty, or when it
    // cannot be a log, see CEngineLog). A log past nLogLimit bytes (unless 0) is started anew
    // when the engine starts, the one before kept as logPath + ".1".
    COutsideEngine(std::string commandLine, int nTimeoutMs, std::string logPath,
                   std::uintmax_t nLogLimit = 0);
    // Tells a running engine to quit, gives it a moment, then ends it.
    ~COutsideEngine() override;

    bool Searches() const override { return true; }
    CResult Choose(const CState& position, const CHistory& history, CRandom& random, CMove& move,
                   const std::atomic<bool>* pStop) override;

    // Starts the engine if need be and asks its name, for a test of the command line.
    CResult Identify(std::string& name);

private:
    CResult Start();
    // Sends a request and reads the result of its "=" answer.
    CResult Request(const std::string& request, std::string& result,
                    const std::atomic<bool>* pStop);
    // Tells the engine the turns of the game it has not seen.
    CResult Follow(const CState& position, const CHistory& history, const std::atomic<bool>* pStop);
    // Stops the engine after a failure and passes the failure on.
    CResult Fail(CResult failure);

    std::string m_strCommandLine;
    int m_nTimeoutMs;
    std::string m_strLogPath;
    std::uintmax_t m_nLogLimit;
    // Before the process, which writes to it until it goes.
    CEngineLog m_Log;
    CEngineProcess m_Process;
    // The turns of the game the engine has been told of, or has played; valid while m_bInGame.
    CHistory m_Told;
    bool m_bInGame = false;
};
