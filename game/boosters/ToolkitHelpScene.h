#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

namespace taptail {

// A small looping scene of the help popup: `animate` is told, every frame,
// how far through its loop the scene is (0 to 1). It runs in real time, so
// it plays over the paused board.
class ToolkitHelpScene : public engine::Behaviour {
  public:
    std::function<void(float phase)> animate;
    float period = 3;

  protected:
    void Update() override;

  private:
    float elapsed_ = 0;
};

}  // namespace taptail
