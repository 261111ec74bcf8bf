/*
 * Runs the state machine that the authored controller describes and writes the resulting sprite
 * onto the object. Each Update takes at most one transition, advances the clock, then shows the
 * frame for the new time. Enter is the one way into a state: it resets the clock, loop count and
 * end flag, and raises the entry counter that Advance uses to notice a listener changing the
 * machine. The current state is a raw pointer into the controller's state list, so it is valid
 * only while that controller is held and its list is unchanged.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Enough for tests to look back over a level; old entries drop off so a
// long session does not grow without bound.
constexpr std::size_t kTriggerHistoryLength = 256;

// Maps infinite, NaN and negative lengths to 0, so the divisions and loops below only have to
// treat zero as a special case.
float LengthOf(const AnimatorState& state) {
    return std::isfinite(state.length) ? std::max(0.0f, state.length) : 0.0f;
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // The old pointer refers into the previous controller, which may just have been released, so
    // it must be cleared before anything can read it.
    state_ = nullptr;
    // Counted even when no state is entered, so an Advance that is calling listeners also notices
    // a controller being removed.
    ++entries_;
    if (!controller_) return;
    controller_->Validate();
    if (const AnimatorState* initial = controller_->DefaultState()) Enter(*initial, 0);
}

// Setting a trigger that is already pending leaves one entry in the set but still adds a history
// record, so two calls before a transition can fire only one.
void Animator::SetTrigger(const std::string& name) {
    triggers_.insert(name);
    triggerHistory_.push_back({name, engine().time().frameCount});
    if (triggerHistory_.size() > kTriggerHistoryLength) triggerHistory_.pop_front();
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(name);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& stateName) {
    const AnimatorState* state = controller_ ? controller_->FindState(stateName) : nullptr;
    if (!state) {
        Log::Error("Animator on '" + gameObject().name() + "': no state '" + stateName + "'");
        return;
    }
    Enter(*state, 0);
}

const std::string& Animator::currentStateName() const {
    // The function returns a reference, so the empty name needs storage that outlives the call.
    static const std::string kNone;
    return state_ ? state_->name : kNone;
}

float Animator::CurrentStateLength() const {
    return state_ ? LengthOf(*state_) : 0.0f;
}

float Animator::normalizedTime() const {
    if (!state_) return 0;
    const float length = LengthOf(*state_);
    // A zero length cannot be divided by: a loop counts as just begun, a one-shot as finished.
    if (length <= 0) return state_->loop ? 0.0f : 1.0f;
    // For a 0.5 second loop with two laps done and 0.2 seconds into the third, this gives 2 + 0.4
    // = 2.4.
    return static_cast<float>(loops_) + time_ / length;
}

int Animator::AddStateEndListener(StateEndListener listener) {
    endListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

// An unknown id removes nothing. Advance calls a copy of the list, so a listener removed during a
// notification can still be called in that round.
void Animator::RemoveStateEndListener(int id) {
    std::erase_if(endListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Animator::Update() {
    if (!state_) return;
    // Transitions come first, so a state entered here already receives this frame's time in
    // Advance.
    TakeTransition();
    Advance(std::max(0.0f, engine().time().deltaTime * speed));
    ShowFrame();
}

void Animator::OnDisable() {
    if (gameObject().activeInHierarchy()) return;  // only the component was switched off
    triggers_.clear();
    // Entering the default state now also puts its first frame on the object, so it does not
    // reappear with the picture it was switched off with.
    if (const AnimatorState* initial = controller_ ? controller_->DefaultState() : nullptr)
        Enter(*initial, 0);
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    switch (transition.condition) {
        case AnimatorCondition::Trigger:
            return IsTriggerSet(transition.parameter);
        case AnimatorCondition::BoolTrue:
            return GetBool(transition.parameter);
        case AnimatorCondition::BoolFalse:
            return !GetBool(transition.parameter);
    }
    return false;
}

// Runs over the transitions twice, first those with an empty source, then those leaving the
// current state, and takes the first that holds. A non-null current state implies a controller,
// which is why it is used unchecked.
bool Animator::TakeTransition() {
    for (const bool fromAnyState : {true, false}) {
        for (const AnimatorTransition& t : controller_->transitions) {
            if (fromAnyState ? !t.from.empty() : t.from != state_->name) continue;
            if (!Holds(t)) continue;
            const AnimatorState* target = controller_->FindState(t.to);
            // Skipping before the trigger is erased keeps it pending, so a later transition on the
            // same trigger can still use it.
            if (!target) continue;
            // A trigger replays its state; a standing bool would restart it
            // every frame.
            if (target == state_ && t.condition != AnimatorCondition::Trigger) continue;
            if (t.condition == AnimatorCondition::Trigger) triggers_.erase(t.parameter);
            Enter(*target, 0);
            return true;
        }
    }
    return false;
}

// Moves the clock and walks through as many state ends as the time covers, carrying the surplus
// into each next state. With 0.5 seconds on the clock of a 0.3 second one-shot, the next state
// starts at 0.2.
void Animator::Advance(float seconds) {
    // Listeners may replace the controller; the states walked here stay alive.
    const std::shared_ptr<const AnimatorController> controller = controller_;
    time_ += seconds;
    // Each state may end at most once per pass, so chains of zero-length
    // states cannot spin.
    for (std::size_t hops = 0; state_ && hops <= controller->states.size(); ++hops) {
        const float length = LengthOf(*state_);
        if (state_->loop) {
            if (length <= 0) {
                time_ = 0;
            } else if (time_ >= length) {
                // Removes all full laps at once: at 1.2 seconds in a 0.5 second loop, two laps are
                // counted and 0.2 seconds remain.
                const float laps = std::floor(time_ / length);
                loops_ += static_cast<int>(laps);
                time_ -= laps * length;
            }
            return;
        }
        // A finished state without a successor comes here every frame. The flag keeps its
        // listeners from being told again, and the clamp holds the clock at the end.
        if (time_ < length || endReported_) {
            time_ = std::min(time_, length);
            return;
        }
        const AnimatorState& ended = *state_;
        const float leftover = time_ - length;
        time_ = length;
        endReported_ = true;
        const unsigned entries = entries_;
        auto listeners = endListeners_;  // listeners may add or remove listeners
        for (auto& [id, listener] : listeners) listener(ended.name);
        // Comparing counters rather than state pointers also catches a listener that re-enters the
        // same state, which would otherwise be overwritten by the move to the next one.
        if (entries != entries_) return;  // a listener moved the machine on
        const AnimatorState* next =
            ended.next.empty() ? nullptr : controller->FindState(ended.next);
        if (!next) return;
        Enter(*next, leftover);
    }
}

// Keeps only the address, so the argument must be an element of the current controller's list, not
// a temporary.
void Animator::Enter(const AnimatorState& state, float time) {
    state_ = &state;
    time_ = time;
    loops_ = 0;
    endReported_ = false;
    ++entries_;
    ShowFrame();
}

void Animator::ShowFrame() {
    if (!state_ || state_->frames.empty()) return;
    // Templates often keep the picture on a child of the animated object; a
    // UI element shows its frames on its Image instead.
    auto* renderer = gameObject().GetComponentInChildren<SpriteRenderer>(true);
    auto* image = renderer ? nullptr : gameObject().GetComponentInChildren<Image>(true);
    if (!renderer && !image) return;
    const float length = LengthOf(*state_);
    // A zero-length state counts as complete and shows its last frame.
    const float fraction = length > 0 ? time_ / length : 1.0f;
    const auto count = state_->frames.size();
    // With 4 frames over 1 second, 0.6 seconds gives 2.4 and so index 2. At exactly the full
    // length the product is 4, which the minimum brings back to 3.
    const auto index = std::min(count - 1, static_cast<std::size_t>(fraction * count));
    (renderer ? renderer->sprite : image->sprite) = state_->frames[index];
}

}  // namespace engine
