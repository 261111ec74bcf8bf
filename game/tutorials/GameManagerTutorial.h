#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace taptail {

class StartPointController;

// Runs the introductory tutorial scenes in place of the level flow: it
// builds the snake, plays the opening, stops the snake when it hits
// something and puts it back on the next tap, and opens the end point when
// the scene's controller says the goal is met. No game over, no results.
// Board elements report here while Common.isFreeStyleTutorial is set.
class GameManagerTutorial : public engine::Behaviour {
  public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    // The scene's lives shown on the HUD; a tutorial never runs out of them:
    // past the last, the infinity sign shows.
    static constexpr int kLives = 3;
    static inline const std::string Life1 = "LifeUI1";
    static inline const std::string Life2 = "LifeUI2";
    static inline const std::string Life3 = "LifeUI3";
    static inline const std::string LifeInfinity = "LifeInfinity";

    engine::Prefab snakeHolder;
    engine::Prefab startTransitionPref;
    engine::Prefab resetEffectPref;
    engine::Ref<engine::GameObject> snakeHead;
    engine::Ref<StartPointController> startPoint;
    // The scenes' own end point (EndpointTutorial), by its tag.
    engine::Ref<engine::GameObject> endPoint;
    engine::Ref<engine::GameObject> life1, life2, life3, lifeInfinity;
    ObjectList starUIs, starFragmentUIs, foodList, reverseFoodList, starList, starFragmentList;
    engine::Ref<engine::GameObject> snakeGhost;
    float lastTimeDie = 0;

    GameManagerTutorial();

    // The scene's manager, or null outside a tutorial scene.
    static GameManagerTutorial* Instance() { return instance_.Get(); }

    void ReduceLife();
    void ResetGame();
    void OpenEndPointCover();
    void ResetStartEndPoint();
    // Gathers the scene's reverse food again (one may have been revealed).
    void RefreshReverseFood();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void FindLifeIcons();
    float Now() const;

    static inline engine::Ref<GameManagerTutorial> instance_;
};

}  // namespace taptail
