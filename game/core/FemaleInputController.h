#pragma once

#include "engine/core/Object.h"
#include "game/core/SnakeTurnInput.h"

namespace taptail {

class FemaleSnake;

// On the second snake's head: the counterpart of InputController. It reads
// the same taps and turns its snake to the snake's own side, within the
// same limits (one turn per timePerClick; lastDoActionTime stays 0, so a
// teleport does not hold it back). The first tap only arms the snake; the
// start, the tap-to-play prompt and the board reset stay with the player's
// input. A tap the player's input used up (a reset, leaving a tussock) and
// taps while the board is paused turn nothing.
class FemaleInputController : public SnakeTurnInput {
  public:
    engine::Ref<FemaleSnake> snake;

    // Forgets pending turns (the board reset).
    void CancelTurns();

  protected:
    void Awake() override;
    void Update() override;

  private:
    // Whether this frame's first tap turns; arms the snake on its first.
    bool TapCounts();
    void TapTurn() override;
    void Turn(bool isRight) override;
};

}  // namespace taptail
