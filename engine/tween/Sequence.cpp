/*
 * Builds a timeline of owned tweens and plays it by moving a cursor. The adding methods end in
 * Place(), which keeps items_ sorted by start and updates duration_ and lastStart_, the anchors
 * for Append and Join. Render() then walks from cursor_ to the new time, stopping at each boundary
 * so that children see events in order. OnRewind() takes the children and the cursor back for
 * another pass.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// A callback on the timeline: an empty moment that runs it on completion.
class TimelineCallback final : public Tween {
  public:
    explicit TimelineCallback(Callback callback) : Tween(0) { onComplete_ = std::move(callback); }
    bool Animates(const Object&) const override { return false; }

  protected:
    void Render(float, float) override {}
};

}  // namespace

Sequence& Sequence::Append(Tween& tween) {
    Adopt(duration_, tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Adopt(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween& tween) {
    Adopt(ValidTweenSeconds(at, "insert time"), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!Editable("AppendInterval")) return *this;
    // The interval counts as the last item, so a Join after it starts where the pause starts. This
    // has to be read before duration_ grows.
    lastStart_ = duration_;
    duration_ += ValidTweenSeconds(seconds, "interval");
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return InsertCallback(duration_, std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
    if (Editable("InsertCallback"))
        Place(ValidTweenSeconds(at, "insert time"),
              std::make_unique<TimelineCallback>(std::move(callback)));
    return *this;
}

void Sequence::Adopt(float at, Tween& tween) {
    if (!Editable("Adding to a sequence")) return;
    if (std::unique_ptr<Tween> owned = manager_.Adopt(tween, *this)) Place(at, std::move(owned));
}

void Sequence::Place(float at, std::unique_ptr<Tween> tween) {
    // An item needs a finite end, so the loop count is settled before span() is used.
    if (tween->loops_ < 0) {
        Log::Error("Tween: an endless loop inside a sequence plays once");
        tween->loops_ = 1;
    }
    tween->parent_ = this;
    const float end = at + tween->span();
    const auto later = std::upper_bound(items_.begin(), items_.end(), at,
                                        [](float t, const Item& item) { return t < item.start; });
    items_.insert(later, Item{at, end, std::move(tween)});
    lastStart_ = at;
    duration_ = std::max(duration_, end);
}

bool Sequence::Animates(const Object& object) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&](const Item& item) { return item.tween->Animates(object); });
}

float Sequence::NextBoundary(float after, float limit) const {
    float next = limit;
    for (const Item& item : items_) {
        // The end of a child's delay is a stop as well. The strict comparison with `after` skips
        // the boundary already rendered, so Render() moves forward on each round.
        for (float b : {item.start + item.tween->delay(), item.end})
            if (b > after && b < next) next = b;
    }
    return next;
}

void Sequence::Render(float fraction, float loopTime) {
    // Linear time stays exact; eases that overshoot are clamped, as a
    // timeline only plays forwards.
    const float eased = ease_ == Ease::Linear || fraction >= 1
                            ? loopTime
                            : std::clamp(Evaluate(ease_, fraction), 0.0f, 1.0f) * duration_;
    // An ease may fall back after overshooting; the cursor holds its place until the eased time
    // passes it again.
    const float target = std::max(cursor_, eased);
    // With children at 0 to 1 and 1 to 2, going from 0.9 to 1.3 takes two rounds: at 1 the first
    // gets its full span and the second 0, then at 1.3 the second gets 0.3.
    for (;;) {
        const float now = NextBoundary(cursor_, target);
        for (Item& item : items_) {
            // Items are sorted by start, so none after this one has begun.
            if (item.start > now) break;
            // Items that end here get their exact span, free of rounding.
            item.tween->Goto(now >= item.end ? item.tween->span() : now - item.start);
            if (Halted()) return;
        }
        cursor_ = now;
        if (now >= target) return;
    }
}

void Sequence::OnRewind() {
    // Backwards, so that tweens chained on one value leave it at the first one's start.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) it->tween->Rewind();
    cursor_ = 0;
}

}  // namespace engine
