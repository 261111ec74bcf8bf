/*
 * Turns script lines into injected input, one frame at a time. BeforeFrame lets go of keys and
 * fingers that are due, then carries out the script's due actions, moving next_ past each one it
 * starts. Script times count from base_, which PassSceneLine moves to the time of the awaited
 * load, found in the list OnSceneLoaded fills. A finger put down in one call is lifted by a later
 * call, so fingers_ carries state between frames and BeforeFrame has to run before every frame.
 */
#include "game/app/ScriptPlayer.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/app/RunJournal.h"
#include "game/util/NonCanvasButton.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

engine::Vec2 ScreenCentre(const engine::Engine& engine) {
    return engine::Canvas::ScreenSizeOf(engine) / 2;
}

}  // namespace

// The first part is looked up in the whole scene, each later one below the object found so far. An
// empty path, a leading slash or a doubled slash gives null; a single trailing slash does no harm,
// since getline yields no part after it.
engine::GameObject* ScriptPlayer::FindElement(engine::Engine& engine, const std::string& path) {
    std::istringstream parts(path);
    std::string part;
    engine::GameObject* found = nullptr;
    while (std::getline(parts, part, '/')) {
        if (part.empty()) return nullptr;
        found = found ? SceneObjectHelper::FindInChildren(*found, part) : engine.scene().Find(part);
        if (!found) return nullptr;
    }
    return found;
}

// Sprite buttons are tried first because they are driven directly, without the event system. Other
// elements go through the scene's EventSystem, and one is created when the scene has none.
bool ScriptPlayer::Click(engine::Engine& engine, const TapScript::Tap& action, std::string& error) {
    const std::string where = "line " + std::to_string(action.line) + ": ";
    engine::GameObject* element = FindElement(engine, action.element);
    if (!element) {
        error = where + "no active element named " + action.element;
        return false;
    }
    // A sprite button reacts to a press and a release inside its area.
    if (auto* button = element->GetComponent<NonCanvasButton>()) {
        // Returning true lets the script go on: a press on a disabled button is a valid action
        // without effect, not a script error.
        if (!button->Interactable()) return true;  // a disabled button ignores the press
        button->OnTouchPressed();
        button->OnTouchRelease();
        return true;
    }
    auto* events = engine.scene().FindObjectOfType<engine::EventSystem>();
    if (!events)
        events = &engine.scene().CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    if (!events->Click(*element)) {
        error = where + action.element + " takes no clicks";
        return false;
    }
    return true;
}

// The finger goes down here and BeforeFrame lifts it. A hold of 2 seconds begun at 3.0 lifts in
// the first frame at or after 5.0.
bool ScriptPlayer::Hold(engine::Engine& engine, const TapScript::Tap& action, std::string& error) {
    engine::GameObject* element = FindElement(engine, action.element);
    const auto* rect = element ? element->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        error = "line " + std::to_string(action.line) + ": no active element named " +
                action.element + " on the screen";
        return false;
    }
    // The point is kept so that the finger lifts where it went down, even if the element has moved
    // or gone by then.
    heldAt_ = rect->ScreenRect().center();
    engine.input().InjectTouch(0, engine::TouchPhase::Began, heldAt_);
    liftHeldFingerAt_ = engine.time().time + action.holdSeconds;
    return true;
}

// A missing element passes the first check on purpose, as Click looks it up again and reports it.
bool ScriptPlayer::Type(engine::Engine& engine, const TapScript::Tap& action, std::string& error) {
    engine::GameObject* element = FindElement(engine, action.element);
    if (element && !element->GetComponent<engine::InputField>()) {
        error =
            "line " + std::to_string(action.line) + ": " + action.element + " is not a text field";
        return false;
    }
    // The click gives the field the focus; the text arrives with the next frame.
    if (!Click(engine, action, error)) return false;
    engine.input().InjectText(action.text);
    return true;
}

// Counts up from 0 past the ids in fingers_, so with 0 and 1 taken it gives 2. During BeforeFrame
// the list holds both lifting and newly pressed fingers, which keeps one id from ending and
// beginning in the same frame.
int ScriptPlayer::FreeFinger() const {
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const Finger& finger) { return finger.id == id; }))
        ++id;
    return id;
}

