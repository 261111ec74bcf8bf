#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace taptail {

class HintHighlight;
class TutorialPanel;

// What the three introductory scenes share: when a scene starts, nothing
// that hits the snake ends the game; once the scene's goal is met the goal
// hint shows, an arrow points at the end point and the end point opens;
// entering it shows the end panel, whose buttons go on to the next scene or
// play this one again (each once).
class TutorialSceneController : public engine::Behaviour {
  public:
    engine::Ref<TutorialPanel> goalHint;
    engine::Ref<HintHighlight> arrow;
    engine::Ref<TutorialPanel> endPanel;
    bool btnClicked = false;

    // The tutorial end point was entered with the goal met.
    void OpenEndTutorial();
    void NextScene();
    void PlayAgain();

  protected:
    void Start() override;
    void Update() override;

    // Every object of the tag has been eaten.
    bool AllEaten(const std::string& tag) const;
    virtual bool GoalMet() const = 0;
    virtual void LeaveForNextScene() = 0;
    // The last scene's way out: to the map, with the introductory tutorial
    // marked done.
    void FinishForMap();
};

}  // namespace taptail
