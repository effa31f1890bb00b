#include "outsideengine.h"

#include <chrono>
#include <filesystem>

#include "engine/format.h"

namespace {

// Moves a log past the limit aside, over the copy moved aside before, so that it starts anew. A
// log that cannot be measured or moved grows on: it is no reason to refuse an engine.
void RollLog(const std::string& path, std::uintmax_t nLimit)
{
    // With an error code these calls report failure instead of throwing. A log that does not exist
    // yet sets the error and is left alone.
    std::error_code error;
    const std::uintmax_t nSize = std::filesystem::file_size(path, error);
    if (!error && nSize > nLimit)
        std::filesystem::rename(path, path + ".1", error);
}

// A version number: decimal digits, 1 or more, no larger than a few digits can be.
bool ParseVersion(const std::string& text, int& nVersion)
{
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    nVersion = std::stoi(text);
    return nVersion >= PROTOCOL_VERSION_FIRST;
}

// Compares the player to move and the cells, nothing else.
bool SamePosition(const CState& a, const CState& b)
{
    if (a.GetCurrentPlayer() != b.GetCurrentPlayer())
        return false;
    for (int y = 0; y < MAX_WIDTH; ++y)
        for (int x = 0; x < MAX_WIDTH; ++x)
            if (a.GetCell(x, y) != b.GetCell(x, y))
                return false;
    return true;
}

}  // namespace

COutsideEngine::COutsideEngine(std::string commandLine, int nTimeoutMs, std::string logPath,
                               std::uintmax_t nLogLimit)
    : m_strCommandLine(std::move(commandLine)),
      m_nTimeoutMs(nTimeoutMs),
      m_strLogPath(logPath),
      m_nLogLimit(nLogLimit),
      m_Log(std::move(logPath))
{
}

COutsideEngine::~COutsideEngine() { m_Process.Quit(); }

// m_Told may keep old turns here: with m_bInGame false, Follow clears it before using it again.
CResult COutsideEngine::Fail(CResult failure)
{
    m_Process.Kill();
    m_bInGame = false;
    return failure;
}

CResult COutsideEngine::Start()
{
    if (m_Process.IsRunning())
        return {};
    m_bInGame = false;
    if (m_nLogLimit > 0 && !m_strLogPath.empty())
        RollLog(m_strLogPath, m_nLogLimit);
    m_Log.Open();
    std::vector<std::string> words;
    std::string error;
    if (!SplitCommandLine(m_strCommandLine, words, error) ||
        m_Process.Start(words, m_Log, error) != CEngineProcess::FAILED_NONE)
        return Fail(CResult::Failure(error));
    std::string version;
    if (CResult result = Request("protocol_version", version, nullptr); !result)
        return result;
    // A later version than this program's keeps what this one knows of it.
    int nVersion = 0;
    if (!ParseVersion(version, nVersion))
        return Fail(FormatFailure("The engine speaks protocol version %s; this program speaks %d "
                                  "to %d.",
                                  QuoteEngineText(version).c_str(), PROTOCOL_VERSION_FIRST,
                                  PROTOCOL_VERSION));
    m_nVersion = std::min(nVersion, PROTOCOL_VERSION);
    return {};
}

CResult COutsideEngine::Request(const std::string& request, std::string& result,
                                const std::atomic<bool>* pStop)
{
    std::vector<std::string> answer;
    std::string error;
    if (m_Process.Ask(request, answer, m_nTimeoutMs, error, pStop) != CEngineProcess::FAILED_NONE)
        return Fail(CResult::Failure(error));
    return Accept(request, answer, result);
}

CResult COutsideEngine::Accept(const std::string& request, const std::vector<std::string>& answer,
                               std::string& result)
{
    const std::string& first = answer[0];
    const std::string text = first.size() > 2 ? first.substr(2) : "";
    if (first[0] == '?')
        return Fail(FormatFailure("The engine refused %s: %s",
                                  request.substr(0, request.find(' ')).c_str(),
                                  QuoteEngineText(text).c_str()));
    result = text;
    return {};
}

CResult COutsideEngine::Test(int& nVersion)
{
    if (CResult result = Start(); !result)
        return result;
    nVersion = m_nVersion;
    return {};
}

