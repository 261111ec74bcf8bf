#pragma once

#include "game/tutorials/TutorialSceneController.h"

namespace taptail {

// "Tutorial3": a practice board of reverse food; eating every reverse food
// opens the end point. A crash closes it again and takes its hint away.
class TutorialScene3Controller : public TutorialSceneController {
  public:
    void ResetTutorial();

  protected:
    bool GoalMet() const override;
    void LeaveForNextScene() override;
};

}  // namespace taptail
