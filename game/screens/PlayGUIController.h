#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace taptail {

// The start screen: its music, and the first tap anywhere leaving it for
// the introductory tutorial on a first launch, else for the level map.
class PlayGUIController : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> tapToPlay;
    // The first tap wins; later ones are ignored.
    bool isBtnClicked = false;

    void Play();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    bool TappedThisFrame() const;
    // The map through the fade, for a player who has seen the tutorial.
    void LeaveForMap();
};

}  // namespace taptail