CResult COutsideEngine::GenTurn(std::string& text, const std::atomic<bool>* pStop)
{
    if (m_nVersion < 2)
        return Request("gen_turn", text, pStop);
    using CClock = std::chrono::steady_clock;
    const std::string request = "gen_turn";
    std::string error;
    if (CResult r = Request(FormatText("time_left %d", m_nTurnTimeMs), text, pStop); !r)
        return r;
    const CClock::time_point start = CClock::now();
    if (m_Process.Send(request, m_nTimeoutMs, error) != CEngineProcess::FAILED_NONE)
        return Fail(CResult::Failure(error));
    std::vector<std::string> answer;
    CEngineProcess::EFailure failure =
        m_Process.Read(request, answer, std::min(m_nTurnTimeMs, m_nTimeoutMs), error, pStop);
    const bool bStopped = failure == CEngineProcess::FAILED_STOPPED;
    if (bStopped || failure == CEngineProcess::FAILED_TIMEOUT) {
        // Its time is up, or the game moved on: it answers with its best turn so far, before the
        // deadline, or at once when the game moved on.
        const int nSpent = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(CClock::now() - start).count());
        const int nLeft = bStopped ? STOP_GRACE_MS : std::max(1, m_nTimeoutMs - nSpent);
        failure = m_Process.Send("stop", nLeft, error);
        if (failure == CEngineProcess::FAILED_NONE)
            failure = m_Process.Read(request, answer, nLeft, error, nullptr);
        if (failure == CEngineProcess::FAILED_TIMEOUT)
            error = bStopped ? FormatText("The engine did not stop within %d ms.", STOP_GRACE_MS)
                             : FormatText("The engine did not answer %s within %d ms.",
                                          request.c_str(), m_nTimeoutMs);
    }
    if (failure != CEngineProcess::FAILED_NONE)
        return Fail(CResult::Failure(error));
    if (CResult r = Accept(request, answer, text); !r)
        return r;
    if (!bStopped)
        return {};
    // The engine played the turn it answered, which the game will not: it learns the game anew.
    m_bInGame = false;
    return CResult::Failure("Stopped.");
}

CResult COutsideEngine::Follow(const CState& position, const CHistory& history,
                               const CRandom& random, const std::atomic<bool>* pStop)
{
    // Told of a game that this one does not continue (a new game, a turn taken back): start over.
    bool bContinues = m_bInGame && m_Told.size() <= history.size();
    for (std::size_t i = 0; bContinues && i < m_Told.size(); ++i)
        bContinues = SameTurn(m_Told[i], history[i]);
    std::string result;
    if (!bContinues) {
        if (CResult r = Request("new_game", result, pStop); !r)
            return r;
        // A seed that follows from the game's: a match repeats by its seed, an engine's draws
        // too. It is drawn from a copy, for the game's own draws must stay as they were.
        CRandom draws = random;
        if (m_nVersion >= 2)
            if (CResult r = Request(FormatText("set_seed %d", draws.Next()), result, pStop); !r)
                return r;
        m_Told.clear();
        m_bInGame = true;
    }
    // The engine learns a game only by its turns from the start, so they must lead to the position.
    CState replay;
    replay.SetUp();
    for (std::size_t i = 0; i < history.size(); ++i) {
        CMove turn = history[i];
        if (i >= m_Told.size()) {
            if (CResult r = Request("play " + FormatTurn(replay, turn), result, pStop); !r)
                return r;
            m_Told.push_back(turn);
        }
        replay.Apply(turn, true, true);
    }
    if (!SamePosition(replay, position))
        return Fail(CResult::Failure(
            "The engine cannot follow this game: its position is not the one its turns lead to."));
    return {};
}

CResult COutsideEngine::Choose(const CState& position, const CHistory& history, CRandom& random,
                               CMove& move, const std::atomic<bool>* pStop)
{
    move.Reset();
    CState state(position);
    if (position.GetWinner() != PLAYER_NONE ||
        state.GenerateMoves(state.GetCurrentPlayer(), false) == 0)
        return {};
    if (CResult result = Start(); !result)
        return result;
    if (CResult result = Follow(position, history, random, pStop); !result)
        return result;
    std::string text;
    if (CResult result = GenTurn(text, pStop); !result)
        return result;
    std::string reason;
    if (!ParseTurn(position, text, move, reason))
        return Fail(FormatFailure("The engine chose %s, which is not a legal turn: %s",
                                  QuoteEngineText(text).c_str(), reason.c_str()));
    m_Told.push_back(move);
    return {};
}
