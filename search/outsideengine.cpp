#include "outsideengine.h"

#include "engine/format.h"
#include "engine/turntext.h"

namespace {

constexpr int PROTOCOL_VERSION = 1;
bool SameTurn(const CMove& a, const CMove& b)
{
    return a == b && a.GetDrop() == b.GetDrop();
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

// The first word of a request, for the messages.
std::string CommandOf(const std::string& request)
{
    return request.substr(0, request.find(' '));
}

}  // namespace

COutsideEngine::COutsideEngine(std::string commandLine, int nTimeoutMs, std::string logPath)
    : m_strCommandLine(std::move(commandLine)), m_nTimeoutMs(nTimeoutMs), m_strLogPath(std::move(logPath))
{
}

COutsideEngine::~COutsideEngine()
{
    Quit();
}

void COutsideEngine::Quit()
{
    m_Process.Quit();
    m_bInGame = false;
}

COutsideEngine::EResult COutsideEngine::Fail(EResult result)
{
    m_Process.Kill();
    m_bInGame = false;
    return result;
}

COutsideEngine::EResult COutsideEngine::Start(std::string& error)
{
    if (m_Process.IsRunning())
        return CHOSE;
    m_bInGame = false;
    std::vector<std::string> words;
    if (!SplitCommandLine(m_strCommandLine, words, error) ||
        m_Process.Start(words, m_strLogPath, error) != CEngineProcess::FAILED_NONE)
        return Fail(FAILED);
    std::string version;
    if (const EResult result = Request("protocol_version", version, error, nullptr); result != CHOSE)
        return result;
    if (version != std::to_string(PROTOCOL_VERSION)) {
        error = FormatText("The engine speaks protocol version %s; this program speaks %d.",
                           QuoteEngineText(version).c_str(), PROTOCOL_VERSION);
        return Fail(FAILED);
    }
    return CHOSE;
}

COutsideEngine::EResult COutsideEngine::Request(const std::string& request, std::string& result,
                                                std::string& error, const std::atomic<bool>* pStop)
{
    std::vector<std::string> answer;
    switch (m_Process.Ask(request, answer, m_nTimeoutMs, error, pStop)) {
    case CEngineProcess::FAILED_NONE:
        break;
    case CEngineProcess::FAILED_STOPPED:
        return Fail(STOPPED);
    default:
        return Fail(FAILED);
    }
    const std::string& first = answer[0];
    const std::string text = first.size() > 2 ? first.substr(2) : "";
    if (first[0] == '?') {
        error = FormatText("The engine refused %s: %s", CommandOf(request).c_str(), QuoteEngineText(text).c_str());
        return Fail(FAILED);
    }
    result = text;
    return CHOSE;
}

bool COutsideEngine::Identify(std::string& name, std::string& error)
{
    return Start(error) == CHOSE && Request("name", name, error, nullptr) == CHOSE;
}

COutsideEngine::EResult COutsideEngine::Follow(const CState& position, const CHistory& history,
                                               std::string& error, const std::atomic<bool>* pStop)
{
    // Told of a game that this one does not continue (a new game, a turn taken back): start over.
    bool bContinues = m_bInGame && m_Told.size() <= history.size();
    for (std::size_t i = 0; bContinues && i < m_Told.size(); ++i)
        bContinues = SameTurn(m_Told[i], history[i]);
    std::string result;
    if (!bContinues) {
        if (const EResult r = Request("new_game", result, error, pStop); r != CHOSE)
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
            if (const EResult r = Request("play " + FormatTurn(replay, turn), result, error, pStop); r != CHOSE)
                return r;
            m_Told.push_back(turn);
        }
        replay.Apply(turn, true, true);
    }
    if (!SamePosition(replay, position)) {
        error = "The engine cannot follow this game: its position is not the one its turns lead to.";
        return Fail(FAILED);
    }
    return CHOSE;
}

COutsideEngine::EResult COutsideEngine::Choose(const CState& position, const CHistory& history, CMove& move,
                                               std::string& error, const std::atomic<bool>* pStop)
{
    move.Reset();
    CState state(position);
    if (position.GetWinner() != PLAYER_NONE || state.GenerateMoves(state.GetCurrentPlayer(), false) == 0)
        return CHOSE;
    if (const EResult r = Start(error); r != CHOSE)
        return r;
    if (const EResult r = Follow(position, history, error, pStop); r != CHOSE)
        return r;
    std::string text;
    if (const EResult r = Request("gen_turn", text, error, pStop); r != CHOSE)
        return r;
    std::string reason;
    if (!ParseTurn(position, text, move, reason)) {
        error = FormatText("The engine chose %s, which is not a legal turn: %s", QuoteEngineText(text).c_str(),
                           reason.c_str());
        return Fail(FAILED);
    }
    m_Told.push_back(move);
    return CHOSE;
}
