#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace taptail {

// Keeps the level's HUD hidden while the opening transition covers the
// screen: the HUD is drawn over the world, so it would otherwise float
// over the dark cover outside its hole. Hidden from the first frame the
// transition is seen; shown for good once it is gone (or at once on a
// scene without one).
class HudReveal : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> hud;

  protected:
    void Update() override;

  private:
    void Show(bool shown);

    bool revealed_ = false;
};

}  // namespace taptail
