#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

class AudioDevice;
class Camera;
class ClockRegistry;
class Input;
class PhysicsWorld;
class Random;
class RoutineScheduler;
class Scene;
class TweenManager;

struct EngineConfig {
    float fixedDeltaTime = 0.02f;
    // Catch-up limit: a long frame runs at most this many fixed steps and the
    // rest of its backlog is dropped, so a stall never snowballs.
    int maxFixedStepsPerFrame = 5;
    unsigned long long seed = 1;
};

// Owns the scene and the platform services and runs frames. One frame
// (Tick) is, in this order:
//   1. input events queued since the last frame become this frame's input;
//      the named clocks advance their timed scale changes and the audio
//      device starts its due delayed clips (unscaled time);
//      new objects join the update lists and pending Starts run;
//   2. fixed steps from the accumulator (at most maxFixedStepsPerFrame):
//      FixedUpdate of every behaviour, the physics step, then the trigger
//      enter and exit events dispatched to both objects' behaviours;
//   3. Update of every behaviour;
//   4. tweens and real-time delayed calls;
//   5. routines whose waits are done;
//   6. LateUpdate of every behaviour;
//   7. flush: new behaviours registered, destroyed objects removed;
//   8. a requested scene load, if any.
// Drawing, when there is a window, follows the frame.
class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that scene-wide lookups (singletons) use: the one made last
    // that is still alive.
    static Engine* Current();

    const EngineConfig& config() const { return config_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Scene& scene() { return *scene_; }
    RoutineScheduler& routines() { return *routines_; }
    PhysicsWorld& physics() { return *physics_; }
    TweenManager& tweens() { return *tweens_; }
    ClockRegistry& clocks() { return *clocks_; }
    Input& input() { return *input_; }
    Random& random() { return *random_; }
    // A silent recording device unless a real one is installed; install it
    // before anything creates channels (they belong to the old device).
    AudioDevice& audio() { return *audio_; }
    void SetAudioDevice(std::unique_ptr<AudioDevice> device);

    // The first active camera tagged "MainCamera", if any.
    Camera* mainCamera() const;

    // How far game time has run past the last fixed step, as a share of the
    // step, in [0, 1]: drawing blends moving bodies between their last two steps by it.
    float fixedStepAlpha() const {
        return time_.fixedDeltaTime > 0 ? static_cast<float>(accumulator_ / time_.fixedDeltaTime)
                                        : 0.0f;
    }

    // Runs one frame that lasted the given real seconds.
    void Tick(double frameSeconds);
    void RunFrames(int frames, double frameSeconds);
    // Runs frames of the given length until the predicate holds or the time
    // budget (in seconds of unscaled time) is used; true if it held.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds, double frameSeconds);

    // Frames per second a window loop aims at; 0 runs as fast as the
    // display allows. Headless runs choose their own frame length.
    int targetFrameRate = 0;

    // The game asks to close: the loop that runs the engine stops after the
    // current frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Scenes are built by code registered under their names.
    using SceneBuilder = std::function<void(Engine&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Loads at the end of the current frame (or now, outside a frame).
    void LoadScene(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    // Called after each scene load with the scene's name.
    int OnSceneLoaded(std::function<void(const std::string&)> listener);
    void RemoveSceneLoadedListener(int id);

  private:
    void DoLoadScene(const std::string& name);
    void DispatchTriggerEvents();

    EngineConfig config_;
    Time time_;
    double accumulator_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    Engine* previousCurrent_ = nullptr;

    std::unique_ptr<Random> random_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<ClockRegistry> clocks_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<Scene> scene_;
    mutable Camera* mainCamera_ = nullptr;
    mutable unsigned long long mainCameraVersion_ = 0;
    mutable bool mainCameraKnown_ = false;

    std::map<std::string, SceneBuilder> sceneBuilders_;
    std::string activeScene_;
    std::string pendingScene_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> sceneLoadedListeners_;
    int nextListenerId_ = 1;
};

}  // namespace engine
