#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"

namespace engine {
class GameObject;
}

namespace taptail {

// The row of three stars on the level popups: children "StarUI1" to
// "StarUI3" of one object, each an image with an animator whose "ShowStar"
// trigger fills the star in.
class StarDisplay {
  public:
    StarDisplay() = delete;

    static inline const std::string kEmptySprite = "UI/LevelPopup/StarEmpty";
    static inline const std::string kFilledSprite = "UI/LevelPopup/StarFilled";

    // Triggers "ShowStar" on the first `stars` stars, in order; counts beyond
    // 0..3 are clamped.
    static void Show(engine::GameObject* starUIs, int stars);

    // The star's machine: empty until "ShowStar", then filled for good.
    static std::shared_ptr<const engine::AnimatorController> Controller();
    // Three star images under parent, each with its animator.
    static engine::GameObject& Build(engine::GameObject& parent, float starSize, float y);
};

}  // namespace taptail
