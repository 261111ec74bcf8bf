/*
 * Turns the time a tween has played into calls of the virtual Begin, Render and OnRewind. Run is
 * the way in for a root tween, Goto works out the loop and the point within it, and RenderLoop
 * makes a fraction of that. Callbacks may kill or complete the tween in the middle of a step, so
 * Goto asks Halted after each call that could run one, and Run then plays on to the end if
 * completion was requested.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/log/Log.h"

namespace engine {

float ValidTweenSeconds(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    Log::Error(std::string("Tween: invalid ") + what + " " + std::to_string(seconds) + ", using 0");
    return 0;
}

// Without a duration the loops add nothing, even endless ones, so such a tween is finished as soon
// as its delay is over and Goto never divides by zero. Delay 1, duration 2 and 3 loops give 7.
float Tween::span() const {
    if (duration_ <= 0) return delay_;
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return delay_ + duration_ * static_cast<float>(loops_);
}

bool Tween::Editable(const char* what) const {
    if (!parent_ && !started_ && position_ == 0) return true;
    Log::Error(std::string("Tween: ") + what +
               " is ignored once a tween has played or joined a sequence");
    return false;
}

void Tween::ApplyLoops(int loops, LoopType type) {
    if (loops < -1) {
        Log::Error("Tween: invalid loop count " + std::to_string(loops) + ", playing once");
        loops = 1;
    }
    if (type == LoopType::Yoyo && !CanYoyo()) {
        Log::Error("Tween: sequences loop by restarting only");
        type = LoopType::Restart;
    }
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
}

const Tween& Tween::root() const {
    const Tween* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// Asks the root because a nested tween refuses Kill and Complete, so a callback can only stop the
// sequence around it.
bool Tween::Halted() const {
    const Tween& r = root();
    return !r.IsActive() || r.completeRequested_;
}

void Tween::Kill(bool complete) {
    if (complete) {
        Complete();
        return;
    }
    if (!IsActive()) return;
    if (parent_) {
        Log::Error("Tween: a tween inside a sequence is killed through its sequence");
        return;
    }
    state_ = State::Killed;
}

void Tween::Complete() {
    if (!IsActive()) return;
    if (parent_) {
        Log::Error("Tween: a tween inside a sequence is completed through its sequence");
        return;
    }
    if (!TargetAlive()) {
        state_ = State::Killed;
        return;
    }
    completeRequested_ = true;
    // While this tween is playing, the play in progress stops and Run finishes the job.
    if (!busy_) Run(position_);
}

void Tween::Run(float time) {
    busy_ = true;
    if (!completeRequested_) Goto(time);
    // A callback may ask again while completing; every round plays further on.
    while (completeRequested_ && IsActive()) {
        // Cleared before Goto, as Halted reads this flag and would stop the completing play after
        // its first step.
        completeRequested_ = false;
        SettleEndlessLoops();
        Goto(span());
    }
    completeRequested_ = false;
    busy_ = false;
}

// Gives an endless tween a finite count so that span() can be reached. In loop 2 (the third) the
// count becomes 3, and a yoyo takes 4 to end on a backward loop.
void Tween::SettleEndlessLoops() {
    if (loops_ >= 0) return;
    long long loops = renderedLoop_ + 1;
    if (loopType_ == LoopType::Yoyo && loops % 2 != 0) ++loops;
    loops_ = static_cast<int>(std::min<long long>(loops, std::numeric_limits<int>::max()));
}

void Tween::Goto(float time) {
    if (!IsActive()) return;
    position_ = std::max(position_, time);
    if (position_ < delay_) return;
    if (!started_) {
        started_ = true;
        Begin();
        if (Halted()) return;
    }
    const bool finished = position_ >= span();
    long long loop = std::max(loops_ - 1, 0);
    float loopTime = duration_;
    if (!finished) {
        const float local = position_ - delay_;
        loop = static_cast<long long>(std::floor(local / duration_));
        // The clamp catches float rounding that would put the point just outside the loop.
        loopTime = std::clamp(local - static_cast<float>(loop) * duration_, 0.0f, duration_);
    }
    // Every loop passed since the last update first ends on its end value.
    while (renderedLoop_ < loop) {
        // A jump from loop 0 to loop 2 renders the ends of loops 0 and 1 here.
        RenderLoop(renderedLoop_, duration_);
        if (Halted()) return;
        ++renderedLoop_;
        if (loopType_ == LoopType::Restart) OnRewind();
    }
    RenderLoop(loop, loopTime);
    if (Halted()) return;
    // Set before the callbacks, so Kill or Complete called from them on this tween does nothing.
    if (finished) state_ = State::Completed;
    if (onUpdate_) onUpdate_();
    if (finished && onComplete_) onComplete_();
}

void Tween::RenderLoop(long long loop, float loopTime) {
    if (loopType_ == LoopType::Yoyo && loop % 2 != 0) loopTime = duration_ - loopTime;
    if (duration_ <= 0 || loopTime >= duration_)
        Render(1, duration_);
    else
        Render(loopTime / duration_, loopTime);
}

// started_ stays set, so Begin does not run again and the first start values are kept, while the
// delay is waited out once more.
void Tween::Rewind() {
    state_ = State::Playing;
    position_ = 0;
    renderedLoop_ = 0;
    if (started_) OnRewind();
}

}  // namespace engine
