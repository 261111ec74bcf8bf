#pragma once

#include "engine/core/Object.h"
#include "game/tutorials/TutorialSceneController.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace taptail {

// "Tutorial1": three lines of welcome, then the player eats every food and
// leaves through the end point; it leads to "Tutorial2".
class TutorialScene1Controller : public TutorialSceneController {
  public:
    // The intro's moves, in canvas units per unit of the intro's layout.
    static constexpr float kIntroUnit = 2.4f;

    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Text> text1, text2, text3;

    // The welcome lines appear one by one, rise, then leave to the right.
    void ShowTextAnim();

  protected:
    void Start() override;
    bool GoalMet() const override;
    void LeaveForNextScene() override;
};

}  // namespace taptail
