#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Plays an AnimatorController: one current state at a time, advanced every
// frame by the scaled frame time times `speed`. Each frame it first takes at
// most one transition (any-state transitions before the current state's,
// each group in authored order), then advances; a non-looping state that
// runs out tells the end listeners and moves to its next state, if any.
//
// Triggers stay set until a transition consumes them. Without a controller
// the animator only remembers its parameters. An object switched off
// forgets its pending triggers and starts over from the default state, as
// pooled effects expect; bools are kept.
class Animator : public Behaviour {
  public:
    struct TriggerRecord {
        std::string name;
        long long frame;
        bool operator==(const TriggerRecord&) const = default;
    };
    using StateEndListener = std::function<void(const std::string& stateName)>;

    // Negative speeds count as 0: the machine never runs backwards.
    float speed = 1;

    // Starts the default state from its beginning; null removes the machine.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    // False for a bool never set.
    bool GetBool(const std::string& name) const;

    // Jumps to the state's beginning; an unknown state logs and changes nothing.
    void Play(const std::string& stateName);
    // Empty without a controller.
    const std::string& currentStateName() const;
    // Authored seconds of the current state (at speed 1); 0 without one.
    float CurrentStateLength() const;
    // Progress through the current state: loops done plus the fraction of
    // the current one; a non-looping state stops at 1.
    float normalizedTime() const;

    int AddStateEndListener(StateEndListener listener);
    void RemoveStateEndListener(int id);

    // The latest triggers set, oldest first, with the frame they were set in.
    const std::deque<TriggerRecord>& triggerHistory() const { return triggerHistory_; }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    bool TakeTransition();
    bool Holds(const AnimatorTransition& transition) const;
    void Advance(float seconds);
    void Enter(const AnimatorState& state, float time);
    void ShowFrame();

    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorState* state_ = nullptr;
    float time_ = 0;  // seconds into the current loop
    int loops_ = 0;
    bool endReported_ = false;
    unsigned entries_ = 0;  // bumped on every state entry

    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    std::deque<TriggerRecord> triggerHistory_;
    std::vector<std::pair<int, StateEndListener>> endListeners_;
    int nextListenerId_ = 1;
};

}  // namespace engine
