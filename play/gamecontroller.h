#pragma once

#include <QEvent>
#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "engine/coord.h"
#include "engine/move.h"
#include "engine/seats.h"
#include "engine/state.h"
#include "review.h"

class CGame;
class CKeldaDoc;
class CSeatWorker;
class CTurnAnimation;

// Plays the game of the document: the scheduler that runs one step of play per posted message,
// the seats and the worker that plays the computer's ones, a person's turn as it is entered, the
// review of earlier turns, Undo and Redo, and the document's modified flag. Its methods are what
// a person can do; its signals say what happened, for the board, the panes and the frame to show.
// Everything runs on the thread that owns it, the user interface's.
class CGameController : public QObject
{
    Q_OBJECT

signals:
    // The game's turns changed: a turn was played, taken back or played again, or the game is a
    // new one or another one.
    void TurnsChanged();
    // A message for the status bar. Connect it directly: the text must be on screen before the
    // controller goes on, which may be to compute a computer turn.
    void StatusText(const QString& strText);
    // The board is to show this position now: the game's, or the working copy with a person's
    // slide on it. Connect it directly: the board is drawn when the signal returns.
    void BoardChanged(const CState& position);
    // What the move list is to show, drawn when the signal returns. The game's turns were played,
    // taken back or shown anew: the list follows the game (with fresh piece counts when pCounts is
    // given) and shows its end.
    void GameShown(const CState* pCounts);
    // The list is read again from the game where it stands.
    void MoveListInvalidated();
    // A person's slide before its drop, in the row of the turn being entered, and the piece
    // counts after it.
    void SlideShown(int nRow, const CMove& slide, const CState& counts);
    // The turn shown in review (0 for the start, or for none once the review has ended); the
    // board shows the position under review when IsReviewing.
    void ReviewedTurnShown(int nTurn);
    // A slide began or stopped waiting for its drop, which is what Undo takes back first.
    void DropPhaseChanged();
    // Suggest Move's turn for the player to move.
    void TurnSuggested(const CMove& turn);
    // A computer seat began to think about its turn, on the worker's thread.
    void SeatThinking(int nPlayer);
    // A computer seat could not choose its turn; play waits until a seat's style is picked.
    void ChoiceFailed(int nPlayer, const QString& strReason);
    // The scheduler found the game over.
    void GameOver(int nWinner);
    // Guides were turned on or off.
    void GuidesChanged();

public:
    // The scheduler message, posted to the controller to run one step of play.
    static constexpr QEvent::Type ID_SCHEDULER = static_cast<QEvent::Type>(32840);

    explicit CGameController(CKeldaDoc* pDoc, QObject* pParent = nullptr);

    const CGame& GetGame() const { return *m_pGame; }
    // Who shows the computer's turns, until it goes; without one they are drawn at once.
    void SetAnimation(CTurnAnimation* pAnimation) { m_pAnimation = pAnimation; }
    void ForgetAnimation(const CTurnAnimation* pAnimation)
    {
        if (m_pAnimation == pAnimation)
            m_pAnimation = nullptr;
    }

    // After a new or opened document: no review, nothing taken back, nothing posted; play that
    // was under way in the previous game does not go on in this one.
    void OnInitialUpdate();

    // The seats: how each player is played, a style or an outside engine. A change takes effect
    // from the seat's next turn, which the scheduler, once posted, starts.
    const CSeats& GetSeats() const;
    void SetSeatStyle(int nPlayer, EStyle style);
    void SetSeatEngine(int nPlayer, const std::string& name, const std::string& commandLine);
    // The level the Expert seats play at (1 to 8), from their next turn on.
    void SetExpertLevel(int nLevel);
    int GetExpertLevel() const;

    // Guides: the panes mark the last turn played, the player to move and the cells a picked piece
    // may land on, and a computer seat that thinks says so. Off until the main window turns them
    // on, as the person's settings say.
    void SetGuides(bool bGuides);
    bool HasGuides() const { return m_bGuides; }
    // The player whose computer seat could not play its turn (an outside engine's forfeit), which
    // stopped the game with nobody winning; 0 while the game goes on or is won.
    int GetForfeit() const { return m_nForfeit; }
    // The game where it stands, as the status bar says it when a game is opened.
    std::string GetStateText() const;

    // Game commands.
    void NewGame();
    void RestartTurn();
    void SuggestMove();
    // Undo takes back the last turn, and with a person's seat every turn back to that person's
    // last one; Redo plays again what Undo took back. Afterwards only a person's seat is
    // announced; a computer's seat waits, as after opening a file.
    void UndoTurn();
    void RedoTurn();
    bool CanUndo() const
    {
        return m_bDropPhase || m_review.GetTimeline().CanUndo(*m_pGame, GetSeats());
    }
    bool CanRedo() const { return m_review.GetTimeline().CanRedo(*m_pGame); }

