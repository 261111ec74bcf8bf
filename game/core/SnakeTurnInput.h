#pragma once

#include "engine/scene/Behaviour.h"

namespace taptail {

class Common;

// What both snakes' tap inputs share: the turn limits (one turn per
// timePerClick, none within timePerAction of a teleport contact) and the
// turns kept pending while the limits hold them back.
class SnakeTurnInput : public engine::Behaviour {
  public:
    float lastClickTime = 0;
    float timePerClick = 0.4f;
    float timePerAction = 0.4f;
    // When the head last touched a teleport (written by the teleports).
    float lastDoActionTime = 0;
    bool isWaitToTurn = false;
    bool isWaitTurnDirection = false;
    bool isTurnRightNext = false;

    // A turn forced by the board, now if the limits allow, else pending.
    void TurnDirection(bool isRight);

  protected:
    // True, and the turn's time taken as the last click, when the limits
    // allow a turn now.
    bool TakeTurnSlot();
    // Takes the pending tap turn, then the pending forced one, each once
    // the limits allow and the snake may move.
    void TakePendingTurns(const Common& common);
    // Turns the snake to the side a tap turns it.
    virtual void TapTurn() = 0;
    virtual void Turn(bool isRight) = 0;
};

}  // namespace taptail
