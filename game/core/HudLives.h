#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace taptail {

class Common;

// The HUD's lives: a heart and the lives the run has left beside it: one,
// none once the level is lost, and no end while the survival toolkit
// brings the snake back after every loss.
class HudLives : public engine::Behaviour {
  public:
    static constexpr const char* kLabelName = "LifeValue";

    // The heart and the count centred on a screen place of the band.
    static HudLives& AddTo(engine::GameObject& canvas, engine::Vec2 centre);

  protected:
    void Update() override;

  private:
    // The count for the level state, as shown.
    static std::string LivesText(const Common* common);

    engine::Ref<engine::Text> label_;
};

}  // namespace taptail
