/*
 * Builds tweens from getters, setters and tracks, owns them in two lists and plays them. New ones
 * wait in pending_ until Update moves them to active_ and advances each by its kind of time. Both
 * Update and EndMatching raise iterating_ while they walk the lists, and as long as it is above
 * zero Sweep erases nothing, so a callback can end tweens or empty slots without shifting the
 * others. Adopt takes a tween out of its slot for a sequence, so code that walks the lists has to
 * expect null.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/BlendTrack.h"
#include "engine/tween/LerpTrack.h"
#include "engine/tween/PunchTrack.h"
#include "engine/tween/ShakeTrack.h"

namespace engine {
namespace {

// Getter and setter pairs over a transform. They are only called while the
// tween's target (the transform's object) is alive.
using Vec3Get = std::function<Vec3()>;
using Vec3Set = std::function<void(Vec3)>;

Vec3Get PositionGet(Transform& t) {
    return [&t] { return t.position(); };
}
Vec3Set PositionSet(Transform& t) {
    return [&t](Vec3 v) { t.SetPosition(v); };
}
Vec3Get LocalPositionGet(Transform& t) {
    return [&t] { return t.localPosition(); };
}
Vec3Set LocalPositionSet(Transform& t) {
    return [&t](Vec3 v) { t.SetLocalPosition(v); };
}
Vec3Get LocalScaleGet(Transform& t) {
    return [&t] { return t.localScale(); };
}
Vec3Set LocalScaleSet(Transform& t) {
    return [&t](Vec3 v) { t.SetLocalScale(v); };
}

}  // namespace

TweenManager::~TweenManager() = default;

template <class T>
T& TweenManager::Add(std::unique_ptr<T> tween) {
    // Taken before the move empties the pointer. It stays valid when the list grows, since the
    // list stores pointers and the tween itself does not move.
    T& ref = *tween;
    pending_.push_back(std::move(tween));
    return ref;
}

// The target may be null for a value that belongs to no object. An invalid duration becomes 0, so
// the tween shows its end value in the first step that gets past the delay.
Tweener& TweenManager::AddTweener(const Object* target, float duration,
                                  std::unique_ptr<TweenTrack> track, Ease ease) {
    return Add(std::make_unique<Tweener>(ValidTweenSeconds(duration, "duration"), ease, target,
                                         std::move(track)));
}

// The default ease is read at creation, so a later SetDefaultEase leaves existing tweens as they
// are.
Tweener& TweenManager::AddTweener(GameObject& target, float duration,
                                  std::unique_ptr<TweenTrack> track) {
    return AddTweener(&target, duration, std::move(track), defaultEase_);
}

// The current position is not read here but when the track begins, so the move sets off from
// wherever the object is once the delay has passed.
Tweener& TweenManager::Move(GameObject& target, Vec3 to, float duration) {
    Transform& t = target.transform();
    return AddTweener(target, duration,
                      std::make_unique<LerpTrack<Vec3>>(PositionGet(t), PositionSet(t), to));
}

Tweener& TweenManager::MoveX(GameObject& target, float x, float duration) {
    Transform& t = target.transform();
    // Only x is written, so other code may move y meanwhile.
    auto set = [&t](float v) {
        Vec3 p = t.position();
        p.x = v;
        t.SetPosition(p);
    };
    return AddTweener(target, duration,
                      std::make_unique<LerpTrack<float>>([&t] { return t.position().x; }, set, x));
}

Tweener& TweenManager::LocalMove(GameObject& target, Vec3 to, float duration) {
    Transform& t = target.transform();
    return AddTweener(
        target, duration,
        std::make_unique<LerpTrack<Vec3>>(LocalPositionGet(t), LocalPositionSet(t), to));
}

Tweener& TweenManager::BlendableMoveBy(GameObject& target, Vec3 by, float duration) {
    Transform& t = target.transform();
    return AddTweener(target, duration,
                      std::make_unique<BlendTrack>(PositionGet(t), PositionSet(t), by));
}

Tweener& TweenManager::Scale(GameObject& target, Vec3 to, float duration) {
    Transform& t = target.transform();
    return AddTweener(target, duration,
                      std::make_unique<LerpTrack<Vec3>>(LocalScaleGet(t), LocalScaleSet(t), to));
}

Tweener& TweenManager::Rotate(GameObject& target, float z, float duration, RotateMode mode) {
    Transform& t = target.transform();
    return AddTweener(target, duration,
                      std::make_unique<LerpTrack<float>>([&t] { return t.rotationZ(); },
                                                         [&t](float v) { t.SetRotationZ(v); }, z,
                                                         mode == RotateMode::Shortest));
}

Tweener& TweenManager::LocalRotate(GameObject& target, Vec3 euler, float duration,
                                   RotateMode mode) {
    Transform& t = target.transform();
    return AddTweener(target, duration,
                      std::make_unique<LerpTrack<Vec3>>([&t] { return t.localEulerAngles(); },
                                                        [&t](Vec3 v) { t.SetLocalEulerAngles(v); },
                                                        euler, mode == RotateMode::Shortest));
}

Tweener& TweenManager::PunchScale(GameObject& target, Vec3 punch, float duration, int vibrato,
                                  float elasticity) {
    Transform& t = target.transform();
    // Passing the address picks the overload with an explicit ease, which keeps defaultEase_ from
    // bending the swing that the track shapes itself.
    return AddTweener(&target, duration,
                      std::make_unique<PunchTrack>(LocalScaleGet(t), LocalScaleSet(t), punch,
                                                   vibrato, elasticity),
                      Ease::Linear);
}

Tweener& TweenManager::PunchPosition(GameObject& target, Vec3 punch, float duration, int vibrato,
                                     float elasticity) {
    Transform& t = target.transform();
    return AddTweener(&target, duration,
                      std::make_unique<PunchTrack>(LocalPositionGet(t), LocalPositionSet(t), punch,
                                                   vibrato, elasticity),
                      Ease::Linear);
}

Tweener& TweenManager::ShakePosition(GameObject& target, float duration, Vec3 strength, int vibrato,
                                     float randomness, bool fadeOut) {
    Transform& t = target.transform();
    // Checked here because MakePath needs the seconds before AddTweener would check them. The
    // second check then passes, so a bad duration is logged once.
    const float seconds = ValidTweenSeconds(duration, "duration");
    // The random numbers are drawn at creation, not when the tween begins, so every loop repeats
    // the same path.
    auto path = ShakeTrack::MakePath(target.engine().random(), seconds, strength, vibrato,
                                     randomness, fadeOut);
    return AddTweener(
        &target, seconds,
        std::make_unique<ShakeTrack>(LocalPositionGet(t), LocalPositionSet(t), std::move(path)),
        Ease::Linear);
}

// If either function is empty the tweener gets no track. It still runs through its delay and loops
// and calls its callbacks, so code that waits for OnComplete goes on.
Tweener& TweenManager::Value(std::function<float()> getter, std::function<void(float)> setter,
                             float to, float duration, const Object* owner) {
    std::unique_ptr<TweenTrack> track;
    if (getter && setter)
        track = std::make_unique<LerpTrack<float>>(std::move(getter), std::move(setter), to);
    else
        Log::Error("Tween: a value tween needs a getter and a setter; it only keeps time");
    return AddTweener(owner, duration, std::move(track), defaultEase_);
}

Tweener& TweenManager::Value(float from, float to, float duration,
                             std::function<void(float)> setter, const Object* owner) {
    // The getter returns the fixed from value, so the tween starts there whatever the real value
    // is at that moment. An empty setter is caught by the overload called here.
    return Value([from] { return from; }, std::move(setter), to, duration, owner);
}

Sequence& TweenManager::CreateSequence() {
    return Add(std::make_unique<Sequence>(*this));
}

// Uses a sequence without children, so the wait is its delay and the callback its OnComplete. As
// it animates no object, KillTarget does not reach it.
Sequence& TweenManager::DelayedCall(float delay, Callback callback, bool ignoreTimeScale) {
    return CreateSequence()
        .SetDelay(delay)
        .SetUpdate(ignoreTimeScale)
        .OnComplete(std::move(callback));
}

// Passes ownership to the caller, or logs the reason and returns null, in which case the tween
// stays where it was.
std::unique_ptr<Tween> TweenManager::Adopt(Tween& tween, const Sequence& into) {
    const char* refusal = nullptr;
    if (&tween == &into)
        refusal = "a sequence cannot contain itself";
    else if (tween.parent_)
        refusal = "the tween is in a sequence already";
    else if (!tween.IsActive() || tween.started_ || tween.position_ > 0)
        refusal = "the tween has played already";
    if (!refusal) {
        // Both lists can hold a tween that has not played: one with a delay sits in active_ at
        // position 0 after an Update of zero time, and so does one that the running loop has not
        // reached yet.
        for (auto* list : {&pending_, &active_})
            for (auto& slot : *list)
                if (slot.get() == &tween) return std::move(slot);  // the slot is swept later
        refusal = "the tween belongs to another manager";
    }
    Log::Error(std::string("Tween: cannot add to a sequence: ") + refusal);
    return nullptr;
}

void TweenManager::Update(float scaledDeltaTime, float unscaledDeltaTime) {
    if (iterating_ > 0) {
        Log::Error("Tween: Update called from a tween callback is ignored");
        return;
    }
    std::move(pending_.begin(), pending_.end(), std::back_inserter(active_));
    pending_.clear();
    // Negative time counts as 0. A step of 0 is still played, so a tween without a delay begins
    // and shows its start value even when scaled time stands still.
    const float scaled = std::max(scaledDeltaTime, 0.0f);
    const float unscaled = std::max(unscaledDeltaTime, 0.0f);
    ++iterating_;
    // By index: callbacks never add here (new tweens wait in pending_), at most empty a slot.
    for (std::size_t i = 0, n = active_.size(); i < n; ++i) {
        Tween* tween = active_[i].get();
        if (!tween || !tween->IsActive()) continue;
        if (!tween->TargetAlive()) {
            // A plain Kill only changes the state, so no callback runs for a target that is gone.
            tween->Kill();
            continue;
        }
        tween->Advance(tween->ignoresTimeScale() ? unscaled : scaled);
    }
    --iterating_;
    Sweep();
}

// Calls can nest, as when a callback in Update kills by id. The inner call then leaves the sweep
// to the outermost loop, because iterating_ is still above zero.
int TweenManager::EndMatching(const std::function<bool(const Tween&)>& match, bool complete) {
    ++iterating_;
    int count = 0;
    for (auto* list : {&active_, &pending_}) {
        // Tweens that callbacks create meanwhile are appended past n and left alone.
        for (std::size_t i = 0, n = list->size(); i < n; ++i) {
            // Looked up by index each time, since a callback that creates a tween may make
            // pending_ reallocate, which would break iterators.
            Tween* tween = (*list)[i].get();
            if (!tween || !tween->IsActive() || !match(*tween)) continue;
            ++count;
            tween->Kill(complete);
        }
    }
    --iterating_;
    Sweep();
    return count;
}

int TweenManager::Kill(const std::string& id, bool complete) {
    return EndMatching([&id](const Tween& t) { return t.id() == id; }, complete);
}

int TweenManager::Complete(const std::string& id) {
    return Kill(id, true);
}

// A sequence matches if one of its children animates the target, and then it ends as a whole,
// including children that animate other objects.
int TweenManager::KillTarget(const Object& target, bool complete) {
    return EndMatching([&target](const Tween& t) { return t.Animates(target); }, complete);
}

int TweenManager::CompleteTarget(const Object& target) {
    return KillTarget(target, true);
}

void TweenManager::KillAll() {
    EndMatching([](const Tween&) { return true; }, false);
}

// Tweens that wait in pending_ or in their delay count as well. The null check is for slots that
// Adopt has emptied and no sweep has removed yet.
bool TweenManager::IsTweening(const std::string& id) const {
    const auto playing = [&id](const std::unique_ptr<Tween>& t) {
        return t && t->IsActive() && t->id() == id;
    };
    return std::any_of(active_.begin(), active_.end(), playing) ||
           std::any_of(pending_.begin(), pending_.end(), playing);
}

// Can be less than the two list sizes together, because ended tweens and empty slots stay until
// the next sweep.
std::size_t TweenManager::ActiveCount() const {
    const auto playing = [](const std::unique_ptr<Tween>& t) { return t && t->IsActive(); };
    return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), playing) +
                                    std::count_if(pending_.begin(), pending_.end(), playing));
}

void TweenManager::Sweep() {
    // Erasing during a loop would move later tweens to lower indexes, so some would be skipped and
    // the stored size n would run past the end.
    if (iterating_ > 0) return;
    // A tween still playing further up the call stack (a handle completed it
    // from outside, and its callback killed everything) stays until the next sweep.
    const auto gone = [](const std::unique_ptr<Tween>& t) {
        return !t || (!t->IsActive() && !t->busy_);
    };
    std::erase_if(active_, gone);
    std::erase_if(pending_, gone);
}

}  // namespace engine
