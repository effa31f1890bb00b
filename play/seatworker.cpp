#include "seatworker.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

#include "engine/format.h"
#include "search/enginelog.h"
#include "search/outsideengine.h"
#include "search/styles.h"

namespace {

// The size past which the log of the outside engines starts anew when an engine starts (the one
// before is kept beside it).
constexpr std::uintmax_t ENGINE_LOG_LIMIT = 1024 * 1024;

// An Expert seat plays its level's playouts on every core within a cap of time, from a generator
// seeded by the clock. An outside engine's standard error goes to a log in the user's cache folder.
CSeatOptions DesktopOptions(const std::string& token)
{
    CSeatOptions options;
    options.m_Budget = CSeatWorker::ExpertBudget();
    options.m_Budget.m_nTimeMs = CSeatWorker::EXPERT_CAP_MS;
    options.m_nSeed = CSeatWorker::ClockSeed();
    const CStyle* pStyle = FindStyle(token);
    if (!pStyle || !RunsOutsideProgram(*pStyle))
        return options;
    // The hard deadline of an answer leaves the usual time beyond the longest turn's.
    options.m_nEngineTimeoutMs = CSeatWorker::EXPERT_CAP_MS + COutsideEngine::DEFAULT_TIMEOUT_MS;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!folder.isEmpty() && QDir().mkpath(folder))
        options.m_strEngineLog =
            QFile::encodeName(QDir(folder).filePath("outside-engines.log")).toStdString();
    options.m_nEngineLogLimit = ENGINE_LOG_LIMIT;
    // A log that cannot be one (a pipe, a folder) is said once; the engines play without it.
    const CResult checked =
        options.m_strEngineLog.empty() ? CResult() : CEngineLog::Check(options.m_strEngineLog);
    static bool s_bTold = false;
    if (!checked && !std::exchange(s_bTold, true))
        std::fprintf(stderr, "kelda: %s The outside engines play without a log.\n",
                     checked.GetError().c_str());
    if (!checked)
        options.m_strEngineLog.clear();
    return options;
}

}  // namespace

CSearchBudget CSeatWorker::ExpertBudget()
{
    // A fixed time on every core.
    CSearchBudget budget;
    budget.m_nPlayouts = 0;
    budget.m_nTimeMs = TIME_MS;
    budget.m_nThreads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return budget;
}

int CSeatWorker::EngineTimeMs(int nLevel)
{
    return std::min(EXPERT_CAP_MS, TIME_MS << (std::clamp(nLevel, 1, CSearchBudget::LEVELS) - 1));
}

std::uint64_t CSeatWorker::ClockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

CSeatWorker::CSeatWorker(QObject* pParent) : QObject(pParent) {}

CSeatWorker::~CSeatWorker() { Cancel(); }

CSeat* CSeatWorker::SeatFor(const std::string& token)
{
    // A plain Expert plays at the level chosen; each level keeps a seat of its own.
    const std::string key = token == "expert" ? FormatText("expert:%d", m_nExpertLevel) : token;
    std::unique_ptr<CSeat>& pSeat = m_seats[key];
    if (!pSeat) {
        pSeat = MakeSeat(key, DesktopOptions(key));
        // What an engine says while it thinks comes to this thread, while its search is current.
        if (auto* pEngine = dynamic_cast<COutsideEngine*>(pSeat.get()))
            pEngine->SetInfoHandler([this](const std::string& line) {
                m_search.Report([this, line] { emit EngineInfo(QString::fromStdString(line)); });
            });
    }
    if (auto* pEngine = dynamic_cast<COutsideEngine*>(pSeat.get()))
        pEngine->SetTurnTime(EngineTimeMs(m_nExpertLevel));
    return pSeat.get();
}

void CSeatWorker::EndOutsideEnginesBut(const std::vector<std::string>& tokens)
{
    std::erase_if(m_seats, [&tokens](const auto& entry) {
        const CStyle* pStyle = FindStyle(entry.first);
        return pStyle && RunsOutsideProgram(*pStyle) &&
               std::find(tokens.begin(), tokens.end(), entry.first) == tokens.end();
    });
}

bool CSeatWorker::Choose(const std::string& token, const CState& state, const CHistory& history,
                         CRandom& random, CMove& move)
{
    Cancel();
    CSeat* pSeat = SeatFor(token);
    if (!pSeat) {
        const std::string reason = FormatText("There is no style called \"%s\".", token.c_str());
        emit ChoiceFailed(QString::fromStdString(reason));
        return false;
    }
    CSeat& seat = *pSeat;
    if (!seat.Searches()) {
        const CResult result = seat.Choose(state, history, random, move, nullptr);
        if (!result)
            emit ChoiceFailed(QString::fromStdString(result.GetError()));
        return result.IsOk();
    }
    // A style that searches has generators of its own; the thread gets a copy of the game's, so
    // that nothing it holds is shared with the interface thread.
    m_search.Start([this, &seat, state, history, random](const std::atomic<bool>* pStop) mutable {
        CMove turn;
        const CResult result = seat.Choose(state, history, random, turn, pStop);
        return [this, turn, result] { Report(turn, result); };
    });
    return false;
}

void CSeatWorker::Report(const CMove& turn, const CResult& result)
{
    if (result)
        emit TurnChosen(turn);
    else
        emit ChoiceFailed(QString::fromStdString(result.GetError()));
}

bool CSeatWorker::Cancel() { return m_search.Cancel(); }
