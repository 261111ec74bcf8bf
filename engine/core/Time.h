#pragma once

namespace engine {

// The engine's clocks for one frame. Everything is advanced by Engine::Tick
// from the frame duration it is given, so a headless run on a virtual clock
// is exactly repeatable.
struct Time {
    // Scaled game time since start, and this frame's scaled duration.
    double time = 0;
    float deltaTime = 0;
    // Unaffected by timeScale.
    double unscaledTime = 0;
    float unscaledDeltaTime = 0;
    // Fixed physics step length (a setting) and the game time of fixed steps.
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    // The engine's global time scale. The board never touches it; it pauses
    // through the named clocks instead.
    float timeScale = 1;
    long long frameCount = 0;
    bool inFixedStep = false;

    // Frame time as a behaviour sees it: the fixed step inside fixed updates.
    float DeltaTime() const { return inFixedStep ? fixedDeltaTime : deltaTime; }
};

}  // namespace engine
