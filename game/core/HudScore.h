#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace taptail {

// The level HUD's score: a label "ScoreValue" in the top-left corner of
// its own canvas that shows Common.score as it changes.
class HudScore : public engine::Behaviour {
  public:
    static constexpr const char* kLabelName = "ScoreValue";

    // Builds the canvas and the label with this behaviour on it.
    static HudScore& AddTo(engine::Scene& scene);

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Ref<engine::Text> label_;
    int shown_ = -1;
};

}  // namespace taptail
