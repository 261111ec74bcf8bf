#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace taptail {

// A piece lying on the board for the snake to eat. It remembers where it
// lay when the level started; once eaten it is sucked into the head's mouth,
// shrinking while it glides to a point just in front of the head, and is
// switched off when it has shrunk to nothing. The board reset puts it back.
class EdiblePiece : public engine::Behaviour {
  public:
    bool isEaten = false;
    engine::Vec3 originalScale = engine::Vec3::One();
    engine::Vec2 originalPos{};

    void ResetFood();

    // How far in front of the head's centre the mouth is.
    static constexpr float kMouthDistance = 0.2f;

  protected:
    void Start() override;
    // Marks the piece eaten at once; then, each frame, moves it the fraction
    // factor x fixed step of the way to the mouth and to zero scale.
    void Swallow(engine::GameObject& head, float factor);

  private:
    engine::Routine SwallowInto(engine::Ref<engine::GameObject> head, float factor);
};

}  // namespace taptail
