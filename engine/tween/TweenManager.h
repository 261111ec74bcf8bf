#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace engine {

class GameObject;
class Object;

enum class RotateMode {
    Shortest,  // at most half a turn about each axis, the short way round
    Full,      // through every degree between the angles, whole turns included
};

// Creates and plays the tweens of one engine (engine.tweens()). The engine
// updates it once per frame after the behaviours' Update.
//
// Tweens start playing in the first Update after they were created, and the
// fluent setup on the returned tween must be done before that. Keep a
// TweenHandle, not the reference, to reach a tween in a later frame.
//
// Callbacks may create, kill and complete tweens (the running one included)
// at any time. During an Update:
//   - tweens created in it start on the next Update;
//   - a killed tween stops at once and is removed after the loop;
//   - completing a tween jumps it to its end at once and runs its callbacks,
//     except the tween whose callback asks, which stops its current step and
//     then completes.
// Operations by id or by target reach only tweens that are not inside a
// sequence; a sequence counts as a tween of every object its children animate.
class TweenManager {
  public:
    using Callback = Tween::Callback;

    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Positions: world, world x only, local. BlendableMoveBy adds its offset
    // to whatever else moves the object meanwhile (world position).
    Tweener& Move(GameObject& target, Vec3 to, float duration);
    Tweener& MoveX(GameObject& target, float x, float duration);
    Tweener& LocalMove(GameObject& target, Vec3 to, float duration);
    Tweener& BlendableMoveBy(GameObject& target, Vec3 by, float duration);
    Tweener& Scale(GameObject& target, Vec3 to, float duration);
    // World angle about the screen axis (degrees), and local Euler angles.
    Tweener& Rotate(GameObject& target, float z, float duration,
                    RotateMode mode = RotateMode::Shortest);
    Tweener& LocalRotate(GameObject& target, Vec3 euler, float duration,
                         RotateMode mode = RotateMode::Shortest);

    // Punches swing the local scale or position out by `punch` and back,
    // ending exactly at the start value; see PunchTrack for vibrato and elasticity.
    Tweener& PunchScale(GameObject& target, Vec3 punch, float duration, int vibrato = 10,
                        float elasticity = 1);
    Tweener& PunchPosition(GameObject& target, Vec3 punch, float duration, int vibrato = 10,
                           float elasticity = 1);
    // Shakes the local position in the screen plane with the engine's random
    // generator, ending at the start; see ShakeTrack for the arguments.
    Tweener& ShakePosition(GameObject& target, float duration, Vec3 strength, int vibrato = 10,
                           float randomness = 90, bool fadeOut = true);

    // A float through a getter and a setter (alpha, counters). With an owner,
    // the tween stops touching the value once the owner is destroyed.
    Tweener& Value(std::function<float()> getter, std::function<void(float)> setter, float to,
                   float duration, const Object* owner = nullptr);
    Tweener& Value(float from, float to, float duration, std::function<void(float)> setter,
                   const Object* owner = nullptr);

    Sequence& CreateSequence();
    // Calls back after the delay, by default in real time. Give it an id to kill it.
    Sequence& DelayedCall(float delay, Callback callback, bool ignoreTimeScale = true);

    // Advances every tween by the scaled or the unscaled time, as each asks.
    void Update(float scaledDeltaTime, float unscaledDeltaTime);

    // These return how many tweens they reached.
    int Kill(const std::string& id, bool complete = false);
    int Complete(const std::string& id);
    int KillTarget(const Object& target, bool complete = false);
    int CompleteTarget(const Object& target);
    // Kills everything without running callbacks.
    void KillAll();

    bool IsTweening(const std::string& id) const;
    // Tweens playing or about to, not counting those inside sequences.
    std::size_t ActiveCount() const;

    // The ease new tweeners get (sequences, punches and shakes play linearly).
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    Ease defaultEase() const { return defaultEase_; }

  private:
    friend class Sequence;

    // Hands a tween of this manager that has not played yet over to a sequence.
    std::unique_ptr<Tween> Adopt(Tween& tween, const Sequence& into);
    Tweener& AddTweener(const Object* target, float duration, std::unique_ptr<TweenTrack> track,
                        Ease ease);
    Tweener& AddTweener(GameObject& target, float duration, std::unique_ptr<TweenTrack> track);
    template <class T>
    T& Add(std::unique_ptr<T> tween);
    int EndMatching(const std::function<bool(const Tween&)>& match, bool complete);
    // Drops ended tweens, unless a loop over the lists is running.
    void Sweep();

    std::vector<std::unique_ptr<Tween>> active_;
    std::vector<std::unique_ptr<Tween>> pending_;  // created since the last Update began
    int iterating_ = 0;
    Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace engine
