#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/clock/ClockRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/ScriptPlayer.h"
#include "game/board/BoardFile.h"
#include "game/board/BoardsMapWriter.h"
#include "game/board/LevelScene.h"
#include "game/boosters/GameClocks.h"
#include "game/boosters/ToolkitManager.h"
#include "game/core/Common.h"
#include "game/core/GUIController.h"
#include "game/progress/UserData.h"
#include "game/screens/PopupManager.h"
#include "game/screens/SharedScreens.h"
#include "game/util/SceneObjectHelper.h"
#include "support/ScratchRecord.h"

namespace taptail::testing {

// A whole level scene, as the game builds it, on a small board: the snake
// leaves the start point at the bottom going up column 4 (one tile every
// 1.5 s) towards a wall at row 3; stars, two star fragments, a helmet and
// a monster sit off its path; every toolkit is offered. The shared popups
// and the player record (in a scratch folder) are there too. The first
// seconds of the opening transition have run; the snake waits for its
// first tap.
class LevelBoard : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60;
    static inline const engine::Vec2 kBoardPoint{270, 600};
    static constexpr double kOpeningSeconds = 3;

    using Edit = std::function<void(BoardsMapWriter&)>;

    static BoardsMapWriter DefaultBoard() {
        using P = BoardsMapWriter;
        BoardsMapWriter writer;
        writer.MapProperty(BoardFile::kToolkitsProperty, "string",
                           "TOOLKIT_REVERSE_FOOD, TOOLKIT_SHIELD, TOOLKIT_MONSTER_HUNTER, "
                           "TOOLKIT_TIME_FREEZE, TOOLKIT_TIME_SLOW, TOOLKIT_SURVIVAL, "
                           "TOOLKIT_STAR_EATER, TOOLKIT_IMMORTAL_SNAKE, "
                           "TOOLKIT_STAR_FRAGMENT_EATER");
        writer.Tile("StartPoint", 4, 13, {P::Property("direction", "string", "Top")});
        writer.Tile("Wall", 4, 3);
        writer.Tile("Star", 0, 0);
        writer.Tile("Star", 8, 0);
        writer.Tile("StarFragment", 8, 10);
        writer.Tile("StarFragment", 8, 11);
        writer.Tile("Helmet", 0, 8);
        writer.Tile("ReverseFood", 0, 12);
        writer.Tile(
            "Monster", 7, 1,
            {P::Property("direction", "string", "Left"), P::Property("patrolRange", "float", 0.9)});
        writer.Tile("EndPoint", 8, 15, {P::Property("direction", "string", "Top")});
        return writer;
    }

    void Build(const Edit& edit = nullptr) {
        BoardsMapWriter writer = DefaultBoard();
        if (edit) edit(writer);
        const BoardLoadResult result = BoardFile::Parse(writer.Text(), "test.tmj");
        ASSERT_TRUE(result.board.has_value());
        SharedScreens::Ensure(engine_);
        LevelScene::Build(engine_, *result.board);
        engine_.Tick(kFrame);
        // The HUD shows once the opening transition has cleared.
        RunSeconds(kOpeningSeconds);
        common_ = Common::ShareInstance();
        hud_ = GUIController::Instance();
        toolkits_ = ToolkitManager::Instance();
    }

    void RunSeconds(double seconds) {
        engine_.RunFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame);
    }
    void Tap(engine::Vec2 at = kBoardPoint) {
        engine_.input().InjectTouch(0, engine::TouchPhase::Began, at);
        engine_.input().InjectTouch(0, engine::TouchPhase::Ended, at);
        engine_.RunFrames(2, kFrame);
    }
    // The first tap, then a moment for the snake to get going.
    void StartRun() {
        Tap();
        RunSeconds(0.5);
    }
    // A press and release on the named element, as a finger gives it.
    void Click(const std::string& name) {
        engine::GameObject* element = Find(name);
        ASSERT_NE(element, nullptr) << name;
        auto* events = engine_.scene().FindObjectOfType<engine::EventSystem>();
        ASSERT_NE(events, nullptr);
        ASSERT_TRUE(events->Click(*element)) << name;
        engine_.RunFrames(1, kFrame);
    }
    // A finger put down on the element (and kept there).
    void PressAndHold(const std::string& name) {
        engine::GameObject* element = Find(name);
        ASSERT_NE(element, nullptr) << name;
        const engine::Vec2 at =
            element->GetComponent<engine::RectTransform>()->ScreenRect().center();
        engine_.input().InjectTouch(0, engine::TouchPhase::Began, at);
        engine_.RunFrames(1, kFrame);
    }
    void Lift() {
        engine_.input().InjectTouch(0, engine::TouchPhase::Ended, {0, 0});
        engine_.RunFrames(1, kFrame);
    }
    // An active element by name or by path ("MenuToolkitConfirm/ConfirmButton").
    engine::GameObject* Find(const std::string& path) {
        engine::GameObject* found = ScriptPlayer::FindElement(engine_, path);
        return found && found->activeInHierarchy() ? found : nullptr;
    }
    std::string TextOf(const std::string& name) {
        engine::GameObject* object = Find(name);
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    float Scale(const std::string& clock) { return engine_.clocks().Get(clock)->localTimeScale(); }
    PopupManager& popups() { return *PopupManager::Instance(); }
    bool Shown(const std::string& popup) { return popups().isShown(popup); }
    // The balance is what was earned less what was spent.
    void SetScoin(int scoin) {
        UserData& record = UserData::Instance();
        record.SetEarnScoin(record.UsedScoin() + scoin);
        record.SetScoin(scoin);
    }
    int Scoin() { return UserData::Instance().Scoin(); }

    ScratchRecord record_{"taptail-level"};  // first: outlives the engine
    engine::LogCapture log_;
    engine::Engine engine_;
    Common* common_ = nullptr;
    GUIController* hud_ = nullptr;
    ToolkitManager* toolkits_ = nullptr;
};

}  // namespace taptail::testing
