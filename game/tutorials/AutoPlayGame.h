#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "game/util/FixedUpdater.h"

namespace taptail {

class InputController;

// A demonstration driver: every two seconds it turns the snake as a tap
// would, for as long as it lives.
class AutoPlayGame : public engine::Behaviour {
  public:
    static constexpr float kTapInterval = 2;

    engine::Ref<InputController> userInput;

  protected:
    void Start() override;
    void Update() override { timer_.Update(); }

  private:
    void Tap();

    FixedUpdater timer_{kTapInterval};
};

}  // namespace taptail
