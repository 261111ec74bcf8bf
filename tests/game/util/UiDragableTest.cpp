/*
 * Drives a draggable element with injected touches and checks the icon that follows the finger and
 * the positions passed to its two callbacks. Each touch phase gets a frame of its own, and the
 * callbacks append to lists in the fixture that the tests read at the end. One test drags a source
 * under a canvas, the other a source with no parent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/util/DragableUI.h"
#include "support/Frames.h"

namespace taptail {
namespace {

using engine::GameObject;
using engine::TouchPhase;
using engine::Vec2;

using testing::kFrame;

// A toolkit-like button at the screen's centre (540 x 960 screen, no camera).
class UiDragable : public ::testing::Test {
  protected:
    UiDragable() {
        events_ = &engine_.scene().CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    }

    // A null parent leaves the source outside any canvas. Centred on (270, 480), the square spans
    // (170, 380) to (370, 580), so the touches in both tests stay within it.
    DragableUI& MakeSource(GameObject* parent) {
        GameObject& object = engine_.scene().CreateObject("toolkit", parent);
        object.AddComponent<engine::RectTransform>().sizeDelta = {200, 200};
        object.AddComponent<engine::Image>().sprite = "UI/Toolkit";
        auto& drag = object.AddComponent<DragableUI>();
        drag.onDragging = [this](Vec2 at) { dragged_.push_back(at); };
        drag.onDrop = [this](Vec2 at) { dropped_.push_back(at); };
        return drag;
    }

    void Touch(TouchPhase phase, Vec2 at) {
        engine_.input().InjectTouch(0, phase, at);
        engine_.Tick(kFrame);
    }

    engine::Engine engine_;
    engine::EventSystem* events_;
    std::vector<Vec2> dragged_, dropped_;
};

TEST_F(UiDragable, IconFollowsThePointerOnTopOfTheCanvasAndGoesOnDrop) {
    GameObject& canvas = engine_.scene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    DragableUI& drag = MakeSource(&canvas);
    // Created after the source, so an icon placed merely next to the source would not be last.
    GameObject& later = engine_.scene().CreateObject("later", &canvas);

    Touch(TouchPhase::Began, {270, 480});
    Touch(TouchPhase::Moved, {300, 500});
    GameObject* icon = drag.draggingIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name(), "icon");
    // Last child, after everything already on the canvas: drawn on top.
    ASSERT_EQ(canvas.children().size(), 3u);
    EXPECT_EQ(canvas.children()[1], &later);
    EXPECT_EQ(canvas.children().back(), icon);
    EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite, "UI/Toolkit");
    EXPECT_EQ(icon->GetComponent<engine::RectTransform>()->ScreenRect().center(), (Vec2{300, 500}));
    // The icon never hides the surface under the pointer.
    EXPECT_EQ(events_->RaycastAll({300, 500}), std::vector<GameObject*>{&drag.gameObject()});

    Touch(TouchPhase::Moved, {320, 560});
    Touch(TouchPhase::Ended, {330, 570});
    // The press at (270, 480) reports nothing, while the release at (330, 570) counts both as the
    // last drag and as the drop.
    EXPECT_EQ(dragged_, (std::vector<Vec2>{{300, 500}, {320, 560}, {330, 570}}));
    EXPECT_EQ(dropped_, (std::vector<Vec2>{{330, 570}}));
    EXPECT_EQ(drag.draggingIcon(), nullptr);
    EXPECT_EQ(engine_.scene().Find("icon"), nullptr);
}

TEST_F(UiDragable, WithoutACanvasNoIconAndNoDragEvents) {
    DragableUI& drag = MakeSource(nullptr);
    Touch(TouchPhase::Began, {270, 480});
    Touch(TouchPhase::Moved, {300, 500});
    EXPECT_EQ(drag.draggingIcon(), nullptr);
    // The gesture runs on to its release, so the drop is also checked with no icon present.
    Touch(TouchPhase::Moved, {320, 560});
    Touch(TouchPhase::Ended, {330, 570});
    EXPECT_EQ(engine_.scene().Find("icon"), nullptr);
    EXPECT_TRUE(dragged_.empty());
    EXPECT_TRUE(dropped_.empty());
}

}  // namespace
}  // namespace taptail
