/*
 * Makes the game's scenes known to the engine by name and opens the first one. Register has to run
 * before Start, which refuses a name the engine does not hold.
 */
#include "game/app/GameScenes.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/board/LevelScene.h"
#include "game/board/SurvivalScene.h"
#include "game/core/Settings.h"
#include "game/screens/MapSelectScene.h"
#include "game/screens/PlayScene.h"
#include "game/screens/SharedScreens.h"
#include "game/tutorials/TutorialScenes.h"

namespace taptail {

void GameScenes::Register(engine::Engine& engine) {
    engine.RegisterScene(Settings::PlayScene, PlayScene::Build);
    engine.RegisterScene(Settings::MapSelectScene, MapSelectScene::Build);
    engine.RegisterScene(SurvivalScene::kSceneName, SurvivalScene::Build);
    LevelScene::RegisterShipped(engine);
    TutorialScenes::Register(engine);
}

bool GameScenes::Start(engine::Engine& engine, const std::string& scene) {
    // Checked before anything is created, so an unknown name leaves the engine as it was.
    if (!engine.HasScene(scene)) {
        engine::Log::Error("There is no scene named \"" + scene + "\"");
        return false;
    }
    // The shared screens are ensured before the scene loads.
    SharedScreens::Ensure(engine);
    engine.LoadScene(scene);
    return true;
}

}  // namespace taptail
