#include "typedturn.h"

#include <string>

#include "engine/game.h"
#include "engine/turntext.h"
#include "gamecontroller.h"

bool EnterTypedTurn(CGameController& controller, std::string_view text, QString& strError)
{
    strError.clear();
    CCoord from, to, drop;
    bool bDrop = false;
    if (!ReadTurnCells(text, from, to, drop, bDrop)) {
        // The reader's own words for a text that is no turn.
        CMove unused;
        std::string error;
        ParseTurn(controller.GetGame().GetState(), text, unused, error);
        strError = QString::fromStdString(error);
        return false;
    }
    if (controller.IsDropPhase())
        controller.RestartTurn();
    if (!controller.PressOnCell(from))
        return false;
    controller.SetSlideTo(to);
    controller.EndSlide();
    if (!controller.IsDropPhase())
        return false;
    // A slide that ends the game places no bunny piece: any empty cell completes it, and the
    // cell the piece left is one.
    if (!bDrop && !controller.GetPendingTurn().IsWinner())
        return true;
    const int nTurns = controller.GetGame().GetNumMoves();
    controller.PressOnCell(bDrop ? drop : from);
    return controller.GetGame().GetNumMoves() == nTurns + 1;
}
