#include <gtest/gtest.h>

#include <string>

#include "engine/clock/ClockRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/app/FocusPause.h"
#include "game/boosters/GameClocks.h"
#include "game/core/Common.h"
#include "game/core/EmptyBoard.h"
#include "support/Frames.h"
#include "support/MainCamera.h"
#include "support/ScratchRecord.h"

namespace taptail {
namespace {

using testing::kFrame;
const std::string kBoardScene = "Board";

// An empty board with a main camera, loaded as a scene so that it can be
// loaded again; the player record lives in a scratch folder.
class PlayBoardTest : public ::testing::Test {
  protected:
    PlayBoardTest() {
        engine_.RegisterScene(kBoardScene, [](engine::Engine& engine) {
            EmptyBoard::Build(engine);
            testing::AddMainCamera(engine);
        });
        engine_.LoadScene(kBoardScene);
        engine_.Tick(0);
    }

    Common& common() { return *Common::ShareInstance(); }
    float rootScale() { return engine_.clocks().Get(GameClocks::Root)->localTimeScale(); }
    bool paused() { return common().isGamePause && rootScale() == 0; }
    bool running() { return !common().isGamePause && rootScale() == 1; }

    // The empty board rightly reports that it has no start or end point.
    engine::LogCapture log_;
    testing::ScratchRecord record_{"taptail-play"};  // first: outlives the engine
    engine::Engine engine_;
    FocusPause focus_;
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

}  // namespace
}  // namespace taptail
