#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/SnakeTurnInput.h"

namespace taptail {

class MySnake;

// On the snake head: turns the snake on taps on the board, within the turn
// limits (one turn per timePerClick, none within timePerAction of a
// teleport contact). A tap that comes too early is kept as one pending
// turn. The same taps start the run and put the board back after a lost
// life. Times are seconds of the engine's scaled game time.
class InputController : public SnakeTurnInput {
  public:
    engine::Ref<MySnake> snake;

    // Turns the snake to the current turn side.
    void SnakeTurn();
    // Whether a tap may turn; the first tap of a run starts it and a tap
    // after a lost life resets the board instead.
    bool IsPlaying();

  protected:
    void Awake() override;
    void Update() override;

  private:
    void TapTurn() override { SnakeTurn(); }
    void Turn(bool isRight) override;
    void HandleTaps();
    void ShowTapEffect(engine::Vec2 screen);
};

}  // namespace taptail
