#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace taptail {

// On a level's main camera. Boards wider than one screen are made of
// sections side by side; the camera follows the head sideways with a dead
// zone and, while the game is paused, lets the player drag the view to look
// around. A gate turn pans the camera itself (GateCornerController); the
// controller keeps off meanwhile.
//
// The layout and feel values default to a board of 6.5-unit sections; the
// level scene sets them for its own board scale:
//   leftBound  = startLeftBound
//   rightBound = (numMap - 1) x sectionSpacing + rightMargin
class CameraController : public engine::Behaviour {
  public:
    // Number of screen-wide sections of the board (at least 1).
    int numMap = 1;
    // Found by the name "SnakeHead" when not set.
    engine::Ref<engine::GameObject> snakeHead;
    // Smallest and largest camera x, set at start from the layout below.
    float leftBound = 0;
    float rightBound = 0;

    // Camera x of the leftmost view.
    float startLeftBound = -0.5f;
    // World units between the centres of neighbouring sections.
    float sectionSpacing = 6.5f;
    // Camera x of the rightmost view, past the last section's left edge.
    float rightMargin = 1.5f;
    // How far the head may lead or trail the camera's x before it follows.
    float deadZone = 1.5f;
    // Fraction of the remaining way covered per second while following and
    // while looking around.
    float followRate = 8;
    float lookRate = 5;

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    void Follow(engine::Vec3 position, float dt);
    void LookAround(engine::Vec3 position, float dt);
    // How far the first touch moved sideways this frame, in world units;
    // 0 when it did not move or lies over the user interface.
    float DragThisFrame();
    engine::GameObject* FindHead();

    int dragFinger_ = -1;
    engine::Vec2 lastDragPoint_;
};

}  // namespace taptail
