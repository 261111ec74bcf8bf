#include "game/board/SurvivalScene.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/board/BoardFile.h"
#include "game/board/ElementMakeUp.h"
#include "game/board/LevelFiles.h"
#include "game/board/LevelScene.h"
#include "game/board/SurvivalFoodController.h"
#include "game/core/Common.h"
#include "game/core/GameManagerSurvival.h"
#include "game/core/HudBand.h"
#include "game/core/HudLives.h"
#include "game/core/Settings.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

const std::string kHudTitle = "SURVIVAL";
const std::string kBestScoreLabel = "BestScoreValue";
// Where the level's stars sit on the band.
constexpr engine::Vec2 kBestScoreAt{290, 50};
constexpr engine::Vec2 kBestScoreSize{150, 44};
constexpr float kBestScoreFont = 34;
constexpr engine::Color kBestScoreInk{1, 0.97f, 0.88f, 1};

void AddFood(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("SurvivalFood");
    object.SetTag(Settings::FoodTag);
    const engine::Vec2 tile{Settings::SnakeComponentSpace, Settings::SnakeComponentSpace};
    auto& food = object.AddComponent<SurvivalFoodController>();
    makeup::AddLook(object, food.food, tile);
    object.AddComponent<engine::BoxCollider2D>(tile);
}

// The level's band with the board's name in place of the level number and
// the best score in place of the stars; there are no lives to show.
engine::Text& AddSurvivalHud(engine::Scene& scene) {
    engine::GameObject& band = HudBand::Build(scene, 0);
    if (auto* name =
            SceneObjectHelper::GetComponentInChildren<engine::Text>(band, HudBand::kLevelLabelName))
        name->SetText(kHudTitle);
    for (const char* lives : {"LifeHeart", HudLives::kLabelName})
        if (engine::GameObject* piece = SceneObjectHelper::FindInChildren(band, lives))
            piece->SetActive(false);
    auto& best = HudBand::Place(band, kBestScoreLabel, kBestScoreAt, kBestScoreSize)
                     .AddComponent<engine::Text>();
    best.fontSize = kBestScoreFont;
    best.color = kBestScoreInk;
    return best;
}

}  // namespace

std::filesystem::path SurvivalScene::BoardPath() {
    return LevelFiles::LevelsDirectory() / "survival" / "Survival.tmj";
}

void SurvivalScene::Build(engine::Engine& engine) {
    engine::Scene& scene = engine.scene();
    // The board has no start or end point by design: only what stops it
    // from loading is worth a line.
    const BoardLoadResult result = BoardFile::Load(BoardPath());
    for (const BoardProblem& problem : result.problems)
        if (problem.blocking) engine::Log::Error(problem.ToString());
    if (!result.board) {
        engine::Log::Error(BoardPath().string() + ": the survival board was not loaded");
        return;
    }
    LevelScene::BuildStage(engine, *result.board);
    LevelScene::AddPool(scene);
    LevelScene::AddBoard(scene, *result.board, Settings::SurvivalOpenLevel);

    engine::GameObject& level = scene.CreateObject("GameManager");
    level.AddComponent<Common>();
    auto& manager = level.AddComponent<GameManagerSurvival>();
    manager.bestScoreText = &AddSurvivalHud(scene);
    AddFood(scene);
}

}  // namespace taptail
