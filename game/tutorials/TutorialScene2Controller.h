#pragma once

#include "engine/core/Object.h"
#include "game/tutorials/TutorialSceneController.h"

namespace taptail {

// "Tutorial2": reverse food. The scene opens on a panel that shows a reverse
// food and what it does; a highlight zone stops the snake in front of the
// first one; after the first crash a tooltip says how to carry on. Eating
// every food opens the end point, and leaving marks the introductory
// tutorial done and goes to the map.
class TutorialScene2Controller : public TutorialSceneController {
  public:
    engine::Ref<TutorialPanel> tutorial;  // the crash tooltip
    engine::Ref<TutorialPanel> tutorial2_1;
    engine::Ref<HintHighlight> tutorialComp;
    engine::Ref<TutorialPanel> tutorial2;
    engine::Ref<HintHighlight> tutorialCompoent;
    engine::Ref<engine::GameObject> reverseFood;
    bool isShowTooltip = false;

    void OpenTooltip();
    void CloseTooltip();
    void ShowReverseTutorial();
    void ShowHighlightReverse();
    void Next();
    void ShowTutorial2();
    void Next2();

  protected:
    void Start() override;
    void Update() override;
    bool GoalMet() const override;
    void LeaveForNextScene() override;

  private:
    bool wasStopped_ = false;
};

}  // namespace taptail
