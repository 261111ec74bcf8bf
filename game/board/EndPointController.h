#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace taptail {

// The hole the snake must leave through. Closed until a star is held; the
// head must then enter it moving against `direction`, the way out of the
// hole through its opening. Touching it early or from another side costs a
// life; a correct entry completes the level.
class EndPointController : public engine::Behaviour {
  public:
    enum class EndPointDirection { Left = 0, Right = 1, Top = 2, Down = 3 };

    EndPointDirection direction = EndPointDirection::Left;
    engine::Ref<engine::GameObject> closeFx;
    engine::Ref<engine::GameObject> openFx;
    // The head faces the one accepted direction; recomputed every frame.
    bool isSnakeRightDirection = false;

    void PlayOpenFX();
    void ResetFX();

    // The trigger shapes in the end point's own frame: a wide box while
    // closed, so that an early touch is caught, a narrow one while open.
    static constexpr engine::Vec2 kOpenOffset{0, 0};
    static constexpr engine::Vec2 kOpenSize{0.2f, 0.6f};
    static constexpr engine::Vec2 kClosedOffset{0.1f, 0};
    static constexpr engine::Vec2 kClosedSize{0.5f, 0.6f};

  protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void UpdateSnakeDirection();
    void ShapeTrigger();

    engine::Ref<engine::GameObject> _snake;
};

}  // namespace taptail
