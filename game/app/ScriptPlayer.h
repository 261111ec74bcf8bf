#pragma once

#include <optional>
#include <string>

#include "game/app/TapScript.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace taptail {

class RunJournal;

// Feeds a tap script to a running engine as a person would give it: taps as
// touches of one finger (a frame down, a frame up), clicks on named UI
// elements and sprite buttons, and the back key held for a while.
class ScriptPlayer {
  public:
    explicit ScriptPlayer(const TapScript& script) : script_(script) {}

    // Call before every frame. False, with error naming the script line,
    // when a click names no element or one that takes no clicks.
    bool BeforeFrame(engine::Engine& engine, RunJournal& journal, std::string& error);

    // The element a click names: "A" or a path "A/B/C" whose first part is
    // any active object named A and whose later parts are its descendants.
    static engine::GameObject* FindElement(engine::Engine& engine, const std::string& path);

  private:
    bool Click(engine::Engine& engine, const TapScript::Tap& action, std::string& error);

    const TapScript& script_;
    std::size_t next_ = 0;
    bool fingerDown_ = false;
    std::optional<double> releaseBackKeyAt_;
};

}  // namespace taptail
