#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace taptail {

// The HUD's lives: a heart and Common.life beside it (each life pays the
// life bonus when the level is completed), updated as it changes.
class HudLives : public engine::Behaviour {
  public:
    static constexpr const char* kLabelName = "LifeValue";

    // The heart and the count centred on a screen place of the band.
    static HudLives& AddTo(engine::GameObject& canvas, engine::Vec2 centre);

  protected:
    void Update() override;

  private:
    engine::Ref<engine::Text> label_;
    int shown_ = -1;
};

}  // namespace taptail
