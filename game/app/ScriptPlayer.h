#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/app/TapScript.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace taptail {

class RunJournal;

// Feeds a tap script to a running engine as a person would give it: taps as
// touches (a frame down, a frame up; taps due in the same frame use more
// fingers, so none runs late), clicks on named UI
// elements and sprite buttons, a finger held on an element for a while,
// keys held for a while, and text typed into named fields. A scene
// line holds the script until that scene loads.
class ScriptPlayer {
  public:
    explicit ScriptPlayer(const TapScript& script) : script_(script) {}

    // Call before every frame. False, with error naming the script line,
    // when a click names no element or one that takes no clicks.
    bool BeforeFrame(engine::Engine& engine, RunJournal& journal, std::string& error);
    // Call when a scene has loaded, with the game time of the load.
    void OnSceneLoaded(const std::string& name, double time);
    // Every action given, and no finger or key still held.
    bool finished() const;

    // The element a click names: "A" or a path "A/B/C" whose first part is
    // any active object named A and whose later parts are its descendants.
    static engine::GameObject* FindElement(engine::Engine& engine, const std::string& path);

  private:
    bool Click(engine::Engine& engine, const TapScript::Tap& action, std::string& error);
    bool Hold(engine::Engine& engine, const TapScript::Tap& action, std::string& error);
    bool Type(engine::Engine& engine, const TapScript::Tap& action, std::string& error);
    // The lowest finger id not pressed or lifting in this frame.
    int FreeFinger() const;
    // Passes the scene line at next_ once its scene has loaded since the
    // last action; false while it waits.
    bool PassSceneLine();

    struct Load {
        std::string scene;
        double time;
    };

    struct Finger {
        int id;
        engine::Vec2 at;
    };

    const TapScript& script_;
    std::size_t next_ = 0;
    // Fingers tapped down last frame (inside BeforeFrame, those lifting
    // and pressed in this one).
    std::vector<Finger> fingers_;
    // A finger kept down by a hold, and when it lifts.
    std::optional<double> liftHeldFingerAt_;
    engine::Vec2 heldAt_;
    // Keys held, with when each is let go.
    std::vector<std::pair<engine::Key, double>> heldKeys_;
    // The game time the actions' times count from.
    double base_ = 0;
    std::vector<Load> loads_;
    // Loads that happened before the last action.
    std::size_t loadsBefore_ = 0;
};

}  // namespace taptail
