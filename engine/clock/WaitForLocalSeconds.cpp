/*
 * Each call of Done adds one frame's time, so it must be called exactly once per frame.
 */
#include "engine/clock/WaitForLocalSeconds.h"

#include <cmath>

#include "engine/clock/FrameSumTolerance.h"
#include "engine/clock/LocalClock.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {
WaitForLocalSeconds::WaitForLocalSeconds(const LocalClock& clock, float seconds)
    : clock_(clock), seconds_(seconds) {
    // Comparisons with NaN are false, so Done would never report the end.
    if (std::isnan(seconds_)) {
        Log::Error("A local wait of NaN seconds was asked for; it ends on the next frame");
        seconds_ = 0;
    }
}

bool WaitForLocalSeconds::Done(Engine& engine) {
    const LocalClock* clock = clock_.Get();
    // A destroyed clock reads as null here, and the engine's own frame time takes over.
    elapsed_ += clock ? clock->deltaTime() : engine.time().deltaTime;
    return elapsed_ + kFrameSumTolerance >= seconds_;
}

}  // namespace engine
