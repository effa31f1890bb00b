#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/history.h"
#include "engine/move.h"
#include "engine/state.h"
#include "engineprocess.h"

// An outside engine: a program of its own that speaks the engine protocol on its standard streams
// and plays one seat. It is started at its first use and kept for the games that follow; before
// each of its turns it is told the turns it has not seen ("new_game", then "play T" for each),
// then asked "gen_turn". An engine that ends, answers late, refuses ("?") or answers with anything
// but a legal turn has failed: it is stopped, and started afresh at its next use.
class COutsideEngine
{
public:
    // What Choose ended with.
    enum EResult {
        CHOSE,    // a legal turn, or an empty one when the player has none
        FAILED,   // the engine failed; the message says how
        STOPPED,  // the stop flag was raised; the engine is stopped without blame
    };

    // The command line is split into words (see SplitCommandLine) and run without a shell; the
    // engine's standard error is appended to logPath (thrown away when it is empty).
    COutsideEngine(std::string commandLine, int nTimeoutMs, std::string logPath);
    ~COutsideEngine();

    // The turn of the position's player to move, chosen by the engine. The history is the game
    // from its start, and position the one it led to.
    EResult Choose(const CState& position, const CHistory& history, CMove& move, std::string& error,
                   const std::atomic<bool>* pStop = nullptr);

    // Starts the engine if need be and asks its name: false, with the reason, when it fails.
    bool Identify(std::string& name, std::string& error);

    // Tells a running engine to quit and waits a moment for it, then kills it.
    void Quit();

    const std::string& GetCommandLine() const { return m_strCommandLine; }

private:
    EResult Start(std::string& error);
    // Sends a request and reads the result of its "=" answer.
    EResult Request(const std::string& request, std::string& result, std::string& error,
                    const std::atomic<bool>* pStop);
    // Tells the engine the turns of the game it has not seen.
    EResult Follow(const CState& position, const CHistory& history, std::string& error,
                   const std::atomic<bool>* pStop);
    // Stops the engine after a failure or a stop request.
    EResult Fail(EResult result);

    std::string m_strCommandLine;
    int m_nTimeoutMs;
    std::string m_strLogPath;
    CEngineProcess m_Process;
    // The turns of the game the engine has been told of, or has played; valid while m_bInGame.
    CHistory m_Told;
    bool m_bInGame = false;
};
