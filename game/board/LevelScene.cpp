#include "game/board/LevelScene.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/board/BoardFile.h"
#include "game/board/BoardPlacement.h"
#include "game/board/LevelFiles.h"
#include "game/board/LevelTemplates.h"
#include "game/boosters/GameClocks.h"
#include "game/boosters/ToolkitManager.h"
#include "game/core/CameraController.h"
#include "game/core/Common.h"
#include "game/core/GameManager.h"
#include "game/core/LevelFlowTemplates.h"
#include "game/core/LevelHud.h"
#include "game/core/Settings.h"
#include "game/core/SnakeTemplates.h"
#include "game/util/ObjectPool.h"

namespace taptail {
namespace {

constexpr int kSnakeSegmentsBuffered = 8;

// The camera frames the first screen section and, on wide boards, follows
// the head from the first section's centre to the last one's. Our sections
// are one screen wide, so the follow constants are set for that scale.
void AddCamera(engine::Scene& scene, const BoardSettings& settings) {
    engine::GameObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    const float sectionWidth =
        static_cast<float>(BoardScale::kSectionTilesWide) * Settings::SnakeComponentSpace;
    const float firstCentre = -sectionWidth * static_cast<float>(settings.sections - 1) / 2;
    object.transform().SetPosition({firstCentre, 0, -10});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(settings.cameraSize);
    camera.SetPixelSize(LevelScene::kScreenWidth, LevelScene::kScreenHeight);
    auto& follow = object.AddComponent<CameraController>();
    follow.numMap = settings.sections;
    follow.sectionSpacing = sectionWidth;
    follow.startLeftBound = firstCentre;
    follow.rightMargin = firstCentre;
    follow.deadZone = LevelScene::kCameraDeadZone;
}

GameManager& AddLevelFlow(engine::Scene& scene, const BoardSettings& settings) {
    engine::GameObject& object = scene.CreateObject("GameManager");
    object.AddComponent<Common>();
    auto& manager = object.AddComponent<GameManager>();
    manager.snakeHolder = SnakeTemplates::SnakeHolder();
    manager.startTransitionPref = LevelFlowTemplates::StartTransition();
    manager.starFragmentPref = LevelFlowTemplates::StarFragment();
    manager.resetEffectPref = LevelTemplates::ResetEffect();
    object.AddComponent<ToolkitManager>().listToolkitType = settings.toolkits;
    return manager;
}

void AddPool(engine::Scene& scene) {
    auto& pool = scene.CreateObject("Pool").AddComponent<ObjectPool>();
    pool.templates = LevelTemplates::PoolEffects();
    for (const engine::Prefab& effect : pool.templates)
        pool.amountToBuffer.push_back(effect.name == Settings::SnakeSegmentPrefPool
                                          ? kSnakeSegmentsBuffered
                                          : pool.defaultBufferAmount);
}

void AddSlot(engine::Scene& scene, engine::GameObject& hud, const std::string& name,
             const std::string& tag, const std::string& sprite, engine::Vec2 position, bool shown) {
    engine::GameObject& slot = scene.CreateObject(name, &hud);
    slot.SetTag(tag);
    auto& image = slot.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.screenPosition = position;
    image.enabled = shown;
}

void AddHud(engine::Scene& scene, const GameManager& manager) {
    engine::GameObject& hud = scene.CreateObject("HUD");
    const std::string* stars[] = {&Settings::StarUI1, &Settings::StarUI2, &Settings::StarUI3};
    const std::string* fragments[] = {&Settings::StarFragmentUI1, &Settings::StarFragmentUI2,
                                      &Settings::StarFragmentUI3};
    for (int i = 0; i < 3; ++i)
        AddSlot(scene, hud, *stars[i], Settings::StarUITag, manager.starOutlineSprite,
                LevelScene::kStarSlots[i], true);
    // Fragment slots show their picture once a fragment has arrived.
    for (int i = 0; i < 3; ++i)
        AddSlot(scene, hud, *fragments[i], Settings::StarFragmentUITag, "HUD/StarFragment",
                LevelScene::kFragmentSlots[i], false);
}

void AddElements(engine::Scene& scene, const Board& board) {
    engine::GameObject& root = scene.CreateObject(LevelScene::kBoardObject);
    BuiltElements built;
    for (const PlacedElement& element : board.elements) {
        const engine::Prefab prefab{
            element.sceneName, [&element](engine::GameObject& object) {
                object.transform().SetPosition(element.placement.position);
                object.transform().SetRotationZ(element.placement.rotationZ);
                element.elementClass->build(object, element);
            }};
        built.Add(element.object.id, scene.Instantiate(prefab, &root));
    }
    for (const PlacedElement& element : board.elements)
        if (element.elementClass->link)
            element.elementClass->link(*built.Find(element.object.id), element, built);
}

}  // namespace

std::string LevelScene::SceneName(int level) {
    return Settings::LevelScene + std::to_string(level);
}

void LevelScene::Build(engine::Engine& engine, const Board& board) {
    engine::Scene& scene = engine.scene();
    GameClocks::Declare(engine.clocks());
    AddCamera(scene, board.settings);
    const GameManager& manager = AddLevelFlow(scene, board.settings);
    AddPool(scene);
    AddHud(scene, manager);
    LevelHud::Build(scene, *manager.gameObject().GetComponent<ToolkitManager>());
    AddElements(scene, board);
}

bool LevelScene::BuildFromFile(engine::Engine& engine, const std::filesystem::path& path) {
    const BoardLoadResult result = BoardFile::Load(path);
    for (const BoardProblem& problem : result.problems) engine::Log::Error(problem.ToString());
    if (!result.board) {
        engine::Log::Error(path.string() + ": the board was not loaded");
        return false;
    }
    Build(engine, *result.board);
    return true;
}

int LevelScene::RegisterShipped(engine::Engine& engine) {
    const auto levels = LevelFiles::ShippedLevels();
    for (const LevelFiles::Level& level : levels)
        engine.RegisterScene(SceneName(level.number),
                             [path = level.path](engine::Engine& e) { BuildFromFile(e, path); });
    return static_cast<int>(levels.size());
}

}  // namespace taptail
