#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/clock/ClockRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/app/FocusPause.h"
#include "game/app/LevelEndPrompt.h"
#include "game/boosters/GameClocks.h"
#include "game/core/Common.h"
#include "game/core/EmptyBoard.h"
#include "game/progress/DataDirectory.h"
#include "game/progress/UserData.h"

namespace taptail {
namespace {

constexpr double kFrame = 1.0 / 60;
const std::string kBoardScene = "Board";

// An empty board with a main camera, loaded as a scene so that it can be
// loaded again; the player record lives in a scratch folder.
class PlayBoardTest : public ::testing::Test {
  protected:
    PlayBoardTest() {
        directory_ = std::filesystem::temp_directory_path() /
                     (std::string("taptail-play-") +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        DataDirectory::Set(directory_.string());
        UserData::ForgetInstanceForTests();
        engine_.RegisterScene(kBoardScene, [](engine::Engine& engine) {
            EmptyBoard::Build(engine);
            engine::GameObject& camera = engine.scene().CreateObject("Main Camera");
            camera.SetTag("MainCamera");
            camera.AddComponent<engine::Camera>().SetOrthographicSize(2.4f);
        });
        engine_.OnSceneLoaded([this](const std::string&) {
            prompt_ = &engine_.scene().CreateObject("Prompt").AddComponent<LevelEndPrompt>();
            prompt_->onAnswered = [this](LevelEndPrompt::Ending ending) {
                answers_.push_back(ending);
            };
        });
        engine_.LoadScene(kBoardScene);
        engine_.Tick(0);
    }
    ~PlayBoardTest() override {
        UserData::ForgetInstanceForTests();
        DataDirectory::UseDefault();
        std::filesystem::remove_all(directory_);
    }

    Common& common() { return *Common::ShareInstance(); }
    float rootScale() { return engine_.clocks().Get(GameClocks::Root)->localTimeScale(); }
    bool paused() { return common().isGamePause && rootScale() == 0; }
    bool running() { return !common().isGamePause && rootScale() == 1; }

    void Tap() { engine_.input().InjectTouch(0, engine::TouchPhase::Began, {270, 480}); }
    void Release() { engine_.input().InjectTouch(0, engine::TouchPhase::Ended, {270, 480}); }
    // The answers given while ticking for the given seconds.
    std::vector<LevelEndPrompt::Ending> RunPrompt(double seconds) {
        answers_.clear();
        for (double t = 0; t < seconds; t += kFrame) engine_.Tick(kFrame);
        return answers_;
    }
    std::string Label(const char* name) {
        engine::GameObject* object = engine_.scene().Find(name);
        return object ? object->GetComponent<engine::Text>()->text() : "";
    }

    // The empty board rightly reports that it has no start or end point.
    engine::LogCapture log_;
    std::filesystem::path directory_;
    engine::Engine engine_;
    FocusPause focus_;
    LevelEndPrompt* prompt_ = nullptr;
    std::vector<LevelEndPrompt::Ending> answers_;
};

TEST_F(PlayBoardTest, LosingFocusPausesAsTheMenuDoesAndFocusResumes) {
    focus_.OnFocusLost(engine_);
    EXPECT_TRUE(paused());
    EXPECT_TRUE(focus_.isPausing());
    // Window systems may tell twice; the pause is still this one.
    focus_.OnFocusLost(engine_);
    focus_.OnFocusGained(engine_);
    EXPECT_TRUE(running());
    EXPECT_FALSE(focus_.isPausing());
    focus_.OnFocusGained(engine_);
    EXPECT_TRUE(running());
}

TEST_F(PlayBoardTest, FocusLeavesAPauseItDidNotMake) {
    struct Case {
        const char* name;
        bool gamePause;
        float rootScale;
    } cases[] = {
        {"menu open", true, 0},
        {"pause flag alone (a hint panel)", true, 1},
        {"root clock stopped alone", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common().isGamePause = c.gamePause;
        engine_.clocks().Get(GameClocks::Root)->SetLocalTimeScale(c.rootScale);
        focus_.OnFocusLost(engine_);
        focus_.OnFocusGained(engine_);
        EXPECT_EQ(common().isGamePause, c.gamePause);
        EXPECT_EQ(rootScale(), c.rootScale);
    }
}

TEST_F(PlayBoardTest, FocusDoesNotResumeAPauseTakenOverOrABoardLoadedSince) {
    // The menu's resume came while the window was away and the menu paused again.
    focus_.OnFocusLost(engine_);
    common().isGamePause = false;
    focus_.OnFocusGained(engine_);
    EXPECT_FALSE(common().isGamePause);
    EXPECT_EQ(rootScale(), 0);

    // A new board starts unpaused and must stay as its own flow sets it.
    engine_.clocks().Get(GameClocks::Root)->SetLocalTimeScale(1);
    focus_.OnFocusLost(engine_);
    engine_.LoadScene(kBoardScene);
    engine_.Tick(kFrame);
    EXPECT_FALSE(focus_.isPausing());
    common().isGamePause = true;  // say a hint panel is showing
    focus_.OnFocusGained(engine_);
    EXPECT_TRUE(common().isGamePause);
}

TEST_F(PlayBoardTest, APromptWaitsForAShortDelayThenATap) {
    common().isGameOver = true;
    // Taps in the delay (the one that ended the run too) are not answers.
    Tap();
    EXPECT_TRUE(RunPrompt(LevelEndPrompt::kDelay - 0.1).empty());
    EXPECT_EQ(Label("LevelEndHint"), "");
    Release();
    EXPECT_TRUE(RunPrompt(0.5).empty());
    EXPECT_EQ(Label("LevelEndTitle"), "Game over");
    EXPECT_EQ(Label("LevelEndHint"), "Tap to try again");
    // A finger still held from before is no new tap.
    EXPECT_TRUE(RunPrompt(1.0).empty());
    Tap();
    EXPECT_EQ(RunPrompt(kFrame * 2), std::vector{LevelEndPrompt::Ending::GameOver});
    // One answer only: the next board is loading.
    Release();
    RunPrompt(kFrame);
    Tap();
    EXPECT_TRUE(RunPrompt(kFrame * 2).empty());
}

TEST_F(PlayBoardTest, ACompletedBoardAsksForTheNextLevelWhileTheBoardIsPaused) {
    RunPrompt(0.5);
    common().isMapCompleted = true;
    // The delay is real time: a stopped board clock does not hold it up.
    engine_.clocks().Get(GameClocks::Root)->SetLocalTimeScale(0);
    EXPECT_TRUE(RunPrompt(LevelEndPrompt::kDelay + 0.1).empty());
    EXPECT_EQ(Label("LevelEndTitle"), "Level complete!");
    EXPECT_EQ(Label("LevelEndHint"), "Tap for the next level");
    Tap();
    EXPECT_EQ(RunPrompt(kFrame * 2), std::vector{LevelEndPrompt::Ending::Completed});
}

TEST_F(PlayBoardTest, ARunningBoardPromptsNothing) {
    Tap();
    EXPECT_TRUE(RunPrompt(LevelEndPrompt::kDelay * 2).empty());
    EXPECT_EQ(engine_.scene().Find("LevelEndHint"), nullptr);
}

}  // namespace
}  // namespace taptail
