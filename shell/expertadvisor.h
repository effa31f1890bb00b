#pragma once

#include <QObject>
#include <optional>

#include "engine/history.h"
#include "play/backgroundwork.h"
#include "engine/move.h"
#include "engine/state.h"
#include "search/searchreport.h"

// Game > Ask the Expert: the Expert's turn for the player to move and that player's chance of
// winning after it. The Expert thinks as a seat of its style does in the program (with the seat
// worker's budget) but on a thread of its own, so the window goes on meanwhile, and
// its answer comes back as a signal on the thread that owns the advisor.
class CExpertAdvisor : public QObject
{
    Q_OBJECT

public:
    explicit CExpertAdvisor(QObject* pParent = nullptr);
    // Stops a search still running and waits for its thread.
    ~CExpertAdvisor() override;

    // Starts thinking about the position, dropping any question still open; the turns that led
    // there tell the Expert how the players play. Given the slide of a turn being entered, the
    // Expert looks for its drop.
    void Ask(const CState& position, const CHistory& history,
             const std::optional<CMove>& slide = std::nullopt);
    // Drops the open question, stopping its search at once; false when none was open.
    bool Cancel();
    bool IsThinking() const { return m_search.IsRunning(); }

signals:
    // The Expert's turn in the position asked about, and the chances after it; bDrop when it was
    // asked for the drop of a slide.
    void Answered(const CState& position, const CMove& turn, const CWinChances& chances,
                  bool bDrop);

private:
    CBackgroundWork m_search;
};
