/*
 * Ties the document's game to the seat worker and keeps the state on which a person's turn is
 * entered. The working copy, the turn so far, the drop phase and the picked cell belong together,
 * and ResetTurnState sets them afresh from the game. Seat changes go through the document, while
 * calls about thinking go straight to the worker, whose answers return as signals.
 */
#include "gamecontroller.h"

#include "announcements.h"
#include "document/keldadoc.h"
#include "engine/game.h"
#include "seatworker.h"

CGameController::CGameController(CKeldaDoc* pDoc, QObject* pParent)
    : QObject(pParent),
      m_pDoc(pDoc),
      m_pGame(pDoc->GetGame()),
      m_pSeats(new CSeatWorker(this))
{
    connect(m_pSeats, &CSeatWorker::TurnChosen, this, &CGameController::OnSeatTurn);
    connect(m_pSeats, &CSeatWorker::ChoiceFailed, this, &CGameController::OnChoiceFailed);
    connect(m_pSeats, &CSeatWorker::EngineInfo, this, &CGameController::OnEngineInfo);
    m_review.Start(*m_pGame);
    // Sends no signal here: the drop phase is already false, so SetDropPhase returns early.
    ResetTurnState();
}

void CGameController::OnInitialUpdate()
{
    PausePlay();
    m_nForfeit = 0;
    StartTimeline();
    ResetTurnState();
    // Comes last, so that a listener asking CanUndo or CanRedo finds the new timeline and no
    // pending drop.
    emit TurnsChanged();
}

// The seats belong to the document, which saves their styles with the game.
const CSeats& CGameController::GetSeats() const { return m_pDoc->GetSeats(); }

void CGameController::SetSeatStyle(int nPlayer, EStyle style)
{
    CSeats seats = m_pDoc->GetSeats();
    seats.SetStyle(nPlayer, style);
    m_pDoc->SetSeats(seats);
}

void CGameController::SetSeatEngine(int nPlayer, const std::string& name,
                                    const std::string& commandLine)
{
    CSeats seats = m_pDoc->GetSeats();
    seats.SetOutsideEngine(nPlayer, name, commandLine);
    m_pDoc->SetSeats(seats);
}

void CGameController::SetGuides(bool bGuides)
{
    if (bGuides == m_bGuides)
        return;
    m_bGuides = bGuides;
    emit GuidesChanged();
}

std::string CGameController::GetStateText() const
{
    return StateText(m_pGame->GetState(), GetSeats());
}

std::vector<CCoord> CGameController::GetLandingCells() const
{
    std::vector<CCoord> cells;
    // Once AcceptSlide has played the slide on m_state, m_dragFrom stays set until EndDrag; the
    // drop phase test keeps that interval from yielding cells.
    if (!IsSliding() || m_bDropPhase)
        return cells;
    for (const CMove& slide : m_state.GetMoves())
        if (slide.GetFrom() == m_dragFrom)
            cells.push_back(slide.GetTo());
    return cells;
}

void CGameController::SetExpertLevel(int nLevel) { m_pSeats->SetExpertLevel(nLevel); }

int CGameController::GetExpertLevel() const { return m_pSeats->GetExpertLevel(); }

bool CGameController::StopThinking() { return m_pSeats->Cancel(); }

bool CGameController::IsThinking() const { return m_pSeats->IsThinking(); }

void CGameController::SetStatusText(const std::string& text)
{
    emit StatusText(QString::fromStdString(text));
}

void CGameController::ResetTurnState()
{
    m_state = m_pGame->GetState();
    // PressOnCell and GetLandingCells query this copy's moves, so they are generated as soon as it
    // is taken.
    m_state.GenerateMoves(m_pGame->GetCurrentPlayer(), false);
    m_move.Reset();
    SetDropPhase(false);
    m_dragFrom.Clear();
}

void CGameController::BeginPersonTurn()
{
    ResetTurnState();
    if (m_pGame->GetState().GetWinner() != 0)
        SetStatusText(GameOverText(m_pGame->GetState()));
}

void CGameController::OnTurnsChanged()
{
    // NewGame and OnInitialUpdate emit TurnsChanged themselves and so bypass this flag.
    m_pDoc->SetModifiedFlag();
    emit TurnsChanged();
}
