#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenManager;

// Tweens and callbacks laid out on one timeline, played as one tween. The
// sequence takes the tweens it is given away from the manager and owns
// them; they must not have played yet. Within one update every child start,
// end and callback happens in timeline order, even when a long frame passes
// several of them; items at the same time keep the order they were added in.
// A sequence can be built until it first plays.
class Sequence final : public TweenSetup<Sequence> {
  public:
    explicit Sequence(TweenManager& manager) : TweenSetup(0), manager_(manager) {}

    // At the current end of the sequence.
    Sequence& Append(Tween& tween);
    // At the start of the item (tween, interval or callback) added last.
    Sequence& Join(Tween& tween);
    // At a time from the sequence's start; it may lie beyond the current end.
    Sequence& Insert(float at, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float at, Callback callback);

    bool Animates(const Object& object) const override;

  protected:
    void Render(float fraction, float loopTime) override;
    void OnRewind() override;
    bool CanYoyo() const override { return false; }

  private:
    struct Item {
        float start;
        float end;
        std::unique_ptr<Tween> tween;
    };

    void Adopt(float at, Tween& tween);
    void Place(float at, std::unique_ptr<Tween> tween);
    // The first child start or end after `after`, or `limit` if none comes before it.
    float NextBoundary(float after, float limit) const;

    TweenManager& manager_;
    std::vector<Item> items_;  // by start time
    float lastStart_ = 0;
    float cursor_ = 0;  // sequence time rendered so far in this loop
};

}  // namespace engine
