#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "game/progress/SkinEffect.h"

namespace engine {
class ParticleSystem;
class GameObject;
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
class MySnake : public engine::Behaviour {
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
    void AddChild();
    void ResetSnake();
    void ShowDirection();
    void HideDirection();
    void InitSprintEffect();
    void ShowSprintEffect();
    void HideSprintEffect();
    void PlaySnakeEffect();
    void AddSmoke();
    void AddWater();
    void AddHit();
    void DestroyHelmet();

    // Sizes the body segments from 1 down to 0.7 toward the tail.
    void RecalculateSegment();

    static constexpr float kFoodSenseRadius = 0.35f;

  protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void UpdateHelmet();
    void SenseFood();
    void SetSprintEmission(bool on);
};

}  // namespace taptail
