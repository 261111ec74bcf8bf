/*
 * Passes the tween's steps on to its track, easing the fraction on the way. Without a track, or
 * once the target is gone, the steps do nothing.
 */
#include "engine/tween/Tweener.h"

#include <utility>

#include "engine/log/Log.h"

namespace engine {

Tweener::Tweener(float duration, Ease ease, const Object* target, std::unique_ptr<TweenTrack> track)
    : TweenSetup(duration),
      target_(target),
      hasTarget_(target != nullptr),
      track_(std::move(track)) {
    ease_ = ease;
}

Tweener& Tweener::SetRelative() {
    if (!Editable("SetRelative")) return *this;
    if (!track_ || !track_->SetRelative())
        Log::Error("Tween: SetRelative has no effect on this tween");
    return *this;
}

bool Tweener::Animates(const Object& object) const {
    return hasTarget_ && target_.Get() == &object;
}

bool Tweener::TargetAlive() const {
    // hasTarget_ tells a tween created without a target, which may go on, from one whose target
    // was destroyed.
    return !hasTarget_ || target_;
}

void Tweener::Begin() {
    if (CanTouch()) track_->Begin();
}

void Tweener::Render(float fraction, float) {
    if (CanTouch()) track_->Apply(Evaluate(ease_, fraction));
}

void Tweener::OnRewind() {
    // Progress 0 is the start itself, so no ease is applied.
    if (CanTouch()) track_->Apply(0);
}

}  // namespace engine
