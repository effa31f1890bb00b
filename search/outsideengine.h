#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/history.h"
#include "engine/move.h"
#include "engine/result.h"
#include "engine/state.h"
#include "engine/turntext.h"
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
//
// An engine of protocol version 2 or later is also told the seed of each game ("set_seed", drawn
// from a copy of the game's generator, so that the game's own draws stay as they were) and the
// time of each turn ("time_left"); when that time is up, or a stop request comes, it is told to
// "stop" and answers with its best turn so far. A stopped turn is dropped and the engine kept; an
// engine of version 1 cannot be stopped, so it is ended. What an engine says while it thinks (its
// info lines) goes to the info handler and to the log.
class COutsideEngine final : public CSeat
{
public:
    // Each request waits this long for its answer unless told otherwise: the hard deadline.
    static constexpr int DEFAULT_TIMEOUT_MS = 10000;
    // The time a turn may take, told to an engine of version 2.
    static constexpr int DEFAULT_TURN_TIME_MS = 1000;
    // How long an engine told to stop because the game moved on has to answer.
    static constexpr int STOP_GRACE_MS = 500;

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

    // The time of each turn from the next one on (version 2).
    void SetTurnTime(int nMs) { m_nTurnTimeMs = nMs; }
    // Where the engine's info lines go, on the thread that chooses.
    void SetInfoHandler(std::function<void(const std::string& line)> handler)
    {
        m_Process.SetInfoHandler(std::move(handler));
    }

    // Starts the engine if need be, for a test of the command line: it asks only what every
    // engine must answer, its protocol version.
    CResult Test(int& nVersion);

private:
    CResult Start();
    // Sends a request and reads the result of its "=" answer.
    CResult Request(const std::string& request, std::string& result,
                    const std::atomic<bool>* pStop);
    // The result of an "=" answer to the request; a "?" fails.
    CResult Accept(const std::string& request, const std::vector<std::string>& answer,
                   std::string& result);
    // Asks gen_turn: within the turn's time, and after it within the deadline once told to stop.
    CResult GenTurn(std::string& text, const std::atomic<bool>* pStop);
    // Tells the engine the turns of the game it has not seen, and the seed of a new game.
    CResult Follow(const CState& position, const CHistory& history, const CRandom& random,
                   const std::atomic<bool>* pStop);
    // Stops the engine after a failure and passes the failure on.
    CResult Fail(CResult failure);

    std::string m_strCommandLine;
    int m_nTimeoutMs;
    int m_nTurnTimeMs = DEFAULT_TURN_TIME_MS;
    std::string m_strLogPath;
    std::uintmax_t m_nLogLimit;
    // Before the process, which writes to it until it goes.
    CEngineLog m_Log;
    CEngineProcess m_Process;
    // The turns of the game the engine has been told of, or has played; valid while m_bInGame.
    CHistory m_Told;
    bool m_bInGame = false;
    // The version the running engine speaks.
    int m_nVersion = PROTOCOL_VERSION_FIRST;
};