bool ScriptPlayer::BeforeFrame(engine::Engine& engine, RunJournal& journal, std::string& error) {
    engine::Input& input = engine.input();
    const double now = engine.time().time;
    // Keys come before the check for a held finger, so they are let go on time even during a hold.
    // The 1e-9 absorbs rounding in the summed times, which could otherwise delay a release by a
    // frame.
    for (auto key = heldKeys_.begin(); key != heldKeys_.end();) {
        if (now + 1e-9 < key->second) {
            ++key;
            continue;
        }
        input.InjectKey(key->first, false);
        key = heldKeys_.erase(key);
    }
    // A held finger blocks other touches until it lifts.
    if (liftHeldFingerAt_ && now + 1e-9 < *liftHeldFingerAt_) return true;
    // Fingers put down last frame lift in this one; they still show (as
    // ended) this frame, so taps due now take other fingers.
    for (const Finger& finger : fingers_)
        input.InjectTouch(finger.id, engine::TouchPhase::Ended, finger.at);
    if (liftHeldFingerAt_) {
        input.InjectTouch(0, engine::TouchPhase::Ended, heldAt_);
        // Finger 0 joins the list so that FreeFinger does not hand it to a tap in the frame where
        // it lifts.
        fingers_.push_back({0, heldAt_});
        liftHeldFingerAt_.reset();
    }
    std::vector<Finger> pressed;
    // Exits below this point go through here: fingers_ must end up holding the new presses alone,
    // or the fingers just lifted would be sent a second Ended next frame.
    const auto finish = [&](bool ok) {
        fingers_ = std::move(pressed);
        return ok;
    };
    // Every action due by now runs in this frame, however close together.
    while (true) {
        if (next_ < script_.taps.size() && script_.taps[next_].kind == TapScript::Kind::Scene &&
            !PassSceneLine())
            return finish(true);
        // With base_ at 4.2, an action written at 1.5 is due at 5.7.
        if (next_ >= script_.taps.size() || script_.taps[next_].time + base_ > now + 1e-9)
            return finish(true);
        const TapScript::Tap& action = script_.taps[next_++];
        // Loads up to here are out of reach for a later scene line. The mark is set before the
        // action runs, so a load that the action causes still counts.
        loadsBefore_ = loads_.size();
        switch (action.kind) {
            case TapScript::Kind::Tap: {
                const engine::Vec2 point = action.point.value_or(ScreenCentre(engine));
                const Finger finger{FreeFinger(), point};
                input.InjectTouch(finger.id, engine::TouchPhase::Began, point);
                fingers_.push_back(finger);
                pressed.push_back(finger);
                journal.Note(now, "tap", {{"x", point.x}, {"y", point.y}, {"line", action.line}});
                break;
            }
            case TapScript::Kind::Click:
                // Noted before it is tried, so the journal also shows a click that then fails.
                journal.Note(now, "click", {{"element", action.element}, {"line", action.line}});
                if (!Click(engine, action, error)) return finish(false);
                break;
            case TapScript::Kind::Hold:
                journal.Note(now, "hold",
                             {{"element", action.element},
                              {"seconds", action.holdSeconds},
                              {"line", action.line}});
                // Nothing else touches the screen while the finger is held.
                return finish(Hold(engine, action, error));
            case TapScript::Kind::Key: {
                // The result is dereferenced unchecked, so the script may hold only key names that
                // KeyNamed knows.
                const engine::Key key = *TapScript::KeyNamed(action.element);
                input.InjectKey(key, true);
                // Unlike a hold, a key does not stop the script. Even at zero seconds it stays
                // down for this frame, because releases were handled at the top.
                heldKeys_.emplace_back(key, now + action.holdSeconds);
                // The back key keeps the event name older scripts' readers know.
                journal.Note(now, key == engine::Key::Escape ? "backKey" : "key",
                             {{"key", action.element},
                              {"seconds", action.holdSeconds},
                              {"line", action.line}});
                break;
            }
            case TapScript::Kind::Type:
                // The length only: what is typed may be a password.
                journal.Note(now, "type",
                             {{"element", action.element},
                              {"characters", action.text.size()},
                              {"line", action.line}});
                if (!Type(engine, action, error)) return finish(false);
                break;
            case TapScript::Kind::Scene:
                break;  // passed above
        }
    }
}

// Looks through the loads since the last action for the awaited scene, skipping others. A match
// becomes the new zero for script times, and moving loadsBefore_ past it keeps one load from
// serving two scene lines.
bool ScriptPlayer::PassSceneLine() {
    const TapScript::Tap& line = script_.taps[next_];
    for (std::size_t i = loadsBefore_; i < loads_.size(); ++i) {
        if (loads_[i].scene != line.element) continue;
        base_ = loads_[i].time;
        loadsBefore_ = i + 1;
        ++next_;
        return true;
    }
    return false;
}

void ScriptPlayer::OnSceneLoaded(const std::string& name, double time) {
    loads_.push_back({name, time});
}

// Having given the last action is not enough: a final tap needs one more BeforeFrame to lift its
// finger.
bool ScriptPlayer::finished() const {
    return next_ >= script_.taps.size() && fingers_.empty() && !liftHeldFingerAt_ &&
           heldKeys_.empty();
}

}  // namespace taptail
