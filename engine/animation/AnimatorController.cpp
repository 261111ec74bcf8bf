/*
 * Builds, looks up and checks the authored data of a state machine. States refer to each other by
 * name, and FindState resolves those names for the default state, for the checks and for the
 * animator. Validate reports broken references but changes nothing, so users of the data must
 * still handle a null lookup result.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

AnimatorState AnimatorState::Looping(std::string name, float length,
                                     std::vector<std::string> frames) {
    // The values are matched to the members by position, so the order here must follow the
    // declaration order in the struct. The empty braces are the successor, which a loop never
    // reaches.
    return {std::move(name), length, true, {}, std::move(frames)};
}

AnimatorState AnimatorState::Once(std::string name, float length, std::string next,
                                  std::vector<std::string> frames) {
    return {std::move(name), length, false, std::move(next), std::move(frames)};
}

AnimatorTransition AnimatorTransition::OnTrigger(std::string from, std::string to,
                                                 std::string trigger) {
    return {std::move(from), std::move(to), std::move(trigger), AnimatorCondition::Trigger};
}

AnimatorTransition AnimatorTransition::OnBool(std::string from, std::string to, std::string name,
                                              bool value) {
    return {std::move(from), std::move(to), std::move(name),
            value ? AnimatorCondition::BoolTrue : AnimatorCondition::BoolFalse};
}

// A linear search in which the first of several states with the same name wins. The result points
// into the vector, so adding or removing states can leave it dangling.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const AnimatorState& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

const AnimatorState* AnimatorController::DefaultState() const {
    // Only an empty name falls back to the first state. A name that matches nothing yields null
    // instead, so a misspelling does not start some other state.
    if (defaultState.empty()) return states.empty() ? nullptr : &states.front();
    return FindState(defaultState);
}

bool AnimatorController::Validate() const {
    bool valid = true;
    // Records the failure without returning, so one call logs all the problems it finds.
    auto problem = [&valid](const std::string& text) {
        Log::Error("AnimatorController: " + text);
        valid = false;
    };
    if (!defaultState.empty() && !FindState(defaultState))
        problem("default state '" + defaultState + "' does not exist");
    for (const AnimatorState& state : states) {
        if (!std::isfinite(state.length) || state.length < 0)
            problem("state '" + state.name + "' has an unusable length");
        if (!state.next.empty() && !FindState(state.next))
            problem("state '" + state.name + "' ends into missing state '" + state.next + "'");
    }
    for (const AnimatorTransition& t : transitions) {
        // An empty source means any state and is valid, whereas the target below must always
        // resolve.
        if (!t.from.empty() && !FindState(t.from))
            problem("transition on '" + t.parameter + "' leaves missing state '" + t.from + "'");
        if (!FindState(t.to))
            problem("transition on '" + t.parameter + "' enters missing state '" + t.to + "'");
    }
    return valid;
}

}  // namespace engine
