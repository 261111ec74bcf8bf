#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class AnimatorController;
class GameObject;
}  // namespace engine

namespace taptail {

// The scene fade's cover animation: its animator's state says whether the
// cover should be opaque or clear ("FadeIn" and "FadeOut" lead there), and
// the panel's alpha moves toward that in game time.
class FadeCover : public engine::Behaviour {
  public:
    // Well inside the half second before the scene switch, so it is never seen.
    static constexpr float kFadeSeconds = 0.4f;
    static inline const engine::Color kColor{0.106f, 0.106f, 0.184f, 1};
    static inline const std::string OpaqueState = "Opaque";
    static inline const std::string ClearState = "Clear";

    // Starts opaque: the first scene is uncovered when the fade panel starts.
    static std::shared_ptr<const engine::AnimatorController> Controller();
    // Gives the object a full-screen panel, its animator and this animation.
    static void Build(engine::GameObject& cover);

  protected:
    void LateUpdate() override;
};

}  // namespace taptail
