#pragma once

#include "engine/scene/Behaviour.h"

namespace taptail {

// The network activity indicator. Its disappear animation ends by calling
// CloseCanvas, which is what hides it.
class MainActivityIndicator : public engine::Behaviour {
  public:
    void CloseCanvas();
};

}  // namespace taptail
