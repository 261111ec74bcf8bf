#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "game/core/BoardResetHooks.h"

namespace taptail {

class GateCornerController;

// The switch of a corner gate (tagged "GateCornerRemote"): the head crossing
// it turns the gate, once per passage of the whole snake.
class GateCornerRemoteController : public engine::Behaviour, public ResettableGateRemote {
  public:
    // When set, the pool's "RemoteEffect" is shown at the switch on use.
    engine::Prefab remoteEffect;
    engine::Ref<GateCornerController> gateCorner;
    // The switch has fired for the snake now crossing it.
    bool isTurnGateCorner = false;

    void ResetRemote() override;

    static inline const std::string RemoteEffectPool = "RemoteEffect";

  protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace taptail
