#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace taptail {

class MySnake;

// On the snake head: turns the snake on taps on the board, within the turn
// limits (one turn per timePerClick, none within timePerAction of a
// teleport contact). A tap that comes too early is kept as one pending
// turn. The same taps start the run and put the board back after a lost
// life. Times are seconds of the engine's scaled game time.
class InputController : public engine::Behaviour {
  public:
    float lastClickTime = 0;
    float timePerClick = 0.4f;
    float timePerAction = 0.4f;
    // When the head last touched a teleport (written by the teleports).
    float lastDoActionTime = 0;
    engine::Ref<MySnake> snake;
    bool isWaitToTurn = false;
    bool isWaitTurnDirection = false;
    bool isTurnRightNext = false;

    // Turns the snake to the current turn side.
    void SnakeTurn();
    // A turn forced by the board, now if the limits allow, else pending.
    void TurnDirection(bool isRight);
    // Whether a tap may turn; the first tap of a run starts it and a tap
    // after a lost life resets the board instead.
    bool IsPlaying();

  protected:
    void Awake() override;
    void Update() override;

  private:
    // True, and the turn's time taken as the last click, when the limits
    // allow a turn now.
    bool TakeTurnSlot();
    float Now() const;
    void Turn(bool isRight);
    void HandleTaps();
    void ShowTapEffect(engine::Vec2 screen);
};

}  // namespace taptail
