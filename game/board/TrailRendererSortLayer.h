#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace taptail {

// Puts a trail on the "Light" drawing layer, above the board. The engine has
// no trail renderer: a trail is drawn by its object's sprite renderer, so
// that renderer is the one moved to the layer.
class TrailRendererSortLayer : public engine::Behaviour {
  public:
    static inline const std::string kLayer = "Light";

  protected:
    void Start() override;
};

}  // namespace taptail
