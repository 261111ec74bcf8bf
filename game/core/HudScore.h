#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace taptail {

// The level HUD's score: a label "ScoreValue" that shows Common.score as
// it changes.
class HudScore : public engine::Behaviour {
  public:
    static constexpr const char* kLabelName = "ScoreValue";

    // Makes the placed element the score's label; returns its text.
    static engine::Text& AddTo(engine::GameObject& label);

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Ref<engine::Text> label_;
    int shown_ = -1;
};

}  // namespace taptail
