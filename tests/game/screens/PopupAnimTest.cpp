/*
 * Checks how a popup animates open and closed, how it limits button presses, and how it answers
 * the back key. The tests author a popup through Shown(), which sets popup_, and the scale and
 * alpha helpers read the scene through that pointer, so Shown() has to come first. Time moves only
 * when RunSeconds() ticks the engine, so an expectation placed right after a call sees what that
 * call did at once.
 */
#include <string>

#include "engine/input/Input.h"
#include "game/screens/PopupAnim.h"
#include "game/util/SceneObjectHelper.h"
#include "tests/game/screens/PopupTestScene.h"

namespace taptail {
namespace {

// A popup kept in the scene, counting its close button presses.
class TestPopup : public PopupAnim {
  public:
    int closes = 0;
    using PopupAnim::ClaimButtonClick;

  protected:
    void OnCloseButton() override {
        // Counting comes on top of the base handling, which still runs, so a press really closes
        // the popup.
        ++closes;
        PopupAnim::OnCloseButton();
    }
};

class PopupAnimTest : public testing::PopupTestScene {
  protected:
    TestPopup& Shown(const std::string& skip = "") {
        popup_ = &AuthoredPopup("MenuTest", nullptr, skip);
        return popup_->AddComponent<TestPopup>();
    }
    // The name must belong to a descendant of popup_, so a part left out through `skip` cannot be
    // asked for here.
    engine::GameObject& Part(const std::string& name) {
        return *SceneObjectHelper::FindInChildren(*popup_, name);
    }
    float PanelScale() { return Part("Popup").transform().localScale().x; }
    float TitleScale() { return Part("Title").transform().localScale().x; }
    float BgAlpha() { return Part("BG").GetComponent<engine::Image>()->color.a; }

    engine::GameObject* popup_ = nullptr;
};

TEST_F(PopupAnimTest, OpenGrowsThePanelThenTheTitleWhileTheScreenDims) {
    Shown();
    EXPECT_EQ(PanelScale(), 0);
    EXPECT_EQ(BgAlpha(), 0);
    RunSeconds(0.2);
    EXPECT_GT(PanelScale(), 0.5f);
    EXPECT_EQ(TitleScale(), 0) << "the title waits 0.3 s";
    EXPECT_GT(BgAlpha(), 0);
    EXPECT_LT(BgAlpha(), 0.7f);
    // 0.2 + 0.25 = 0.45 s: the panel is done, while the title has had only 0.15 s since its start.
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(PanelScale(), 1);
    EXPECT_GT(TitleScale(), 0);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(TitleScale(), 1);
    EXPECT_FLOAT_EQ(BgAlpha(), 0.7f);
}

TEST_F(PopupAnimTest, CloseHidesAfterHalfASecondThenRunsTheCallback) {
    TestPopup& popup = Shown();
    RunSeconds(0.7);
    bool called = false;
    popup.DeactivePopupAnim(*popup_, [&] {
        EXPECT_FALSE(popup_->activeSelf()) << "the callback comes after the hiding";
        called = true;
    });
    RunSeconds(0.3);
    EXPECT_EQ(TitleScale(), 0);
    EXPECT_GT(PanelScale(), 0) << "the panel starts shrinking at 0.2 s";
    EXPECT_TRUE(popup_->activeSelf());
    // 0.3 + 0.15 = 0.45 s stops just short of the half second and the next 0.1 s passes it, so the
    // two checks bracket the callback.
    RunSeconds(0.15);
    EXPECT_FALSE(called);
    RunSeconds(0.1);
    EXPECT_TRUE(called);
    EXPECT_EQ(BgAlpha(), 0);
}

TEST_F(PopupAnimTest, DestroyCloseRemovesTheInstanceAfterTheAnimation) {
    TestPopup& popup = Shown();
    // The Ref turns false once the object is gone, while popup_ and popup would dangle, so the
    // last check goes through the Ref.
    engine::Ref<engine::GameObject> object(popup_);
    popup.DestroyPopupAnim(*popup_);
    RunSeconds(0.45);
    EXPECT_TRUE(object);
    RunSeconds(0.1);
    EXPECT_FALSE(object);
}

TEST_F(PopupAnimTest, ReopeningWhileClosingStaysOpen) {
    TestPopup& popup = Shown();
    RunSeconds(0.7);
    popup.DeactivePopupAnim(*popup_);
    RunSeconds(0.3);
    popup.OpenPopup(*popup_);
    // Runs well past the half second at which the interrupted closing would have hidden the popup.
    RunSeconds(1);
    EXPECT_TRUE(popup_->activeSelf());
    EXPECT_FLOAT_EQ(PanelScale(), 1);
}

TEST_F(PopupAnimTest, MissingDescendantShowsAndHidesWithoutAnimation) {
    for (const std::string missing : {"BG", "Popup", "Title"}) {
        SCOPED_TRACE(missing);
        TestPopup& popup = Shown(missing);
        // With "Popup" left out the scene calls the panel "Panel"; in the other two passes this
        // lookup gives null and the panel is found as "Popup".
        engine::GameObject* panel = SceneObjectHelper::FindInChildren(*popup_, "Panel");
        if (!panel) panel = &Part("Popup");
        RunSeconds(testing::kFrame);
        EXPECT_EQ(panel->transform().localScale().x, 1) << "shown as authored";
        bool called = false;
        popup.DeactivePopupAnim(*popup_, [&] { called = true; });
        // No frame runs between the call and this check, so the callback has to run inside the
        // call.
        EXPECT_TRUE(called);
        EXPECT_FALSE(popup_->activeSelf());
        scene().Destroy(*popup_);
        RunSeconds(testing::kFrame);
    }
}

TEST_F(PopupAnimTest, ButtonsFireOncePerShowing) {
    TestPopup& popup = Shown();
    EXPECT_TRUE(popup.ClaimButtonClick());
    EXPECT_FALSE(popup.ClaimButtonClick()) << "a closing popup ignores further taps";
    popup_->SetActive(false);
    popup_->SetActive(true);
    EXPECT_TRUE(popup.ClaimButtonClick()) << "showing again rearms the buttons";
}

TEST_F(PopupAnimTest, HeldBackKeyClosesOnceAndOnlyAShownPopup) {
    TestPopup& popup = Shown();
    RunSeconds(0.7);
    // The key stays down for the rest of the test, so the 36 frames of the next 0.6 s must count
    // as one press.
    engine_.input().InjectKey(engine::Key::Escape, true);
    RunSeconds(0.6);
    EXPECT_EQ(popup.closes, 1);
    EXPECT_FALSE(popup_->activeSelf());
    EXPECT_TRUE(popup.isButtonClicked());
    RunSeconds(0.5);
    EXPECT_EQ(popup.closes, 1) << "a hidden popup does not hear the key";
}

}  // namespace
}  // namespace taptail
