#include "engine/clock/WaitForLocalSeconds.h"

#include <cmath>

#include "engine/clock/LocalClock.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Float frame lengths may sum to a hair under the wait (240 × 1/60 s).
constexpr double kFinishTolerance = 1e-6;

}  // namespace

WaitForLocalSeconds::WaitForLocalSeconds(const LocalClock& clock, float seconds)
    : clock_(clock), seconds_(seconds) {
    if (std::isnan(seconds_)) {
        Log::Error("A local wait of NaN seconds was asked for; it ends on the next frame");
        seconds_ = 0;
    }
}

bool WaitForLocalSeconds::Done(Engine& engine) {
    const LocalClock* clock = clock_.Get();
    elapsed_ += clock ? clock->deltaTime() : engine.time().deltaTime;
    return elapsed_ + kFinishTolerance >= seconds_;
}

}  // namespace engine
