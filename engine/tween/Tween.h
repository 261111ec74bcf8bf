#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class TweenManager;

enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // every other loop plays backwards
};

// Something that plays over time: a tweener (one animated value) or a
// sequence of tweens. Its clock runs through the delay, then the loops; once
// it has ended (completed or killed) it never plays again and the manager
// drops it, so long-lived references are kept as TweenHandle.
//
// A tween inside a sequence is driven by the sequence alone: its own time
// mode (SetUpdate) does not matter, and it is killed or completed only
// through the sequence.
class Tween : public Object {
  public:
    using Callback = std::function<void()>;

    const std::string& id() const { return id_; }
    // One loop, without the delay.
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    // -1 plays for ever.
    int loops() const { return loops_; }
    bool ignoresTimeScale() const { return unscaled_; }
    // From the first update to the end: delay plus all loops; infinite for endless loops.
    float span() const;
    // Time played so far, delay included.
    float elapsed() const { return position_; }

    bool IsActive() const { return state_ == State::Playing; }
    bool IsComplete() const { return state_ == State::Completed; }
    bool IsNested() const { return parent_ != nullptr; }

    // Ends the tween where it is; with complete, as Complete does.
    void Kill(bool complete = false);
    // Jumps to the end values and runs the callbacks still due, in timeline
    // order, then ends. An endless loop settles at the end of its current
    // loop (a yoyo back at its start). A tween whose target is gone is
    // killed silently instead.
    void Complete();

    // Whether this tween animates the object: its target, a value tween's
    // owner or, for a sequence, any of its children's.
    virtual bool Animates(const Object& object) const = 0;

  protected:
    explicit Tween(float duration) : duration_(duration) {}

    // Called once, when the tween first plays past its delay (start values are read here).
    virtual void Begin() {}
    // Shows the tween at a point of one loop: the fraction (0 its start, 1
    // its end) and the same point in seconds.
    virtual void Render(float fraction, float loopTime) = 0;
    // Puts the tween back at its start, for a sequence that loops again.
    virtual void OnRewind() {}
    virtual bool TargetAlive() const { return true; }
    virtual bool CanYoyo() const { return true; }

    // Setters refuse changes of timing once the tween has played or joined a sequence.
    bool Editable(const char* what) const;
    void ApplyLoops(int loops, LoopType type);
    // True once the tween being played (or its sequence) was killed or asked
    // to complete by a callback: the play in progress stops at once.
    bool Halted() const;

    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Linear;
    bool unscaled_ = false;
    std::string id_;
    Callback onComplete_;
    Callback onUpdate_;

  private:
    friend class Sequence;
    friend class TweenManager;
    enum class State { Playing, Completed, Killed };

    // Plays a root tween up to the time, then honours completion requests made meanwhile.
    void Run(float time);
    void Advance(float deltaTime) { Run(position_ + deltaTime); }
    // Plays forward to the time since the tween's start; earlier times are ignored.
    void Goto(float time);
    void RenderLoop(long long loop, float loopTime);
    void Rewind();
    void SettleEndlessLoops();
    const Tween& root() const;

    State state_ = State::Playing;
    Tween* parent_ = nullptr;
    float position_ = 0;
    long long renderedLoop_ = 0;
    bool started_ = false;
    bool busy_ = false;
    bool completeRequested_ = false;
};

// The fluent setup shared by every kind of tween; each call returns the
// tween itself so that calls chain: Move(...).SetEase(...).OnComplete(...).
template <class Self>
class TweenSetup : public Tween {
  public:
    Self& SetEase(Ease ease) {
        ease_ = ease;
        return self();
    }
    // Seconds to wait before the first update moves anything.
    Self& SetDelay(float seconds);
    // Several tweens may share an id; Kill and Complete by id reach them all.
    Self& SetId(std::string id) {
        id_ = std::move(id);
        return self();
    }
    // true: runs on unscaled (real) time, unaffected by the engine's time scale.
    Self& SetUpdate(bool ignoreTimeScale) {
        unscaled_ = ignoreTimeScale;
        return self();
    }
    // -1 loops for ever; 0 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (Editable("SetLoops")) ApplyLoops(loops, type);
        return self();
    }
    Self& OnComplete(Callback callback) {
        onComplete_ = std::move(callback);
        return self();
    }
    // After every update that moved the tween.
    Self& OnUpdate(Callback callback) {
        onUpdate_ = std::move(callback);
        return self();
    }

  protected:
    using Tween::Tween;

  private:
    Self& self() { return static_cast<Self&>(*this); }
};

// Seconds from outside: negative, NaN and infinite values are reported and become 0.
float ValidTweenSeconds(float seconds, const char* what);

template <class Self>
Self& TweenSetup<Self>::SetDelay(float seconds) {
    if (Editable("SetDelay")) delay_ = ValidTweenSeconds(seconds, "delay");
    return self();
}

}  // namespace engine
