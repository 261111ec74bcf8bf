#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

// A tween of one value of one target. The target (a scene object, or a value
// tween's owner) is watched: once it is destroyed the tween no longer touches
// it, and the manager kills it silently.
class Tweener final : public TweenSetup<Tweener> {
  public:
    // A null target means the track's value belongs to no object (a free value tween);
    // a null track makes a tween that only keeps time.
    Tweener(float duration, Ease ease, const Object* target, std::unique_ptr<TweenTrack> track);

    // The end value becomes an offset from the value at the start.
    Tweener& SetRelative();

    bool Animates(const Object& object) const override;

  protected:
    void Begin() override;
    void Render(float fraction, float loopTime) override;
    void OnRewind() override;
    bool TargetAlive() const override;

  private:
    bool CanTouch() const { return track_ && TargetAlive(); }

    Ref<const Object> target_;
    bool hasTarget_;
    std::unique_ptr<TweenTrack> track_;
};

}  // namespace engine
