#pragma once

#include <string>

#include "engine/clock/WaitForLocalSeconds.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class GlobalClock;

// One object's view of a global clock: frame time, fixed step, waits and
// body velocity, all scaled by the global clock's effective scale. An empty
// key follows no clock and runs at scale 1; a key that is not declared does
// the same after one error line.
class LocalClock final : public Component {
  public:
    explicit LocalClock(std::string globalClockKey = "");

    const std::string& globalClockKey() const { return globalClockKey_; }
    // The followed clock, or nullptr when none is bound.
    const GlobalClock* globalClock() const;

    // The followed clock's effective scale.
    float timeScale() const;
    // The engine's frame time as the caller sees it (the fixed step inside
    // fixed updates) times the scale.
    float deltaTime() const;
    float fixedDeltaTime() const;

    // For routines: `co_await clock.WaitForSeconds(4);`
    WaitForLocalSeconds WaitForSeconds(float seconds) const;

    // Sets the velocity of this object's Rigidbody2D to velocity times the
    // scale.
    void SetVelocity(Vec2 velocity);

  private:
    std::string globalClockKey_;
    mutable const GlobalClock* clock_ = nullptr;  // found once, then kept
    mutable bool reportedMissingClock_ = false;
    bool reportedMissingBody_ = false;
};

}  // namespace engine
