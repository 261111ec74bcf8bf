#pragma once

#include "engine/core/Object.h"

namespace engine {
class Engine;
class GameObject;
struct Prefab;
class Scene;
}  // namespace engine

namespace taptail {

class EndPointController;
class StartPointController;

// The steps every board's manager takes when the board opens and when the
// snake crashes, shared by the level flow and the tutorial scenes' manager.
class LevelOpening {
  public:
    LevelOpening() = delete;

    // The start and end points by tag; a missing one is logged
    // ("Cannot Find StartPoint Object", "Cannot Find EndPoint Object").
    static void FindStartAndEndPoints(engine::Scene& scene,
                                      engine::Ref<StartPointController>& startPoint,
                                      engine::Ref<EndPointController>& endPoint);
    // Makes the snake from the holder template (unless the board brings its
    // own) in the selected skin, and returns its head, or null.
    static engine::GameObject* CreateSnake(engine::Scene& scene, const engine::Prefab& holder,
                                           bool prepareSprint);
    // The full-screen cover whose round hole opens on the head.
    static void PlayTransition(engine::Engine& engine, const engine::Prefab& transition,
                               const engine::GameObject* head);
    // The crash: the camera shakes, a "DiedSnake" ghost from the pool takes
    // the head's place and the head plays its death.
    static engine::GameObject* Crash(engine::Engine& engine, engine::GameObject* head);
};

}  // namespace taptail
