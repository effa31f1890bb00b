#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game.h"
#include "search/seat.h"
#include "search/styles.h"

// One session of the engine protocol, as `kelda-cli engine` speaks it on its standard streams: a
// request is "[id] command [arguments]" on one line, the answer "=[id] result" or "?[id] message"
// followed by an empty line. The session holds a game, the seed of the computer players' draws and
// the Expert's budget. A refused request changes nothing.
//
// While the Expert thinks about a gen_turn or reg_turn, the session looks at a stop flag, which the
// reader of the input raises when "stop" comes (the request itself is never answered), and, once
// the controller has given the turn's time ("time_left", which only a controller of version 2
// sends), tells how the search goes by info lines at a steady rate.
class CEngineSession
{
public:
    // Longer lines, not counting a carriage return at the end, are refused whole.
    static constexpr std::size_t MAX_LINE = 4096;
    // How often a search under way is told of by an info line.
    static constexpr int INFO_INTERVAL_MS = 250;

    // Where the info lines go, each without its line feed; called from another thread while a
    // search runs, never at the same time as an answer is given.
    using CInfoSink = std::function<void(const std::string& line)>;

    CEngineSession();

    // The flag that stops a search under way (may be null), and where info lines go.
    void SetStop(const std::atomic<bool>* pStop) { m_pStop = pStop; }
    void SetInfoSink(CInfoSink sink) { m_Info = std::move(sink); }
    // True when the line is a stop request, which ends a search and is never answered.
    static bool IsStop(std::string_view line);

    // The answer to one line of input (without its line feed; a carriage return before it is
    // dropped), ending with the empty line; an empty text for a line that holds nothing.
    std::string Answer(std::string_view line);
    // The answer to a line that was longer than MAX_LINE.
    static std::string AnswerTooLong();
    // True once "quit" was answered.
    bool HasQuit() const { return m_bQuit; }

    // Each command with its arguments and what it does, one a line, for the help text.
    static std::string DescribeCommands();

private:
    struct CCommand;
    static const CCommand COMMANDS[];

    // A command's outcome: its result, or the message of its refusal.
    struct CReply
    {
        bool m_bOk;
        std::string m_strText;
        // No answer at all (stop).
        bool m_bSilent = false;
    };
    using CArgs = std::vector<std::string_view>;

    CReply ProtocolVersion(const CArgs& args);
    CReply Name(const CArgs& args);
    CReply Version(const CArgs& args);
    CReply ListCommands(const CArgs& args);
    CReply KnownCommand(const CArgs& args);
    CReply Quit(const CArgs& args);
    CReply NewGame(const CArgs& args);
    CReply Position(const CArgs& args);
    CReply Play(const CArgs& args);
    CReply Undo(const CArgs& args);
    CReply ToMove(const CArgs& args);
    CReply LegalTurns(const CArgs& args);
    CReply Show(const CArgs& args);
    CReply Result(const CArgs& args);
    CReply GenTurn(const CArgs& args);
    CReply RegTurn(const CArgs& args);
    CReply SetSeed(const CArgs& args);
    CReply SetBudget(const CArgs& args);
    CReply TimeLeft(const CArgs& args);
    CReply Stop(const CArgs& args);

    // Plays a turn given as text on the game; false, with the reason, when it is not legal.
    bool PlayText(std::string_view text, std::string& error);
    // Chooses the turn of the player to move in the style named by args (the Expert without one);
    // the seats start afresh from the seed and the budget.
    CReply Choose(const CArgs& args, CMove& move);
    // Plays a chosen turn (an empty one eliminates the player), keeping the position for undo.
    void PlayChosen(CMove& move);
    void ResetSearch();
    // Runs the seat's choice, with info lines meanwhile when the controller hears them.
    CResult Think(CSeat& seat, CMove& move);

    CGame m_Game;
    // The position before each turn still to be undone, with the number of turns played then.
    struct CUndo
    {
        int m_nTurns;
        CState m_Position;
    };
    std::vector<CUndo> m_Undo;
    // The Expert's budget and the seed of its draws.
    CSeatOptions m_SeatOptions;
    // The seat of each style token used since the seed or the budget last changed.
    std::map<std::string, std::unique_ptr<CSeat>> m_Seats;
    bool m_bQuit = false;
    // The time each turn may take, from time_left; 0 while none was given.
    int m_nTurnTimeMs = 0;
    const std::atomic<bool>* m_pStop = nullptr;
    CInfoSink m_Info;
};
