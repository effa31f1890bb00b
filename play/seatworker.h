#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backgroundwork.h"
#include "engine/history.h"
#include "engine/move.h"
#include "engine/state.h"
#include "search/expert.h"
#include "search/seat.h"

// Plays the computer's seats in the desktop program: one seat object per style token (see
// search/styles.h), made when the style first plays and kept, so that a style that learns goes on
// learning from game to game.
// A style that chooses at once does so on the caller's thread; one that searches thinks on a
// thread of its own, so that the window goes on repainting, resizing and opening menus
// meanwhile, and its turn comes back as a signal on the thread that owns the worker. A search
// that is cancelled stops within a playout and its turn is dropped.
class CSeatWorker : public QObject
{
    Q_OBJECT

public:
    // A quick answer of the Expert's, in time per turn; the search ends sooner once its choice
    // is settled.
    static constexpr int TIME_MS = 250;
    // The Expert seats play the playouts of their level on every core, but never longer than this
    // a turn.
    static constexpr int EXPERT_CAP_MS = 10000;
    static constexpr int DEFAULT_EXPERT_LEVEL = 5;
    // The time an outside engine is given a turn at an Expert level: the quick answer's at level
    // 1, twice as long at each level above it as the playouts are twice as many, within the cap.
    static int EngineTimeMs(int nLevel);
    // How long and on how many threads the Expert thinks when it is asked for a turn.
    static CSearchBudget ExpertBudget();
    // The desktop's searches draw from generators seeded by the clock: no two games alike.
    static std::uint64_t ClockSeed();

    explicit CSeatWorker(QObject* pParent = nullptr);
    // Cancels a running search and waits for its thread.
    ~CSeatWorker() override;

    // Chooses the turn of the position's player to move in the style the token names,
    // cancelling any search still running; the turns that led there tell a style that
    // learns how the other players play. A style that chooses at once sets move and returns
    // true; one that searches starts thinking and returns false, and its turn comes back later
    // as TurnChosen. A failure to choose comes back as ChoiceFailed, either way.
    bool Choose(const std::string& token, const CState& state, const CHistory& history,
                CRandom& random, CMove& move);
    // Stops a running search at once and drops its turn; false when none was running.
    bool Cancel();
    // Ends the outside engines whose tokens are not among those given, so that a program no seat
    // plays any more does not wait on; the other styles keep what they learnt. Nothing may be
    // thinking.
    void EndOutsideEnginesBut(const std::vector<std::string>& tokens);
    bool IsThinking() const { return m_search.IsRunning(); }
    // The level (1 to 8, see CSearchBudget) an Expert seat plays at from its next turn on.
    void SetExpertLevel(int nLevel) { m_nExpertLevel = nLevel; }
    int GetExpertLevel() const { return m_nExpertLevel; }

signals:
    // The turn a search chose; an empty turn when its player has none.
    void TurnChosen(const CMove& turn);
    // The style could not choose a turn, for the reason given.
    void ChoiceFailed(const QString& strReason);
    // An outside engine that thinks said how it goes, in an info line of the engine protocol (one
    // may still come after its search was cancelled).
    void EngineInfo(const QString& strLine);

private:
    // The seat of the style the token names; null when there is no such style.
    CSeat* SeatFor(const std::string& token);
    // What the owner's thread says of a search's outcome.
    void Report(const CMove& turn, const CResult& result);

    std::map<std::string, std::unique_ptr<CSeat>> m_seats;
    // Before the seats it searches with are gone, it has stopped.
    CBackgroundWork m_search;
    int m_nExpertLevel = DEFAULT_EXPERT_LEVEL;
};
