/*
 * Plays the welcome of the first introductory scene as one tween sequence, and gives the base
 * class this scene's goal and its way out. Start runs the base set-up and then the intro, which
 * pauses the game and hides the tap-to-play prompt; the sequence's completion handler undoes both.
 * The sequence outlives the call that builds it, so its lambdas hold Refs and test them before
 * use.
 */
#include "game/tutorials/TutorialScene1Controller.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/Analytics.h"
#include "game/core/Common.h"
#include "game/core/Settings.h"
#include "game/screens/FadePanel.h"
#include "game/screens/PopupManager.h"

namespace taptail {
namespace {

constexpr float kFade = 0.5f;
constexpr float kRiseAfter = 1;
constexpr float kRiseSeconds = 1.5f;
constexpr float kHold = 1;
constexpr float kLeaveSeconds = 1;
constexpr float kLeaveStagger = 0.2f;
constexpr float kLeaveBy = 500;
constexpr float kIntroDim = 0.85f;

// No target object is passed, unlike in MoveBy, so the caller's lambdas have to cope with a
// destroyed image or text themselves.
engine::Tweener& Alpha(engine::Engine& engine, std::function<float()> get,
                       std::function<void(float)> set, float to, float seconds) {
    return engine.tweens().Value(std::move(get), std::move(set), to, seconds);
}

engine::Tweener& MoveBy(engine::Engine& engine, engine::Text& text, engine::Vec2 by,
                        float seconds) {
    auto* rect = text.gameObject().GetComponent<engine::RectTransform>();
    engine::Ref<engine::RectTransform> target(rect);
    const engine::Vec2 from = rect ? rect->anchoredPosition : engine::Vec2{};
    return engine.tweens().Value(
        0, 1, seconds,
        [target, from, by](float t) {
            if (target) target->anchoredPosition = from + by * t;
        },
        &text.gameObject());
}

}  // namespace

void TutorialScene1Controller::Start() {
    TutorialSceneController::Start();
    if (auto* analytics = Analytics::Instance()) analytics->LogScreen("Play Tutorial");
    ShowTextAnim();
}

void TutorialScene1Controller::ShowTextAnim() {
    // Tested before the pause is set: if a part is missing there is no sequence, and so nothing
    // that would lift the pause again.
    if (!tutorial || !bg || !text1 || !text2 || !text3) return;
    // The snake waits for the welcome to end before a tap can start it.
    if (Common* common = Common::ShareInstance()) common->isGamePause = true;
    if (auto* popups = PopupManager::Instance()) popups->HideTapToPlay();
    tutorial->SetActive(true);
    engine::Engine& e = engine();
    engine::Ref<engine::Image> dim = bg;
    auto dimGet = [dim] { return dim ? dim->color.a : 0.0f; };
    auto dimSet = [dim](float a) {
        if (dim) dim->color.a = a;
    };
    engine::Sequence& sequence = e.tweens().CreateSequence();
    sequence.Append(Alpha(e, dimGet, dimSet, kIntroDim, kFade));
    // In layout units: times kIntroUnit the lines rise by 360, 240 and 120 canvas units.
    const float rises[] = {150, 100, 50};
    engine::Text* lines[] = {text1.Get(), text2.Get(), text3.Get()};
    // One line finishes before the next appears: 0.5 to fade in, 1 to wait and 1.5 to rise make 3
    // seconds a line.
    for (int i = 0; i < 3; ++i) {
        engine::Ref<engine::Text> line(lines[i]);
        // Cleared now, because the line's own fade comes later in the sequence and it could be
        // seen until then.
        line->color.a = 0;
        sequence.Append(Alpha(
            e, [line] { return line ? line->color.a : 0.0f; },
            [line](float a) {
                if (line) line->color.a = a;
            },
            1, kFade));
        sequence.AppendInterval(kRiseAfter);
        sequence.Append(MoveBy(e, *lines[i], {0, rises[i] * kIntroUnit}, kRiseSeconds));
    }
    sequence.AppendInterval(kHold);
    // Taken once, before the inserts lengthen the sequence: 0.5 + 3 * 3 + 1 = 10.5 seconds. The
    // lines leave at 10.5, 10.7 and 10.9.
    const float leaveAt = sequence.duration();
    for (int i = 0; i < 3; ++i)
        sequence.Insert(leaveAt + kLeaveStagger * static_cast<float>(i),
                        MoveBy(e, *lines[i], {kLeaveBy * kIntroUnit, 0}, kLeaveSeconds));
    // Appended after the inserts, so the dimming clears once the third line has left, at 10.9 + 1
    // = 11.9 seconds.
    sequence.Append(Alpha(e, dimGet, dimSet, 0, kFade));
    engine::Ref<TutorialScene1Controller> self(this);
    sequence.OnComplete([self] {
        if (!self) return;
        if (self->tutorial) self->tutorial->SetActive(false);
        if (Common* common = Common::ShareInstance()) common->isGamePause = false;
        if (auto* popups = PopupManager::Instance()) popups->ShowTapToPlay();
    });
}

bool TutorialScene1Controller::GoalMet() const {
    return AllEaten(Settings::FoodTag);
}

void TutorialScene1Controller::LeaveForNextScene() {
    FadePanel::LoadThroughFade(Settings::TutorialScene2);
}

}  // namespace taptail
