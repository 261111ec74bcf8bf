#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class MeshRenderer;
}

namespace taptail {

// Scrolls the main texture of its renderer's shared material: across by
// scrollSpeed per second of game time and up by a tenth of that, both
// wrapped into [0, 1). The offset it found is put back when it is
// disabled; the material is shared, so every user of it scrolls and is
// restored together.
class BackgroundScroller : public engine::Behaviour {
  public:
    float scrollSpeed = 0;

    // Offset for t seconds at the given speed.
    static engine::Vec2 OffsetAt(double seconds, float scrollSpeed);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    engine::Ref<engine::MeshRenderer> renderer;
    // Set once Start has seen the material.
    std::optional<engine::Vec2> savedOffset;
};

}  // namespace taptail
