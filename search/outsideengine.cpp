#include "outsideengine.h"

#include <filesystem>

#include "engine/format.h"
#include "engine/turntext.h"

namespace {

// Moves a log past the limit aside, over the copy moved aside before, so that it starts anew. A
// log that cannot be measured or moved grows on: it is no reason to refuse an engine.
void RollLog(const std::string& path, std::uintmax_t nLimit)
{
    std::error_code error;
    const std::uintmax_t nSize = std::filesystem::file_size(path, error);
    if (!error && nSize > nLimit)
        std::filesystem::rename(path, path + ".1", error);
}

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
    if (version != std::to_string(PROTOCOL_VERSION))
        return Fail(FormatFailure("The engine speaks protocol version %s; this program speaks %d.",
                                  QuoteEngineText(version).c_str(), PROTOCOL_VERSION));
    return {};
}

CResult COutsideEngine::Request(const std::string& request, std::string& result,
                                const std::atomic<bool>* pStop)
{
    std::vector<std::string> answer;
    std::string error;
    if (m_Process.Ask(request, answer, m_nTimeoutMs, error, pStop) != CEngineProcess::FAILED_NONE)
        return Fail(CResult::Failure(error));
    const std::string& first = answer[0];
    const std::string text = first.size() > 2 ? first.substr(2) : "";
    if (first[0] == '?')
        return Fail(FormatFailure("The engine refused %s: %s",
                                  request.substr(0, request.find(' ')).c_str(),
                                  QuoteEngineText(text).c_str()));
    result = text;
    return {};
}

CResult COutsideEngine::Identify(std::string& name)
{
    if (CResult result = Start(); !result)
        return result;
    return Request("name", name, nullptr);
}

CResult COutsideEngine::Follow(const CState& position, const CHistory& history,
                               const std::atomic<bool>* pStop)
{
    // Told of a game that this one does not continue (a new game, a turn taken back): start over.
    bool bContinues = m_bInGame && m_Told.size() <= history.size();
    for (std::size_t i = 0; bContinues && i < m_Told.size(); ++i)
        bContinues = SameTurn(m_Told[i], history[i]);
    std::string result;
    if (!bContinues) {
        if (CResult r = Request("new_game", result, pStop); !r)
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

CResult COutsideEngine::Choose(const CState& position, const CHistory& history, CRandom&,
                               CMove& move, const std::atomic<bool>* pStop)
{
    move.Reset();
    CState state(position);
    if (position.GetWinner() != PLAYER_NONE ||
        state.GenerateMoves(state.GetCurrentPlayer(), false) == 0)
        return {};
    if (CResult result = Start(); !result)
        return result;
    if (CResult result = Follow(position, history, pStop); !result)
        return result;
    std::string text;
    if (CResult result = Request("gen_turn", text, pStop); !result)
        return result;
    std::string reason;
    if (!ParseTurn(position, text, move, reason))
        return Fail(FormatFailure("The engine chose %s, which is not a legal turn: %s",
                                  QuoteEngineText(text).c_str(), reason.c_str()));
    m_Told.push_back(move);
    return {};
}
