#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "game/core/ISnakeHead.h"
#include "game/progress/SkinEffect.h"

namespace engine {
class ParticleSystem;
class GameObject;
class Scene;
}  // namespace engine

namespace taptail {

class SnakeSegment;

// On the snake head: owns the chain of body segments (growth, reset, the
// tapering of their sizes) and the head's effects (direction indicator,
// helmet, sprint trail, food sensing, eat and hit effects).
//
// Invariants: childList holds at least "MidSegment" and "LastSegment"; only
// its last entry is the tail; consecutive pieces link both ways, the head
// being ahead of childList[0].
class MySnake : public engine::Behaviour, public ISnakeHead {
  public:
    engine::Ref<SnakeSegment> segment;
    engine::Ref<engine::GameObject> snakeHelmet;
    std::vector<engine::Ref<engine::GameObject>> childList;
    engine::Ref<engine::GameObject> snakeDirection;
    engine::Ref<engine::GameObject> lastChild;
    engine::Ref<engine::GameObject> sprintEffect;
    engine::Ref<engine::GameObject> snakeHolder;
    engine::Prefab snakeSegmentPref;
    engine::Ref<engine::GameObject> midSegment;
    engine::Ref<engine::GameObject> lastSegment;
    bool isNearFood = false;
    SkinEffect skinEffect;
    engine::Ref<engine::ParticleSystem> helmetStarPS;
    engine::Ref<engine::ParticleSystem> helmetRingPS;

    void TurnRight();
    void TurnLeft();
    void AddChild() override;
    void ResetSnake();
    void ShowDirection();
    void HideDirection();
    void InitSprintEffect();
    void ShowSprintEffect();
    void HideSprintEffect();
    void PlaySnakeEffect() override;
    void PunchBody() override;
    void AddSmoke() override;
    void AddWater() override;
    void AddHit() override;
    // The player's helmet is the level's (Common.isHaveHelmet).
    bool HasHelmet() const override;
    void WearHelmet() override;
    void DestroyHelmet() override;

    // The player's snake: the head under the holder tagged "SnakeHolder"
    // (a two-snake board has a second head of the same name).
    static MySnake* InScene(const engine::Scene& scene);

    // Sizes the body segments from 1 down to 0.7 toward the tail.
    void RecalculateSegment();

  protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void SetSprintEmission(bool on);
};

}  // namespace taptail
