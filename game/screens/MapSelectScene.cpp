/*
 * Builds the level map's objects and ties them together before the map starts to run. The order
 * matters: the camera movement and the controller come first because the art and the HUD are built
 * with them, and the returned parts are then copied into the controller. Only after that can the
 * buttons be looked up through the controller and handed to the scroll area, which cancels their
 * presses.
 */
#include "game/screens/MapSelectScene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/board/LevelFiles.h"
#include "game/board/LevelScene.h"
#include "game/core/CameraMovement.h"
#include "game/core/Settings.h"
#include "game/screens/BackKeyPrompt.h"
#include "game/screens/FadePanel.h"
#include "game/screens/MapArt.h"
#include "game/screens/MapEffects.h"
#include "game/screens/MapHud.h"
#include "game/screens/MapLayout.h"
#include "game/screens/MapSelectionController.h"
#include "game/screens/StringConstrain.h"
#include "game/util/NonCanvasButton.h"

namespace taptail {
namespace {

CameraMovement& AddMapCamera(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0, 0, -10});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(MapLayout::kViewHalfHeight);
    camera.SetPixelSize(LevelScene::kScreenWidth, LevelScene::kScreenHeight);
    return object.AddComponent<CameraMovement>();
}

// Gives the number of level entries to draw, and logs each reason why it falls short of the
// shipped levels. With 80 shipped levels and 50 playable ones, the log names Level51 as the absent
// board and the map gets 50 entries. A count above kLevelsOnMap is cut to that limit, since the
// map has no room for more.
int PlayableLevels() {
    const std::size_t shipped = LevelFiles::ShippedLevels().size();
    const int playable = static_cast<int>(LevelFiles::PlayableLevels().size());
    if (shipped == 0) engine::Log::Error("The map found no shipped levels");
    if (static_cast<std::size_t>(playable) < shipped)
        engine::Log::Error("The map stops at level " + std::to_string(playable) +
                           ": there is no board Level" + std::to_string(playable + 1));
    if (playable > MapLayout::kLevelsOnMap)
        engine::Log::Error("The map shows only the first " +
                           std::to_string(MapLayout::kLevelsOnMap) + " levels");
    return std::min(playable, MapLayout::kLevelsOnMap);
}

}  // namespace

void MapSelectScene::Build(engine::Engine& engine) {
    engine::Scene& scene = engine.scene();
    CameraMovement& cameraMovement = AddMapCamera(scene);
    // An event system already in the scene is kept, so a second one is not added beside it.
    if (!scene.FindObjectOfType<engine::EventSystem>())
        scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();

    auto& controller =
        scene.CreateObject("MapSelectionController").AddComponent<MapSelectionController>();
    const MapArt::Built art = MapArt::Build(scene, PlayableLevels(), controller);
    const MapHud::Built hud = MapHud::Build(scene, controller, cameraMovement);

    // MapButtonAt searches this list, so it must be filled before the loop below asks for the
    // buttons.
    controller._mapsBtnList = art.entries;
    controller.unlockChapter2 = art.unlockChapter2;
    controller.unlockChapter3 = art.unlockChapter3;
    controller.coinText = hud.coinText;
    controller.energyText = hud.energyText;
    controller.mapContentPanel = hud.mapContentPanel;
    controller.scrollRect = hud.scrollRect;
    controller.loginFBBtn = hud.loginFBBtn;
    controller.avatar = hud.avatar;
    controller.username = hud.username;
    controller.survivalButton = hud.survivalButton;
    controller.survivalBestText = hud.survivalBestText;
    controller.starUI = MapArt::kStarFilledSprite;
    controller.starMapSelectionEffect = MapEffects::StarFill();
    controller.chapter1UnlockPref = MapEffects::ChapterUnlock(1);
    controller.chapter2UnlockPref = MapEffects::ChapterUnlock(2);
    controller.chapter3UnlockPref = MapEffects::ChapterUnlock(3);

    // Presses on the map's sprite buttons that the scroll area takes from them.
    for (std::size_t i = 0; i < art.entries.size(); ++i)
        if (engine::GameObject* button = controller.MapButtonAt(static_cast<int>(i)))
            hud.scrollRect->mapButtons.emplace_back(button->GetComponent<NonCanvasButton>());
    // The chapter overlays are tapped like level buttons, so a drag must cancel their presses too.
    // An overlay that was not built is skipped.
    for (const engine::Ref<engine::GameObject>& overlay : {art.unlockChapter2, art.unlockChapter3})
        if (overlay)
            hud.scrollRect->mapButtons.emplace_back(overlay->GetComponent<NonCanvasButton>());
    // Other camera updates come with a scroll, so this one places the camera for the content's
    // initial position.
    cameraMovement.CameraPosUpdate();

    // The prompt sits on the controller's object and so shares its lifetime. Its confirm action
    // captures nothing and depends on no map object.
    auto& back = controller.gameObject().AddComponent<BackKeyPrompt>();
    back.title = StringConstrain::BackToStartTitle;
    back.message = StringConstrain::BackToStartMsg;
    back.onConfirm = [] { FadePanel::LoadThroughFade(Settings::PlayScene); };
}

}  // namespace taptail