    // Review: the board shows the position after an earlier turn, marked with the turn's arrow,
    // while the game waits. Review keys: Left and Right step a turn back and forward, Home goes
    // to the start, End and Escape return to the game; true when the key is one of them.
    void ReviewTurn(int nTurn);
    bool OnReviewKey(int nKey);
    void EndReview();
    bool IsReviewing() const { return m_review.IsReviewing(); }
    int GetReviewTurn() const { return m_review.GetTurn(); }
    const CState& GetReviewState() const { return m_review.GetState(); }
    // The turn whose slide marks the position under review, if any.
    std::optional<CMove> GetReviewedMove() const { return m_review.GetShownTurn(*m_pGame); }

    // A person's turn, by the mouse or the keyboard. A press on a cell: every check and refusal
    // of a person's input, then the drop of the bunny piece (which plays the turn) or the pick of
    // a piece to slide; true when a piece was picked. The slide then follows the pointer to a
    // landing cell (unset when off the board) and ends on it, accepted or refused, or is
    // cancelled as if the piece had never been picked up.
    bool PressOnCell(const CCoord& cell);
    void SetSlideTo(const CCoord& cell);
    void EndSlide();
    void CancelSlide();
    // The cell of the piece being slid, set only while a slide is being made.
    const CCoord& GetSlideFrom() const { return m_dragFrom; }
    bool IsSliding() const { return m_dragFrom.IsSet(); }
    // The person's turn being entered, the working copy of the position it is entered on, and
    // whether the person must drop the bunny piece.
    const CMove& GetPendingTurn() const { return m_move; }
    const CState& GetWorkingState() const { return m_state; }
    bool IsDropPhase() const { return m_bDropPhase; }
    // The cells the piece being slid may land on; none when no piece is being slid.
    std::vector<CCoord> GetLandingCells() const;

    // Asks for one run of the scheduler; a run already asked for and not yet handled suffices.
    void PostScheduler();
    // Stops play where it stands: a running animation ends at once, showing its turn, and a run
    // of the scheduler asked for is withdrawn. True when play was under way.
    bool PausePlay();
    // Stops the search of a computer seat's turn (the Expert's), if one runs, and drops its turn;
    // true when one was stopped (a scheduler run starts it afresh).
    bool StopThinking();
    bool IsThinking() const;
    bool IsAnimating() const;
    // From the animation: its last frame is drawn, and then the animation has ended, with the
    // position after the turn drawn: the scheduler runs again.
    void OnTurnAnimated();
    void OnTurnShown();

protected:
    bool event(QEvent* pEvent) override;

private:
    void SetStatusText(const std::string& text);
    // One scheduler run: announce the player to move, then set up a person's turn or let the
    // computer play.
    void OnScheduler();
    void ResetTurnState();
    void BeginPersonTurn();
    // A computer seat's chosen turn, at once or back from the worker: played and shown.
    void OnSeatTurn(const CMove& turn);
    // A computer seat could not choose: the status bar says why, and play waits.
    void OnChoiceFailed(const QString& strReason);
    // The status text of what the outside engine that thinks says, as "Green (bot): 61%, D2-D7 F5".
    void OnEngineInfo(const QString& strLine);
    // A computer turn played on the game: animated, or drawn at once followed by the next run.
    void ShowComputerTurn(const CMove& turn);
    // Ends a running animation at once, showing the finished turn; false when none runs.
    bool StopAnimation();
    // After a turn: full repaint of the move list, optionally fresh piece counts, scroll to the end.
    void RefreshMoveList(const CState* pCounts) { emit GameShown(pCounts); }
    // After a turn was played, taken back or played again.
    void OnTurnsChanged();

    // A person's turn.
    void EndDrag();
    void AcceptSlide();
    // The slide played on the working copy, waiting for its drop: the request for the drop, and
    // the turn so far as the move list's next row.
    void ShowPendingSlide();
    void SetDropPhase(bool bDropPhase);
    void CompletePersonTurn(const CCoord& drop);

    // Review. Leaves review without taking up play; true when play was to go on.
    bool LeaveReview();
    // Shows the position after turn nTurn, beginning the review if need be; one begun by a key
    // also tells how to return.
    void ShowReviewedTurn(int nTurn, bool bByKey);
    // A new or loaded game: no review, nothing taken back, its turns replayed once.
    void StartTimeline();
    // After Undo or Redo: the turn state, the board and the list follow the game.
    void ShowTakenBack();
    // After Undo or Redo, and back from review: announce a person, or say that a computer waits.
    void GoOnOrWait();

    CKeldaDoc* m_pDoc;
    CGame* m_pGame;
    CCoord m_dragFrom;  // the cell of the piece being slid, set only during a slide
    CMove m_move;       // the person's turn being entered
    CState m_state;     // the working copy of the position
    bool m_bDropPhase = false;
    CReview m_review;       // the earlier turn shown, and the turns taken back
    CSeatWorker* m_pSeats;  // plays the computer's seats, searching off the user-interface thread
    CTurnAnimation* m_pAnimation = nullptr;
    bool m_bSchedulerPending = false;
    bool m_bGuides = false;
    int m_nForfeit = 0;
};
