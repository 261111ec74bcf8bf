#include "game/board/SurvivalScene.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardElementRegistry.h"
#include "game/board/BoardPlacement.h"
#include "game/board/ElementMakeUp.h"
#include "game/board/LevelScene.h"
#include "game/board/SurvivalFoodController.h"
#include "game/boosters/GameClocks.h"
#include "game/core/Common.h"
#include "game/core/GameManagerSurvival.h"
#include "game/core/HudScore.h"
#include "game/core/Settings.h"

namespace taptail {
namespace {

// The screen of a one-section board, world units.
constexpr float kHalfWidth = 1.35f;
constexpr float kHalfHeight = BoardScale::kDefaultCameraSize;
// The frame's walls stand half on the screen, so that the food, which keeps
// clear of every collider, still finds room near the edges.
constexpr float kWallThickness = 0.3f;

void AddCamera(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0, 0, -10});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(BoardScale::kDefaultCameraSize);
    camera.SetPixelSize(LevelScene::kScreenWidth, LevelScene::kScreenHeight);
}

// A wall of the frame, made as the boards make theirs.
void AddWall(engine::Scene& scene, engine::GameObject& board, engine::Vec2 centre,
             engine::Vec2 size) {
    const ElementClass* wall = BoardElementRegistry::Default().Find("Wall");
    PlacedElement element;
    element.elementClass = wall;
    element.placement.position = centre;
    element.placement.size = size;
    element.sceneName = wall->name;
    engine::GameObject& object = scene.CreateObject(wall->name, &board);
    object.transform().SetPosition(centre);
    wall->build(object, element);
}

void AddFrame(engine::Scene& scene) {
    engine::GameObject& board = scene.CreateObject(LevelScene::kBoardObject);
    const engine::Vec2 across{2 * kHalfWidth + kWallThickness, kWallThickness};
    const engine::Vec2 along{kWallThickness, 2 * kHalfHeight};
    AddWall(scene, board, {0, kHalfHeight}, across);
    AddWall(scene, board, {0, -kHalfHeight}, across);
    AddWall(scene, board, {-kHalfWidth, 0}, along);
    AddWall(scene, board, {kHalfWidth, 0}, along);
}

void AddFood(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("SurvivalFood");
    object.SetTag(Settings::FoodTag);
    const engine::Vec2 tile{Settings::SnakeComponentSpace, Settings::SnakeComponentSpace};
    auto& food = object.AddComponent<SurvivalFoodController>();
    makeup::AddLook(object, food.food, tile);
    object.AddComponent<engine::BoxCollider2D>(tile);
}

}  // namespace

void SurvivalScene::Build(engine::Engine& engine) {
    engine::Scene& scene = engine.scene();
    GameClocks::Declare(engine.clocks());
    AddCamera(scene);
    engine::GameObject& level = scene.CreateObject("GameManager");
    level.AddComponent<Common>();
    level.AddComponent<GameManagerSurvival>();
    LevelScene::AddPool(scene);
    HudScore::AddTo(scene);
    AddFrame(scene);
    AddFood(scene);
}

}  // namespace taptail
