#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/clock/GlobalClock.h"

namespace engine {

// The engine's named global clocks. The game declares them once (a clock may
// follow one declared before it); every scene load resets their scales to 1
// and keeps the declarations. Clocks are never removed, so pointers to them
// stay valid for the engine's lifetime.
class ClockRegistry {
  public:
    // Declares key, following parentKey unless it is empty, and returns the
    // clock. Declaring an existing key again with the same parent returns it
    // unchanged; with another parent it is an error and the first
    // declaration stays. An unknown parent is an error and returns nullptr.
    GlobalClock* Declare(const std::string& key, const std::string& parentKey = "");
    // The clock with this key; an error line and nullptr if none.
    GlobalClock* Get(const std::string& key) const;
    // The same without the error line, for callers with their own fallback.
    GlobalClock* Find(const std::string& key) const;

    // Advances timed scale changes; called by the engine at the start of
    // every frame with the frame's real length.
    void Update(float unscaledDeltaTime);
    // Every clock back to scale 1, timed changes cancelled.
    void Reset();

  private:
    std::map<std::string, std::unique_ptr<GlobalClock>, std::less<>> clocks_;
};

}  // namespace engine
