/*
 * Keeps one clock's local scale and moves it over time. LerpTimeScale only records a change;
 * Advance, called once per frame with real seconds, applies it. Refused values are logged and
 * leave both the scale and any running change untouched.
 */
#include "engine/clock/GlobalClock.h"

#include <cmath>
#include <sstream>

#include "engine/clock/FrameSumTolerance.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

std::string Format(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

GlobalClock::GlobalClock(std::string key, const GlobalClock* parent)
    : key_(std::move(key)), parent_(parent) {}

// Computed on every call, so a parent's change shows at once: 0.5 under a parent at 0 gives 0. The
// parent is a plain pointer and must outlive this clock.
float GlobalClock::timeScale() const {
    return parent_ ? localTimeScale_ * parent_->timeScale() : localTimeScale_;
}

bool GlobalClock::IsValidScale(float scale) const {
    if (std::isfinite(scale) && scale >= 0) return true;
    Log::Error("Clock '" + key_ + "' rejected time scale " + Format(scale) +
               ": a time scale must be a finite number of 0 or more");
    return false;
}

void GlobalClock::SetLocalTimeScale(float scale) {
    if (!IsValidScale(scale)) return;
    lerp_.reset();
    localTimeScale_ = scale;
}

void GlobalClock::LerpTimeScale(float target, float duration, bool steady) {
    if (!(std::isfinite(duration) && duration >= 0)) {
        Log::Error("Clock '" + key_ + "' rejected a time scale change lasting " + Format(duration) +
                   " s: the duration must not be negative");
        return;
    }
    if (!IsValidScale(target)) return;
    // With duration 2, a steady change from 0.5 to 0 takes 2 * 0.5 = 1 s.
    const double length =
        steady ? static_cast<double>(duration) * std::fabs(localTimeScale_ - target) : duration;
    if (length <= 0) {
        // Covers duration 0 and a steady change already at its target.
        SetLocalTimeScale(target);
        return;
    }
    // Starting from the current value lets a change replace a half-finished one without a jump.
    lerp_ = Lerp{localTimeScale_, target, length};
}

void GlobalClock::Advance(float unscaledDeltaTime) {
    if (!lerp_) return;
    lerp_->elapsed += unscaledDeltaTime;
    if (lerp_->elapsed + kFrameSumTolerance >= lerp_->duration) {
        // Assigns the target itself, so no rounding error from the interpolation remains.
        localTimeScale_ = lerp_->to;
        lerp_.reset();
        return;
    }
    const double progress = lerp_->elapsed / lerp_->duration;
    localTimeScale_ = static_cast<float>(lerp_->from + (lerp_->to - lerp_->from) * progress);
}

void GlobalClock::Reset() {
    lerp_.reset();
    localTimeScale_ = 1;
}

}  // namespace engine
