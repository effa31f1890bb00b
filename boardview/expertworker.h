#pragma once

#include <QObject>
#include <atomic>
#include <thread>

#include "engine/history.h"
#include "engine/move.h"
#include "engine/state.h"
#include "search/expert.h"

// Thinks about the Expert's turns on a thread of its own, so that the window goes on repainting,
// resizing and opening menus meanwhile. The chosen turn comes back as a signal on the thread that
// owns the worker; a search that is cancelled stops within a playout and its turn is dropped.
class CExpertWorker : public QObject
{
    Q_OBJECT

public:
    // Time per turn in the desktop program; the search ends sooner when the outcome is clear.
    static constexpr int TIME_MS = 250;

    explicit CExpertWorker(QObject* pParent = nullptr);
    // Cancels a running search and waits for its thread.
    ~CExpertWorker() override;

    // Starts thinking about the turn of the position's player to move, cancelling any search
    // still running; the turns that led there tell the search how the other players play.
    void Start(const CState& state, const CHistory& history);
    // Stops a running search at once and drops its turn; false when none was running.
    bool Cancel();
    bool IsThinking() const { return m_bThinking; }

signals:
    // The turn chosen for the position given to Start; an empty turn when its player has none.
    void TurnChosen(const CMove& turn);

private:
    CExpertSearch m_search;
    std::thread m_thread;
    std::atomic<bool> m_bStop = false;
    // Counts the searches started, so that the turn of a cancelled one is recognised and dropped.
    int m_nSearch = 0;
    bool m_bThinking = false;
};
