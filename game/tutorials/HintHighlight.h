#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace taptail {

// Rings drawn over the dimming of a hint panel around the board objects the
// hint talks about (the stars, a reverse food, a monster, a button of the
// HUD), or arrows at them, following them while the camera moves. Shown and
// hidden with its object.
class HintHighlight : public engine::Behaviour {
  public:
    static inline const std::string kSprite = "Tutorial/Highlight";
    static inline const std::string kArrowSprite = "Tutorial/Arrow";
    // Canvas units: a little over two tiles at the boards' usual scale.
    static constexpr float kRingSize = 240;

    // Makes a hidden highlight under the panel, ringing each target.
    static HintHighlight& Build(engine::GameObject& panel, const std::string& name,
                                const std::vector<engine::GameObject*>& targets,
                                const std::string& sprite = kSprite);

    void Show();
    void Hide();
    bool isShown() const { return gameObject().activeSelf(); }
    // Rings the objects that are still on the board; others lose their ring.
    void Place();

  protected:
    void LateUpdate() override { Place(); }

  private:
    struct Ring {
        engine::Ref<engine::GameObject> target;
        engine::Ref<engine::GameObject> ring;
    };
    std::vector<Ring> rings_;
};

}  // namespace taptail
