#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorState {
    std::string name;
    // Seconds the state lasts at speed 1.
    float length = 1;
    bool loop = false;
    // Entered when this state ends (non-looping states only); empty holds
    // the state's last frame.
    std::string next;
    // Sprite paths shown in turn, spread evenly over the length, on the
    // object's sprite renderer (or else its UI image); empty leaves the
    // object's sprite alone.
    std::vector<std::string> frames;

    static AnimatorState Looping(std::string name, float length,
                                 std::vector<std::string> frames = {});
    static AnimatorState Once(std::string name, float length, std::string next = {},
                              std::vector<std::string> frames = {});
};

enum class AnimatorCondition { Trigger, BoolTrue, BoolFalse };

// Taken when its parameter meets the condition while the machine is in the
// `from` state, or in any state when `from` is empty. A trigger is consumed
// by the transition it fires.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string parameter;
    AnimatorCondition condition = AnimatorCondition::Trigger;

    // `from` empty (kAnyState) leaves any state.
    static AnimatorTransition OnTrigger(std::string from, std::string to, std::string trigger);
    static AnimatorTransition OnBool(std::string from, std::string to, std::string name,
                                     bool value);
};

inline const std::string kAnyState;

// The authored data of an animation state machine, shared by every animator
// that plays it.
class AnimatorController {
  public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    // Empty: the first state.
    std::string defaultState;

    const AnimatorState* FindState(std::string_view name) const;
    // Null when there are no states or the named default does not exist.
    const AnimatorState* DefaultState() const;
    // Logs every reference to a missing state and every unusable length;
    // true when there is none. The animator skips what does not resolve.
    bool Validate() const;
};

}  // namespace engine
