/*
 * Checks how touches and mouse presses find UI elements and turn into clicks and drags. Tests lay
 * out images in screen pixels, then either ask the event system directly with RaycastAll and
 * Click, or inject input and run a frame so that it goes the whole way through the engine. Results
 * come back through click counters captured by the button listeners and through DragRecorder,
 * which logs drag events. Hit tests, the pointer-over-UI query and canvas groups are checked
 * against the same kind of layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Frames.h"

namespace {

using engine::GameObject;
using engine::TouchPhase;
using engine::Vec2;

using taptail::testing::kFrame;

// Put on an element beside its image, it logs the drag callbacks in the order they arrive, so a
// test can compare the whole sequence at once.
class DragRecorder : public engine::Component, public engine::DragHandler {
  public:
    void OnBeginDrag(const engine::PointerEventData& data) override { Record("begin", data); }
    void OnDrag(const engine::PointerEventData& data) override { Record("drag", data); }
    void OnEndDrag(const engine::PointerEventData& data) override { Record("end", data); }

    std::vector<std::string> events;
    // Overwritten by each event, so after a drag it holds the position given to OnEndDrag.
    Vec2 last;

  private:
    void Record(const char* what, const engine::PointerEventData& data) {
        events.push_back(what);
        last = data.position;
    }
};

// Screen 540 x 960 without a camera; 0.5 pixels per reference unit.
class UiEventSystem : public ::testing::Test {
  protected:
    UiEventSystem() {
        events_ = &engine_.scene().CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        engine_.Tick(kFrame);
    }

    GameObject& MakeCanvas(const char* name, int sortingOrder) {
        GameObject& object = engine_.scene().CreateObject(name);
        object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
        return object;
    }

    // An image covering min..max, in screen pixels from its parent's top-left corner.
    GameObject& MakeImage(const char* name, GameObject& parent, Vec2 min, Vec2 max) {
        // At 0.5 pixels per unit, pixels double into reference units, and y is negated because
        // layout positions grow upwards. {100, 100}..{200, 200} becomes position {200, -200} and
        // size {200, 200}. Offsets add up through nested parents.
        GameObject& object = engine_.scene().CreateObject(name, &parent);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 1}, {0, 1});
        rect.pivot = {0, 1};
        rect.anchoredPosition = {min.x * 2, -min.y * 2};
        rect.sizeDelta = (max - min) * 2;
        object.AddComponent<engine::Image>();
        return object;
    }

    // The listener keeps a reference to the caller's counter, so the counter must outlive any
    // click on the button.
    engine::Button& MakeButton(GameObject& object, int& clicks) {
        auto& button = object.AddComponent<engine::Button>();
        button.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // Runs a frame for each touch, so that a press, a move and a release are handled in separate
    // frames as from a real finger.
    void Touch(TouchPhase phase, Vec2 at) {
        engine_.input().InjectTouch(0, phase, at);
        engine_.Tick(kFrame);
    }

    engine::Engine engine_;
    // Points at a component owned by the scene. It must not be used once a test has destroyed its
    // object.
    engine::EventSystem* events_;
};

TEST_F(UiEventSystem, HitsTopMostFirstByCanvasOrderThenHierarchy) {
    // The later canvas is drawn under the earlier one because of its order.
    GameObject& popup = MakeCanvas("Popup", 1);
    GameObject& hud = MakeCanvas("Hud", 0);
    GameObject& panel = MakeImage("panel", hud, {0, 0}, {540, 960});
    GameObject& button = MakeImage("button", panel, {100, 100}, {200, 200});
    GameObject& dialog = MakeImage("dialog", popup, {150, 150}, {300, 300});
    GameObject& label = engine_.scene().CreateObject("label", &button);
    // 1000 units are 500 pixels, enough to cover both points tested below, so the label would
    // appear in the lists if text took hits.
    label.AddComponent<engine::RectTransform>().sizeDelta = {1000, 1000};
    label.AddComponent<engine::Text>().SetText("Go");  // labels let taps through

    EXPECT_EQ(events_->RaycastAll({160, 160}),
              (std::vector<GameObject*>{&dialog, &button, &panel}));
    // This point lies outside the dialog, which starts at 150, so the popup canvas has nothing to
    // offer despite its higher order.
    EXPECT_EQ(events_->RaycastAll({110, 110}), (std::vector<GameObject*>{&button, &panel}));

    // Two different ways out of hit testing: the button is still drawn but takes no hits, while
    // the dialog's image is switched off.
    button.GetComponent<engine::Image>()->raycastTarget = false;
    dialog.GetComponent<engine::Image>()->enabled = false;
    EXPECT_EQ(events_->RaycastAll({160, 160}), std::vector<GameObject*>{&panel});
    panel.SetActive(false);
    EXPECT_TRUE(events_->RaycastAll({160, 160}).empty());
    EXPECT_FALSE(engine_.input().IsPointerOverUI({160, 160}));
    dialog.GetComponent<engine::Image>()->enabled = true;
    // The dialog, at 150..300, is now the one element taking hits: it covers {160, 160} but not
    // {400, 400}.
    EXPECT_TRUE(engine_.input().IsPointerOverUI({160, 160}));
    EXPECT_FALSE(engine_.input().IsPointerOverUI({400, 400}));
}

TEST_F(UiEventSystem, CanvasGroupStopsRaycastsForItsSubtreeOnly) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    GameObject& back = MakeImage("back", canvas, {0, 0}, {540, 960});
    GameObject& group = MakeImage("group", canvas, {100, 100}, {300, 300});
    GameObject& inner = MakeImage("inner", group, {20, 20}, {80, 80});  // 120..180 on screen
    auto& canvasGroup = group.AddComponent<engine::CanvasGroup>();
    canvasGroup.blocksRaycasts = false;
    // The point is over both the group's own image and the inner one, and both let it through to
    // the back.
    EXPECT_EQ(events_->RaycastAll({160, 160}), std::vector<GameObject*>{&back});
    // A nested group cannot switch blocking back on; ignoring parents can.
    auto& nested = inner.AddComponent<engine::CanvasGroup>();
    EXPECT_EQ(events_->RaycastAll({160, 160}), std::vector<GameObject*>{&back});
    nested.ignoreParentGroups = true;
    // The inner image takes hits again, while the group's own image stays out because its setting
    // has not changed.
    EXPECT_EQ(events_->RaycastAll({160, 160}), (std::vector<GameObject*>{&inner, &back}));
    canvasGroup.blocksRaycasts = true;
    canvasGroup.alpha = 0.5f;
    // The nested group follows its parent again, so the two alphas multiply: 0.5 x 0.5 = 0.25.
    nested.ignoreParentGroups = false;
    nested.alpha = 0.5f;
    EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(inner), 0.25f);
}

TEST_F(UiEventSystem, SimulatedClickRunsTheButtonOnceAndOnlyWhenInteractable) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    GameObject& object = MakeImage("button", canvas, {100, 100}, {200, 200});
    GameObject& icon = MakeImage("icon", object, {20, 20}, {40, 40});
    int clicks = 0;
    engine::Button& button = MakeButton(object, clicks);

    EXPECT_TRUE(events_->Click(icon));  // a child's click reaches the button
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    events_->Click(object);
    // Restored so that the next click is stopped by the canvas group alone. The group sits on the
    // canvas, above the button, and its setting still reaches it.
    button.interactable = true;
    canvas.AddComponent<engine::CanvasGroup>().interactable = false;
    events_->Click(object);
    EXPECT_EQ(clicks, 1);
    // Neither the canvas nor anything above it has a button, so the click finds no taker.
    EXPECT_FALSE(events_->Click(canvas));
}

TEST_F(UiEventSystem, PointerClickNeedsPressAndReleaseOnTheSameButton) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    int clicks = 0, otherClicks = 0;
    MakeButton(MakeImage("ok", canvas, {100, 100}, {200, 200}), clicks);
    MakeButton(MakeImage("cancel", canvas, {300, 100}, {400, 200}), otherClicks);

    Touch(TouchPhase::Began, {150, 150});
    // The finger slips by {2, 1} pixels between press and release, which still counts as a click.
    Touch(TouchPhase::Ended, {152, 151});
    EXPECT_EQ(clicks, 1);
    Touch(TouchPhase::Began, {150, 150});
    Touch(TouchPhase::Ended, {350, 150});  // released over the other button
    // A mouse press and release goes the same way as a touch. It brings the count to 2, which also
    // shows that the gesture before it added nothing.
    engine_.input().InjectMouseButton(0, true, {150, 150});
    engine_.Tick(kFrame);
    engine_.input().InjectMouseButton(0, false, {150, 150});
    engine_.Tick(kFrame);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(otherClicks, 0);
}

TEST_F(UiEventSystem, DragBeginsPastTheThresholdStepsAndEndsWithoutAClick) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    GameObject& source = MakeImage("source", canvas, {100, 100}, {200, 200});
    auto& recorder = source.AddComponent<DragRecorder>();
    int clicks = 0;
    // The button shares the element with the recorder, so one press could become either a click or
    // a drag.
    MakeButton(source, clicks);

    Touch(TouchPhase::Began, {150, 150});
    Touch(TouchPhase::Moved, {152, 150});  // under the threshold
    EXPECT_TRUE(recorder.events.empty());
    // 20 pixels from the press, where the move before was 2, so the drag begins here.
    Touch(TouchPhase::Moved, {170, 150});
    Touch(TouchPhase::Moved, {400, 600});  // drags go on outside the element
    Touch(TouchPhase::Ended, {410, 610});
    // The two moves past the threshold and the release give three drag events between begin and
    // end. The last position is the release point, far outside the element.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"begin", "drag", "drag", "drag", "end"}));
    EXPECT_EQ(recorder.last, (Vec2{410, 610}));
    EXPECT_EQ(clicks, 0);

    // A press that starts outside drags nothing.
    recorder.events.clear();
    // Nothing lies under this press. The finger then moves onto the source and lifts there, but
    // the element under the press decides who is dragged.
    Touch(TouchPhase::Began, {400, 400});
    Touch(TouchPhase::Moved, {150, 150});
    Touch(TouchPhase::Ended, {150, 150});
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(UiEventSystem, WithoutAnEventSystemNothingIsOverTheUi) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    MakeImage("panel", canvas, {0, 0}, {540, 960});
    // The panel covers the whole screen and stays in the scene throughout, so the later change of
    // answer comes from the event system being gone.
    EXPECT_TRUE(engine_.input().IsPointerOverUI({10, 10}));
    engine_.scene().Destroy(events_->gameObject());
    engine_.Tick(kFrame);
    EXPECT_FALSE(engine_.input().IsPointerOverUI({10, 10}));
}

}  // namespace
