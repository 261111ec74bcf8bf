#pragma once

#include "engine/scene/Behaviour.h"

namespace taptail {

// A one-off flash for the map's effects: the object's sprite grows from
// startScale to endScale while fading out, then the object removes itself.
class SpriteBurst : public engine::Behaviour {
  public:
    float duration = 0.6f;
    float startScale = 0.4f;
    float endScale = 1.6f;

  protected:
    void Start() override;

  private:
    engine::Routine DestroyLater();
};

}  // namespace taptail
