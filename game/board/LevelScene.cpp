/*
 * Assembles a playable level scene from a loaded board: clocks and camera first, then the level
 * flow object, the effect pool, the HUD, and last the ground with the elements on it.
 * BuildFromFile loads a board and hands it to a builder, and RegisterShipped ties one scene name
 * to each shipped file so that its board is loaded when the scene is built. The HUD takes its
 * sprite and toolkit manager from the level flow object, which therefore has to exist before it.
 * The level number is read once and decides both the HUD band and the chapter art.
 */
#include "game/board/LevelScene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/board/BoardFile.h"
#include "game/board/BoardPlacement.h"
#include "game/board/ChapterLook.h"
#include "game/board/ElementMakeUp.h"
#include "game/board/LevelFiles.h"
#include "game/board/LevelTemplates.h"
#include "game/board/WallTiles.h"
#include "game/boosters/GameClocks.h"
#include "game/boosters/ToolkitManager.h"
#include "game/core/CameraController.h"
#include "game/core/Common.h"
#include "game/core/GUIController.h"
#include "game/core/GameManager.h"
#include "game/core/HudBand.h"
#include "game/core/HudReveal.h"
#include "game/core/LevelFlowTemplates.h"
#include "game/core/LevelHud.h"
#include "game/core/Settings.h"
#include "game/core/SnakeTemplates.h"
#include "game/progress/MapManager.h"
#include "game/util/ObjectPool.h"

