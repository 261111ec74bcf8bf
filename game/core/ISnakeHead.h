#pragma once

namespace taptail {

// What a board element asks of the snake whose head touched it. Both heads
// of a two-snake board are named "SnakeHead", so an element reacts to
// either; through this it grows, helmets and marks the right snake
// (GetComponent<ISnakeHead>() on the head).
class ISnakeHead {
  public:
    virtual ~ISnakeHead() = default;

    virtual void AddChild() = 0;
    // The head's eat animation.
    virtual void PlaySnakeEffect() = 0;
    // The swallow ripple down the body, from the head.
    virtual void PunchBody() = 0;
    virtual void AddSmoke() = 0;
    virtual void AddWater() = 0;
    virtual void AddHit() = 0;
    virtual bool HasHelmet() const = 0;
    virtual void WearHelmet() = 0;
    virtual void DestroyHelmet() = 0;
};

}  // namespace taptail
