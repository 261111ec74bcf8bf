#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "game/core/ISnakeHead.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace taptail {

class SnakeSegment;

// On the head of a board's second snake: the counterpart of MySnake. It
// moves by the same segment movement and turns on the same taps (through
// FemaleInputController), always to its own side. Unlike the player's
// snake it lays a corner marker at every turn, plays no turn sound, grows
// with new copies of its segment template (deferred while its tail waits
// at a marker), keeps its own helmet and draws its tail with its own sprite.
class FemaleSnake : public engine::Behaviour, public ISnakeHead {
  public:
    engine::Ref<SnakeSegment> segment;
    engine::Ref<engine::GameObject> snakeHelmet;
    std::vector<engine::Ref<engine::GameObject>> childList;
    // Segments still to add; the board sets the first growth.
    int pendingAddChildCount = 0;
    engine::Ref<engine::GameObject> lastChild;
    engine::Ref<engine::GameObject> snakeHolder;
    engine::Prefab snakeCornerPref;
    engine::Prefab snakeCornerFlipPref;
    engine::Prefab snakeSegmentPref;
    std::string tailSprite;
    std::string segmentSprite;
    engine::Ref<engine::GameObject> midSegment;
    engine::Ref<engine::GameObject> lastSegment;
    bool isNearFood = false;
    engine::Ref<engine::ParticleSystem> helmetStarPS;
    engine::Ref<engine::ParticleSystem> helmetRingPS;
    // False until a tap has armed the snake.
    bool isStart = false;
    bool isHaveHelmet = false;
    bool isTurnRight = true;
    engine::Vec3 turnPos{};
    // The board's first growth, given again by every reset.
    int initialAddChildCount = 0;

    void TurnRight();
    void TurnLeft();
    // Back to two segments plus the board's first growth, unarmed, without
    // its corner markers or deferred growth. The start point puts the
    // pieces back in place.
    void ResetSnake();

    void AddChild() override;
    void PlaySnakeEffect() override;
    void PunchBody() override;
    void AddSmoke() override;
    void AddWater() override;
    void AddHit() override;
    bool HasHelmet() const override { return isHaveHelmet; }
    void WearHelmet() override { isHaveHelmet = true; }
    void DestroyHelmet() override { isHaveHelmet = false; }

  protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void Turn(bool right);
    void SetSprite(engine::GameObject* piece, const std::string& sprite);
};

}  // namespace taptail
