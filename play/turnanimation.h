#pragma once

class CMove;
class CState;

// How the board shows a computer's turn that the controller has played on the game: an animation
// that takes its time, drawn by the board, or nothing, when the turn is to be drawn at once. The
// board tells the controller when a running animation has shown its last frame
// (CGameController::OnTurnAnimated) and when it has ended (CGameController::OnTurnShown), and play
// goes on from there.
class CTurnAnimation
{
public:
    // Starts animating the turn, played from the position before; false when the turn is not to
    // be animated (no speed, or no board to draw on), which the controller then shows at once.
    virtual bool StartAnimation(const CMove& turn, const CState& before) = 0;
    // Ends a running animation at once, with the finished turn drawn; false when none runs.
    virtual bool StopAnimation() = 0;
    virtual bool IsAnimating() const = 0;

protected:
    ~CTurnAnimation() = default;
};
