/*
 * Scales the engine's time and a body's velocity by the global clock named in globalClockKey_. The
 * time methods and SetVelocity go through timeScale(), which binds the clock on first use through
 * globalClock(). Missing clocks and bodies are reported once per component, since these calls
 * repeat every frame or step.
 */
#include "engine/clock/LocalClock.h"

#include "engine/clock/ClockRegistry.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

LocalClock::LocalClock(std::string globalClockKey) : globalClockKey_(std::move(globalClockKey)) {}

const GlobalClock* LocalClock::globalClock() const {
    // A found pointer can be kept because the registry does not remove clocks.
    if (clock_ || globalClockKey_.empty()) return clock_;
    // Looked up again until found, so a clock declared late still binds.
    clock_ = engine().clocks().Find(globalClockKey_);
    if (!clock_ && !reportedMissingClock_) {
        reportedMissingClock_ = true;
        Log::Error("'" + gameObject().name() + "' follows the clock '" + globalClockKey_ +
                   "', which is not declared; it runs at time scale 1");
    }
    return clock_;
}

float LocalClock::timeScale() const {
    const GlobalClock* clock = globalClock();
    return clock ? clock->timeScale() : 1.0f;
}

float LocalClock::deltaTime() const {
    // The engine's frame time already contains the engine's own time scale, so the two scales
    // multiply.
    return engine().time().DeltaTime() * timeScale();
}

float LocalClock::fixedDeltaTime() const {
    return engine().time().fixedDeltaTime * timeScale();
}

WaitForLocalSeconds LocalClock::WaitForSeconds(float seconds) const {
    return WaitForLocalSeconds(*this, seconds);
}

void LocalClock::SetVelocity(Vec2 velocity) {
    Rigidbody2D* body = gameObject().GetComponent<Rigidbody2D>();
    if (!body) {
        // Once per clock: movers call this every fixed step.
        if (!reportedMissingBody_) {
            reportedMissingBody_ = true;
            Log::Error("'" + gameObject().name() +
                       "' has no Rigidbody2D for its local clock to move");
        }
        return;
    }
    // The scale is applied at the moment of the call: at 0.5 a speed of 4 becomes 2. A later scale
    // change reaches the body at the next call, so movers have to keep calling.
    body->SetVelocity(velocity * timeScale());
}

}  // namespace engine
