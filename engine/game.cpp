/*
 * Moves the position and the turn list forward together. Each played turn goes through PlayTurn,
 * while the computer and chosen turns first pass a test for an empty turn.
 */
#include "game.h"

#include <ctime>
#include <utility>

CGame::CGame() : m_Random(static_cast<unsigned>(std::time(nullptr))) { NewGame(); }

void CGame::NewGame()
{
    m_History.clear();
    m_State.SetUp();
}

void CGame::PlayTurn(CMove& move)
{
    // Apply fills in the captures and winner flag, so the turn is recorded only afterwards.
    m_State.Apply(move, true, true);
    m_History.push_back(move);
}

int CGame::ComputerTurn(int nPlayer, EStyle eStyle, CMove& move)
{
    m_State.ChooseMove(nPlayer, eStyle, m_Random, move);
    return PlayChosenTurn(nPlayer, move);
}

int CGame::PlayChosenTurn(int nPlayer, CMove& move)
{
    if (move.GetPlayer() != PLAYER_NONE)
        PlayTurn(move);
    else
        m_State.Eliminate(nPlayer);
    return m_State.GetWinner();
}

int CGame::HumanTurn(CMove& move)
{
    PlayTurn(move);
    return m_State.GetWinner();
}

void CGame::TakeBack(int nMoves, const CState& position)
{
    // A count above the current length would pad the history with empty turns.
    m_History.resize(nMoves);
    m_State = position;
}

void CGame::Restore(CHistory history, const CState& position)
{
    m_History = std::move(history);
    m_State = position;
}
