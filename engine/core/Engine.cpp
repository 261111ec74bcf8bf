/*
 * Owns the services of a running game and drives them one frame at a time. Tick advances time,
 * brings input, clocks and audio up to date, runs as many fixed steps as the elapsed time allows,
 * and then the per-frame updates. Scene loads requested during a frame wait in pendingScene_ until
 * it is over, so objects are not swapped out in the middle of an update. Trigger events are
 * delivered after a physics step and also just before objects are removed.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/audio/NullAudioDevice.h"
#include "engine/clock/ClockRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}

}  // namespace

// Remembers the engine that was current before and takes its place, so a nested engine can hand
// back when it is destroyed.
Engine::Engine(EngineConfig config)
    : config_(config),
      previousCurrent_(CurrentEngine()),
      random_(std::make_unique<Random>(config.seed)),
      audio_(std::make_unique<NullAudioDevice>()),
      input_(std::make_unique<Input>()),
      clocks_(std::make_unique<ClockRegistry>()),
      tweens_(std::make_unique<TweenManager>()),
      physics_(std::make_unique<PhysicsWorld>()),
      routines_(std::make_unique<RoutineScheduler>(*this)),
      scene_(std::make_unique<Scene>(*this)) {
    time_.fixedDeltaTime = config.fixedDeltaTime;
    // Exits caused by destroying a collider reach the other side while the
    // destroyed object still exists.
    scene_->SetBeforeRemoval([this] { DispatchTriggerEvents(); });
    CurrentEngine() = this;
}

Engine::~Engine() {
    // Objects go first, while the services their hooks use still exist.
    tweens_->KillAll();
    scene_->Clear();
    routines_->StopEverything();
    // Skipped when a newer engine has taken over, which must stay current.
    if (CurrentEngine() == this) CurrentEngine() = previousCurrent_;
}

Engine* Engine::Current() {
    return CurrentEngine();
}

void Engine::SetAudioDevice(std::unique_ptr<AudioDevice> device) {
    if (!device) {
        Log::Error("SetAudioDevice: no device given, keeping the current one");
        return;
    }
    // Brings the new device to the engine's time before it is put in place, so its clock doesn't
    // jump on the next frame.
    device->Update(time_.unscaledTime);
    audio_ = std::move(device);
}

// A search that found no camera is remembered as well, which is what mainCameraKnown_ is for; the
// pointer alone couldn't tell that from not having searched.
Camera* Engine::mainCamera() const {
    // Remembered until the scene's objects change; asked many times a frame.
    if (mainCameraVersion_ == scene_->version() && mainCameraKnown_) return mainCamera_;
    mainCamera_ = nullptr;
    for (Camera* camera : scene_->FindObjectsOfType<Camera>())
        if (camera->gameObject().CompareTag("MainCamera")) {
            mainCamera_ = camera;
            break;
        }
    mainCameraVersion_ = scene_->version();
    mainCameraKnown_ = true;
    return mainCamera_;
}

void Engine::Tick(double frameSeconds) {
    inFrame_ = true;
    // A negative frame length counts as 0, so time never runs backwards.
    const float frame = static_cast<float>(std::max(0.0, frameSeconds));
    ++time_.frameCount;
    time_.unscaledDeltaTime = frame;
    time_.unscaledTime += frame;
    time_.deltaTime = frame * time_.timeScale;
    time_.time += time_.deltaTime;

    input_->BeginFrame();
    clocks_->Update(time_.unscaledDeltaTime);
    audio_->Update(time_.unscaledTime);
    scene_->Flush();
    scene_->RunStarts();

    accumulator_ += time_.deltaTime;
    const double fixed = time_.fixedDeltaTime;
    int steps = 0;
    // With a fixed step of 0.02 and a frame of 0.05, two steps run and about 0.01 is carried over.
    // The small tolerance lets a step run when rounding leaves the sum just short.
    while (fixed > 0 && accumulator_ + 1e-9 >= fixed && steps < config_.maxFixedStepsPerFrame) {
        time_.inFixedStep = true;
        time_.fixedTime += fixed;
        scene_->RunFixedUpdate();
        physics_->Step(time_.fixedDeltaTime);
        DispatchTriggerEvents();
        time_.inFixedStep = false;
        accumulator_ -= fixed;
        ++steps;
    }
    // After a long frame the backlog is cut to one step at most; otherwise slow frames would pile
    // up steps that make the next frames slower still.
    if (steps == config_.maxFixedStepsPerFrame) accumulator_ = std::min(accumulator_, fixed);

    scene_->RunUpdate();
    tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
    routines_->Tick();
    scene_->RunLateUpdate();
    scene_->Flush();
    input_->EndFrame();
    inFrame_ = false;

    if (!pendingScene_.empty()) {
        std::string name;
        // Emptied before loading, so the same scene isn't loaded again after the next frame. If
        // several loads were requested, the last one wins.
        name.swap(pendingScene_);
        DoLoadScene(name);
    }
}

void Engine::DispatchTriggerEvents() {
    for (const TriggerEvent& event : physics_->TakeTriggerEvents()) {
        Collider2D* a = event.a.Get();
        Collider2D* b = event.b.Get();
        if (!a || !b) continue;
        scene_->DispatchTrigger(*a, *b, event.enter);
        // The first callback may have destroyed either collider, so both are looked up again.
        if (event.a.Get() && event.b.Get()) scene_->DispatchTrigger(*b, *a, event.enter);
    }
}

void Engine::RunFrames(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) Tick(frameSeconds);
}

// Tests done before each tick, so it may return without running a frame. The limit counts unscaled
// time, which means frameSeconds must be above 0 for it to be reached.
bool Engine::RunUntil(const std::function<bool()>& done, double maxSeconds, double frameSeconds) {
    const double end = time_.unscaledTime + maxSeconds;
    while (!done()) {
        if (time_.unscaledTime >= end) return false;
        Tick(frameSeconds);
    }
    return true;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    sceneBuilders_[name] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) const {
    return sceneBuilders_.count(name) != 0;
}

void Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added");
        return;
    }
    if (inFrame_)
        pendingScene_ = name;
    else
        DoLoadScene(name);
}

// Old objects are gone before the clocks are reset and the builder runs, and the new ones are
// flushed in before listeners hear of the scene. The name must be registered, which LoadScene
// checks.
void Engine::DoLoadScene(const std::string& name) {
    scene_->DestroyNonPersistent();
    scene_->Flush();
    clocks_->Reset();
    activeScene_ = name;
    sceneBuilders_[name](*this);
    scene_->Flush();
    // Iterates over a copy because a listener may add or remove listeners; one removed during the
    // loop is still called this time.
    auto listeners = sceneLoadedListeners_;
    for (auto& [id, listener] : listeners) listener(name);
}

int Engine::OnSceneLoaded(std::function<void(const std::string&)> listener) {
    sceneLoadedListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void Engine::RemoveSceneLoadedListener(int id) {
    std::erase_if(sceneLoadedListeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
