#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/board/EndPointController.h"
#include "game/board/StartPointController.h"
#include "game/boosters/GameClocks.h"
#include "game/boosters/ToolkitManager.h"
#include "game/core/Common.h"
#include "game/core/GameManager.h"
#include "game/core/InputController.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/core/SnakeTemplates.h"
#include "game/progress/MapManager.h"
#include "game/progress/UserData.h"
#include "game/screens/PopupManager.h"
#include "game/screens/SoundManager.h"
#include "game/util/ObjectPool.h"
#include "support/Frames.h"
#include "support/MainCamera.h"
#include "support/ScratchRecord.h"
#include "support/SoundRequests.h"

namespace taptail::flowtest {

using testing::kFrame;
inline const engine::Vec2 kScreenCentre{270, 480};
using testing::CountSound;

// A small level made of objects: camera, level state and manager, pool,
// start point (facing up, below the centre), end point with its cover and
// decorations, the HUD slots, and one tagged piece of each kind the board
// reset restores. The player record lives in a scratch folder. The first
// frame has run: the snake stands at the start point, waiting for a tap.
class FlowBoard : public ::testing::Test {
  protected:
    FlowBoard() {}
    // Builds the board for the level number and runs its first frame.
    void Build(int level = 3) {
        engine::Scene& scene = engine_.scene();
        GameClocks::Declare(engine_.clocks());
        MapManager::Instance()->currentLevelPlayed = level;

        testing::AddMainCamera(engine_);

        engine::GameObject& levelObject = scene.CreateObject("Level");
        common_ = &levelObject.AddComponent<Common>();
        manager_ = &levelObject.AddComponent<GameManager>();
        levelObject.AddComponent<ToolkitManager>();

        auto& pool = scene.CreateObject("Pool").AddComponent<ObjectPool>();
        pool.templates = {SnakeTemplates::SnakeSegment(), Effect(Settings::TapEffectPool),
                          Effect(GameManager::DiedSnakePool)};

        engine::GameObject& start = scene.CreateObject("StartPoint");
        start.SetTag(Settings::StartPointTag);
        start.transform().SetPosition({0, -1, 0});
        start.AddComponent<StartPointController>().direction =
            StartPointController::StartPointDirection::Top;
        scene.CreateObject(Settings::StartPointCover, &start).SetActive(false);

        engine::GameObject& end = scene.CreateObject("EndPoint");
        end.SetTag(Settings::EndPointTag);
        end.transform().SetPosition({0, 2, 0});
        auto& endPoint = end.AddComponent<EndPointController>();
        endCover_ =
            &scene.CreateObject(Settings::EndPointCover, &end).AddComponent<engine::Animator>();
        endPoint.closeFx = &scene.CreateObject("CloseFx", &end);
        endPoint.openFx = &scene.CreateObject("OpenFx", &end);
        endPoint.openFx->SetActive(false);

        const std::string* stars[] = {&Settings::StarUI1, &Settings::StarUI2, &Settings::StarUI3};
        const std::string* fragments[] = {&Settings::StarFragmentUI1, &Settings::StarFragmentUI2,
                                          &Settings::StarFragmentUI3};
        for (int i = 0; i < 3; ++i) {
            const float x = 150.0f + 120.0f * static_cast<float>(i);
            Slot(*stars[i], Settings::StarUITag, {x, 40}).sprite = manager_->starOutlineSprite;
            Slot(*fragments[i], Settings::StarFragmentUITag, {x, 100}).enabled = false;
        }
        for (const std::string* tag :
             {&Settings::StarTag, &Settings::StarFragmentTag, &Settings::RockTag,
              &Settings::SmallRockTag, &Settings::HelmetTag})
            scene.CreateObject(*tag).SetTag(*tag);

        engine_.Tick(kFrame);
        snake_ = scene.Find(Settings::SnakeHead)->GetComponent<MySnake>();
    }

    static engine::Prefab Effect(const std::string& kind) {
        return {kind, [](engine::GameObject&) {}};
    }

    engine::Image& Slot(const std::string& name, const std::string& tag, engine::Vec2 at) {
        engine::GameObject& slot = engine_.scene().CreateObject(name);
        slot.SetTag(tag);
        auto& image = slot.AddComponent<engine::Image>();
        image.screenPosition = at;
        return image;
    }

    void RunSeconds(double seconds) {
        engine_.RunFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame);
    }
    // A quick tap: down in one frame, up in the next.
    void Tap(engine::Vec2 at = kScreenCentre) {
        engine_.input().InjectTouch(0, engine::TouchPhase::Began, at);
        engine_.input().InjectTouch(0, engine::TouchPhase::Ended, at);
        engine_.RunFrames(2, kFrame);
    }
    // The first tap of the run, then long enough for the turn limit to pass.
    void StartRun() {
        Tap();
        RunSeconds(0.5);
    }

    int Turns() const { return CountSound(SoundID::SnakeTurn); }
    float HeadRotation() const { return engine::NormalizeDegrees(snake_->transform().rotationZ()); }
    InputController& input() { return *snake_->gameObject().GetComponent<InputController>(); }
    PopupManager& popups() { return *PopupManager::Instance(); }
    double now() const { return engine_.time().time; }

    testing::ScratchRecord record_{"taptail-flow"};  // first: outlives the engine
    engine::Engine engine_;
    Common* common_ = nullptr;
    GameManager* manager_ = nullptr;
    MySnake* snake_ = nullptr;
    engine::Animator* endCover_ = nullptr;
};

}  // namespace taptail::flowtest
