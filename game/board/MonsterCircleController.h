#pragma once

#include "engine/math/Vector.h"
#include "game/board/MonsterBehaviour.h"
#include "game/board/MonsterMotion.h"

namespace taptail {

// The orbiting monster: circles a centre for ever once the snake is out,
// its sprite turning with it, and buzzes when it hits the snake.
class MonsterCircleController : public MonsterBehaviour {
  public:
    // The side on which the centre lies.
    using PatrolDirection = MonsterSide;

    PatrolDirection direction = PatrolDirection::Left;
    // Negative: clockwise on screen.
    float degreesPerSecond = -65;
    // World units.
    float radius = 1;

    engine::Vec3 center{};
    // The offset from the centre.
    engine::Vec3 v{};
    engine::Vec3 originalPosition{};
    float originalRotation = 0;

    // Back to its level-start place and heading.
    void ResetMonster() override;

  protected:
    void Start() override;
    void Update() override;
    void OnSnakeHit() override;

  private:
    void FindCentre();
};

}  // namespace taptail
