#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "play/backgroundwork.h"
#include "search/gameanalysis.h"

class CGame;

// Analyses the game in the background for the win-chance pane: the Expert judges its positions
// on worker threads of the lowest priority (the highest nice value), one search a thread, so
// that the window and an Expert seat that is thinking come first. Every result comes back as a signal on the thread that
// owns the runner. The searches are seeded and budgeted as `kelda-cli analyse` seeds and budgets
// them by default, so the pane shows the figures the command prints.
class CAnalysisRunner : public QObject
{
    Q_OBJECT

public:
    static constexpr int LOWEST_NICE = 19;

    explicit CAnalysisRunner(QObject* pParent = nullptr);
    // Stops every search and waits for the threads, which end within a playout.
    ~CAnalysisRunner() override;

    // Starts analysing the game, or follows it where it changed: what is known of the turns it
    // kept stays, and the searches of positions that went away stop at once.
    void Follow(const CGame& game);
    // Stops every search at once and forgets the game.
    void Stop();
    // The analysis under way, or null when stopped.
    const CGameAnalysis* GetAnalysis() const { return m_pAnalysis.get(); }

signals:
    // The Expert's judgement of the position after nPosition turns is in.
    void PositionAnalysed(int nPosition);

private:
    std::unique_ptr<CGameAnalysis> m_pAnalysis;
    // One search a worker, each on a thread of its own.
    std::vector<std::unique_ptr<CBackgroundWork>> m_works;
};
