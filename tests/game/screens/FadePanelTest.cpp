/*
 * Runs the panel that covers the screen, switches the scene and uncovers it again, one fixed frame
 * at a time on an engine whose scenes are stubs. A stub counts its loads and leaves one board
 * object behind, so a test can tell which scene is live and how often it was loaded. Tests ask for
 * a scene by name, advance the clock with Tick and compare the cover's alpha, the animator's
 * triggers and the active scene at chosen moments before and after the switch.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScreenPanel.h"
#include "game/core/Settings.h"
#include "game/screens/FadeCover.h"
#include "game/screens/FadePanel.h"
#include "support/Frames.h"

namespace taptail {
namespace {

using testing::kFrame;

// Starts in Play without a panel. A test either builds one in the scene with AuthoredPanel or lets
// FadePanel::Instance make it.
class FadePanelTest : public ::testing::Test {
  protected:
    FadePanelTest() {
        // The name is captured by value because the callback runs again on later loads, long after
        // this loop variable is gone.
        for (const std::string name : {"Play", "MapSelect", "Level3"})
            engine_.RegisterScene(name, [this, name](engine::Engine& e) {
                ++loads_[name];
                e.scene().CreateObject(name + " board");
            });
        engine_.LoadScene("Play");
    }

    // The panel as a scene places it: the manager with its cover as first child.
    FadePanel& AuthoredPanel() {
        engine::GameObject& root = engine_.scene().CreateObject("FadePanel");
        engine::GameObject& cover = engine_.scene().CreateObject("Cover", &root);
        FadeCover::Build(cover);
        return root.AddComponent<FadePanel>();
    }
    void RunSeconds(double seconds) {
        // The 1e-9 slack keeps rounding in the summed frame times from adding one frame too many
        // when the span is a whole number of frames.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) engine_.Tick(kFrame);
    }
    float CoverAlpha(FadePanel& panel) const { return panel._image->color.a; }
    bool TriggerSet(FadePanel& panel, const std::string& trigger, long long since) const {
        // The history also holds triggers from before the request, such as those of the panel's
        // own start, so records older than the given frame are passed over.
        for (const auto& record : panel._anim->triggerHistory())
            if (record.name == trigger && record.frame >= since) return true;
        return false;
    }

    engine::Engine engine_;
    std::map<std::string, int> loads_;
};

TEST_F(FadePanelTest, CoversLoadsHalfASecondLaterAndUncoversOverTheNewScene) {
    FadePanel& panel = AuthoredPanel();
    engine_.Tick(kFrame);
    EXPECT_EQ(panel._panel->name(), "Cover");
    EXPECT_GT(CoverAlpha(panel), 0.9f) << "the first scene starts covered";
    RunSeconds(0.5);
    EXPECT_EQ(CoverAlpha(panel), 0) << "and is uncovered when the panel starts";

    // Taken before the request, so a trigger set in this same frame still counts.
    const long long asked = engine_.time().frameCount;
    panel.LoadLevel(Settings::MapSelectScene);
    EXPECT_TRUE(TriggerSet(panel, Settings::ScreenFadeInTrigger, asked)) << "at once";
    // The switch is due half a second after the request: 0.45 s is just before it, and the 0.1 s
    // run further down ends at 0.55 s, just after it.
    RunSeconds(0.45);
    EXPECT_EQ(CoverAlpha(panel), 1) << "opaque before the switch";
    EXPECT_EQ(engine_.activeSceneName(), "Play");
    EXPECT_TRUE(panel.isCovering());

    RunSeconds(0.1);
    EXPECT_EQ(engine_.activeSceneName(), "MapSelect");
    EXPECT_EQ(loads_["MapSelect"], 1);
    EXPECT_NE(engine_.scene().Find("MapSelect board"), nullptr);
    EXPECT_EQ(engine_.scene().Find("Play board"), nullptr);
    EXPECT_TRUE(TriggerSet(panel, Settings::ScreenFadeOutTrigger, asked));
    EXPECT_FALSE(panel.isCovering());
    EXPECT_EQ(FadePanel::Instance(), &panel) << "the same panel survives the load";
    EXPECT_GT(CoverAlpha(panel), 0.5f) << "the new scene is revealed gradually";

    RunSeconds(0.45);
    EXPECT_EQ(CoverAlpha(panel), 0);
}

TEST_F(FadePanelTest, ReplayingReloadsTheActiveSceneByItsOwnName) {
    FadePanel* panel = FadePanel::Instance();  // made on demand, with a cover of its own
    panel->LoadLevel("Level3");
    RunSeconds(1);
    panel->LoadLevel(engine_.activeSceneName());
    RunSeconds(1);
    EXPECT_EQ(engine_.activeSceneName(), "Level3");
    // Once for the first request and once for the replay.
    EXPECT_EQ(loads_["Level3"], 2);
    EXPECT_EQ(CoverAlpha(*panel), 0);
}

TEST_F(FadePanelTest, ASecondRequestWhileCoveringLoadsTheLastNameForBothLoads) {
    FadePanel* panel = FadePanel::Instance();
    engine_.Tick(kFrame);
    panel->LoadLevel("Level3");
    RunSeconds(0.2);
    panel->LoadLevel(Settings::MapSelectScene);
    RunSeconds(1);
    // The requests fall due at about 0.5 s and 0.7 s and share one stored name. The second request
    // overwrites it before either load runs, so MapSelect loads twice and Level3 not at all.
    EXPECT_EQ(loads_["Level3"], 0);
    EXPECT_EQ(loads_["MapSelect"], 2);
    EXPECT_EQ(panel->sceneName(), "MapSelect");
}

TEST_F(FadePanelTest, AnUnknownSceneIsReportedAndTheScreenStaysUncovered) {
    FadePanel* panel = FadePanel::Instance();
    // Lets the cover of the first scene clear, so that alpha 0 at the end means the failed request
    // left nothing covered.
    RunSeconds(0.5);
    engine::LogCapture log;
    panel->LoadLevel("Level999");
    RunSeconds(1);
    EXPECT_TRUE(log.ContainsError("FadePanel: there is no scene named \"Level999\""));
    EXPECT_FALSE(panel->isCovering());
    EXPECT_EQ(CoverAlpha(*panel), 0);
    EXPECT_EQ(engine_.activeSceneName(), "Play");
}

TEST_F(FadePanelTest, ALoadAskedBeforeThePanelStartsKeepsTheScreenCovered) {
    FadePanel* panel = FadePanel::Instance();
    panel->LoadLevel("Level3");  // in the same frame, before Start
    RunSeconds(0.4);
    // With no request pending, the starting panel would be fading the cover out by now; the early
    // request has to win over that.
    EXPECT_EQ(CoverAlpha(*panel), 1);
    RunSeconds(0.2);
    EXPECT_EQ(engine_.activeSceneName(), "Level3");
}

}  // namespace
}  // namespace taptail