namespace taptail {
namespace {

constexpr int kSnakeSegmentsBuffered = 8;
const std::string kWallClass = "Wall";
const std::string kGroundLayer = "Background";
// Neighbouring ground sections overlap a little, so no seam shows.
constexpr float kSeamOverlap = 0.02f;
constexpr float kEdgeInset = 0.03f;

// The camera frames the first screen section and, on wide boards, follows
// the head from the first section's centre to the last one's. Our sections
// are one screen wide, so the follow constants are set for that scale.
void AddBoardCamera(engine::Scene& scene, const BoardSettings& settings) {
    engine::GameObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    const float sectionWidth =
        static_cast<float>(BoardScale::kSectionTilesWide) * Settings::SnakeComponentSpace;
    // The board is centred on x = 0, so with sections of width w the first centre is 0 for one
    // section, -w/2 for two and -w for three.
    const float firstCentre = -sectionWidth * static_cast<float>(settings.sections - 1) / 2;
    // The board shows between the HUD band and the prompt strip.
    object.transform().SetPosition({firstCentre, HudBand::CameraRise(settings.cameraSize), -10});
    auto& camera = object.AddComponent<engine::Camera>();
    // The view height and the camera's rise above come from the same cameraSize; changing one
    // without the other shifts the board out of the gap between band and strip.
    camera.SetOrthographicSize(HudBand::ViewHalfHeight(settings.cameraSize));
    camera.SetPixelSize(LevelScene::kScreenWidth, LevelScene::kScreenHeight);
    auto& follow = object.AddComponent<CameraController>();
    follow.numMap = settings.sections;
    follow.sectionSpacing = sectionWidth;
    // Both bounds take the first section's centre, which is 0 on a one-section board and negative
    // on wider ones.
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
    // It has to sit on the manager's own object, because AddLevelHud looks it up there.
    object.AddComponent<ToolkitManager>().listToolkitType = settings.toolkits;
    return manager;
}

// On the band's canvas, so the band is drawn under it; the screen position
// is where flying stars and fragments aim.
void AddSlot(engine::GameObject& band, const std::string& name, const std::string& tag,
             const std::string& sprite, engine::Vec2 position, float size, bool shown) {
    engine::GameObject& slot = HudBand::Place(band, name, position, {size, size});
    slot.SetTag(tag);
    auto& image = slot.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.screenPosition = position;
    image.enabled = shown;
}

void AddLevelHud(engine::Scene& scene, const GameManager& manager, int level) {
    engine::GameObject& band = HudBand::Build(scene, level);
    // The lookup is dereferenced unchecked, so the manager must come from AddLevelFlow, which adds
    // the ToolkitManager beside it.
    GUIController& controls =
        LevelHud::Build(scene, band, *manager.gameObject().GetComponent<ToolkitManager>());
    // Entry i of these arrays goes to slot i of the band's positions, so the names must stay in
    // slot order.
    const std::string* stars[] = {&Settings::StarUI1, &Settings::StarUI2, &Settings::StarUI3};
    const std::string* fragments[] = {&Settings::StarFragmentUI1, &Settings::StarFragmentUI2,
                                      &Settings::StarFragmentUI3};
    for (int i = 0; i < 3; ++i)
        AddSlot(band, *stars[i], Settings::StarUITag, manager.starOutlineSprite,
                HudBand::kStarSlots[i], HudBand::kStarSize, true);
    // Fragment slots show their picture once a fragment has arrived.
    for (int i = 0; i < 3; ++i)
        AddSlot(band, *fragments[i], Settings::StarFragmentUITag, "HUD/StarFragment",
                HudBand::kFragmentSlots[i], HudBand::kFragmentSize, false);
    // The reveal gets both HUD roots, the band with its slots and the separate controls object.
    scene.CreateObject("HUDReveal").AddComponent<HudReveal>().hud = {&band, &controls.gameObject()};
}

// The level being played, as the map's level popup or a replay set it; 0
// for a board played on its own.
int LevelNumber() {
    const MapManager* maps = MapManager::IsActive() ? MapManager::Instance() : nullptr;
    // Negative numbers become 0 as well, which ChapterLook draws as chapter 1.
    return maps ? std::max(0, maps->currentLevelPlayed) : 0;
}

// The chapter's ground under each screen section (every other one
// mirrored, so wide boards do not repeat), over a surround that fills the
// view around the board.
void AddGround(engine::Scene& scene, const Board& board, const ChapterLook& look) {
    const float ppu = static_cast<float>(BoardScale::kPixelsPerUnit);
    const engine::Vec2 size{static_cast<float>(board.map.pixelWidth()) / ppu,
                            static_cast<float>(board.map.pixelHeight()) / ppu};
    engine::GameObject& ground = scene.CreateObject("Ground");
    // The extra 8 units leave 4 on each side of the board. Order -1 keeps the surround beneath the
    // ground sections, which share its sorting layer at order 0.
    makeup::AddLook(ground, look.Sprite("Surround"), size + engine::Vec2{8, 8}, -1)
        .sortingLayerName = kGroundLayer;
    // At least one section, since the width is divided by this count.
    const int sections = std::max(1, board.settings.sections);
    const float sectionWidth = size.x / static_cast<float>(sections);
    for (int i = 0; i < sections; ++i) {
        // Each section after the first reaches back under the one before it;
        // the outer edges stay a little inside the board, under its border
        // walls, whose pieces' soft edges would otherwise show the ground.
        const float left = i > 0 ? -kSeamOverlap : kEdgeInset;
        const float right = i + 1 < sections ? 0 : -kEdgeInset;
        // For a board 20 units wide with two sections, section 0 runs from -9.97 to 0 and section
        // 1 from -0.02 to 9.97: they overlap by 0.02, and each outer edge stays 0.03 inside the
        // board.
        const float x0 = -size.x / 2 + sectionWidth * static_cast<float>(i) + left;
        const float x1 = -size.x / 2 + sectionWidth * static_cast<float>(i + 1) + right;
        engine::GameObject& section = scene.CreateObject("GroundSection", &ground);
        section.transform().SetPosition({(x0 + x1) / 2, 0, 0});
        // The sprite is placed by its centre and sized by the distance between its edges; the
        // height loses the inset twice, once at the top and once at the bottom.
        auto& renderer =
            makeup::AddLook(section, look.Sprite("Ground"), {x1 - x0, size.y - 2 * kEdgeInset}, 0);
        renderer.sortingLayerName = kGroundLayer;
        renderer.flipX = i % 2 == 1;
    }
}

// Works in separate passes over the elements: build them all, link them, then dress the walls.
// Merging the passes would let a link or a wall look for an element that is not built yet.
void AddElements(engine::Scene& scene, const Board& board, const ChapterLook& look) {
    engine::GameObject& root = scene.CreateObject(LevelScene::kBoardObject);
    BuiltElements built;
    for (const PlacedElement& element : board.elements) {
        // The builder holds `element` by reference, which is enough because the prefab lives only
        // for this round of the loop. Position and rotation are set before the class's own build
        // runs, so build can read them or change them.
        const engine::Prefab prefab{
            element.sceneName, [&element](engine::GameObject& object) {
                object.transform().SetPosition(element.placement.position);
                object.transform().SetRotationZ(element.placement.rotationZ);
                element.elementClass->build(object, element);
            }};
        // Filed under the Tiled object id, the key by which the later passes find the built object
        // again.
        built.Add(element.object.id, scene.Instantiate(prefab, &root));
    }
    // Linking waits until the whole board is built, so an element may refer to one that comes
    // after it in the list. Find can be dereferenced because the first pass added each of these
    // ids.
    for (const PlacedElement& element : board.elements)
        if (element.elementClass->link)
            element.elementClass->link(*built.Find(element.object.id), element, built);

    // All walls are offered to Cover before the first Dress, so a wall's look can depend on the
    // complete set and not on the order in the file. A wall that Cover turns down is not dressed
    // and keeps the look its class built.
    WallTiles walls(board.map);
    std::vector<const PlacedElement*> tiled;
    for (const PlacedElement& element : board.elements)
        if (element.elementClass->name == kWallClass && walls.Cover(element.object))
            tiled.push_back(&element);
    for (const PlacedElement* element : tiled)
        walls.Dress(*built.Find(element->object.id), element->object, look);
}

}  // namespace

void LevelScene::AddPool(engine::Scene& scene) {
    // The pool's two lists run in parallel: amountToBuffer[i] is the count for templates[i]. One
    // amount is therefore pushed per template, in the same order, with the snake segments getting
    // 8 and the others the pool's default.
    auto& pool = scene.CreateObject("Pool").AddComponent<ObjectPool>();
    pool.templates = LevelTemplates::PoolEffects();
    for (const engine::Prefab& effect : pool.templates)
        pool.amountToBuffer.push_back(effect.name == Settings::SnakeSegmentPrefPool
                                          ? kSnakeSegmentsBuffered
                                          : pool.defaultBufferAmount);
}

void LevelScene::AddBoard(engine::Scene& scene, const Board& board, int level) {
    const ChapterLook look = ChapterLook::ForLevel(level);
    AddGround(scene, board, look);
    AddElements(scene, board, look);
}

// The part of a level that needs no manager, HUD or elements. The clocks are declared before the
// camera, the first object created here.
void LevelScene::BuildStage(engine::Engine& engine, const Board& board) {
    GameClocks::Declare(engine.clocks());
    AddBoardCamera(engine.scene(), board.settings);
}

std::string LevelScene::SceneName(int level) {
    return Settings::LevelScene + std::to_string(level);
}

void LevelScene::Build(engine::Engine& engine, const Board& board) {
    engine::Scene& scene = engine.scene();
    BuildStage(engine, board);
    const GameManager& manager = AddLevelFlow(scene, board.settings);
    AddPool(scene);
    const int level = LevelNumber();
    AddLevelHud(scene, manager, level);
    AddBoard(scene, board, level);
}

bool LevelScene::BuildFromFile(engine::Engine& engine, const std::filesystem::path& path,
                               Builder build) {
    const BoardLoadResult result = BoardFile::Load(path);
    // Problems are logged even when the board loads, so a logged problem alone does not mean
    // failure; only a missing board does, and then the builder is not called.
    for (const BoardProblem& problem : result.problems) engine::Log::Error(problem.ToString());
    if (!result.board) {
        engine::Log::Error(path.string() + ": the board was not loaded");
        return false;
    }
    build(engine, *result.board);
    return true;
}

int LevelScene::RegisterShipped(engine::Engine& engine) {
    const auto levels = LevelFiles::ShippedLevels();
    // The path is copied into the callback because `levels` is gone by the time a scene is built.
    // Registering does not open the board files, so the returned count says how many were found,
    // not how many will load.
    for (const LevelFiles::Level& level : levels)
        engine.RegisterScene(SceneName(level.number),
                             [path = level.path](engine::Engine& e) { BuildFromFile(e, path); });
    return static_cast<int>(levels.size());
}

}  // namespace taptail
