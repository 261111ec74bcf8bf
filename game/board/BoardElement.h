#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "game/screens/SoundID.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace taptail {

// What the board elements share when the snake head touches them.
struct BoardElement {
    BoardElement() = delete;

    // Elements react to the head alone, known by its name; body segments pass.
    static bool IsSnakeHead(const engine::Collider2D& other);
    // Reports a lost life to the level's manager, or to the tutorial
    // scenes' manager while Common.isFreeStyleTutorial is set.
    static void LoseLife();
    // The same, naming the head that crashed (a board may carry two snakes).
    static void LoseLife(engine::GameObject& head);
    static void PlaySound(SoundID id);
    // The head's eat animation.
    static void SetEatTrigger(engine::GameObject& head);
    // An effect of the kind from the object pool, placed at the position and
    // sent back after 3 s; null (logged) when there is no pool or no such kind.
    static engine::GameObject* TakeEffect(const std::string& kind, engine::Vec3 position);
    // The same at x and y, keeping the depth (z) the effect was authored with.
    static engine::GameObject* TakeEffectKeepingDepth(const std::string& kind,
                                                      engine::Vec2 position);

    static constexpr float kEffectReturnSeconds = 3;
};

}  // namespace taptail
