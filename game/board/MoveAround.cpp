/*
 * Lays out the whole demonstration as tweens when it starts. Each piece gets a first leg up and
 * then its own endless lap, and the body pieces run the same course as the head with a delay,
 * which makes them follow it. Only the head's lap carries the hand's taps.
 */
#include "game/board/MoveAround.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace taptail {
namespace {

engine::Vec3 Flat(engine::Vec2 v) {
    return {v.x, v.y, 0};
}

}  // namespace

void MoveAround::Start() {
    // The callbacks hold a Ref and test it, since a tween may fire after this object is gone.
    engine::Ref<MoveAround> self(this);
    // The first corner comes at 2 s, and 1.7 is that less the 0.3 s lead.
    engine().tweens().DelayedCall(kFirstCue, [self] {
        if (self) self->Tap();
    });
    if (head) Walk(*head, 0, true);
    const engine::Ref<engine::GameObject>* body[] = {&than0, &than1, &than2};
    for (int i = 0; i < 3; ++i)
        if (*body[i]) Walk(**body[i], kPieceDelays[i], false);
}

void MoveAround::Walk(engine::GameObject& piece, float delay, bool isTouch) {
    engine()
        .tweens()
        .BlendableMoveBy(piece, Flat(top), kFirstLegSeconds)
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay);
    // Laid out now, so each lap starts exactly as the first leg ends.
    Move(piece, isTouch).SetDelay(delay + kFirstLegSeconds);
}

engine::Sequence& MoveAround::Move(engine::GameObject& piece, bool isTouch) {
    struct Leg {
        engine::Vec2 by;
        float seconds;
    };
    // The four sides add up to zero, so a lap of 10 s ends where it began. Change one side and its
    // opposite must change too.
    const Leg legs[] = {{right, 3}, {bot, 2}, {left, 3}, {top, 2}};
    engine::TweenManager& tweens = engine().tweens();
    engine::Ref<MoveAround> self(this);
    engine::Ref<engine::GameObject> target(&piece);
    engine::Sequence& lap = tweens.CreateSequence();
    float at = 0;
    for (const Leg& leg : legs) {
        lap.InsertCallback(at, [self, target] {
            if (self && target)
                target->transform().SetRotationZ(target->transform().rotationZ() + self->rotate.z);
        });
        lap.Insert(
            at,
            tweens.BlendableMoveBy(piece, Flat(leg.by), leg.seconds).SetEase(engine::Ease::Linear));
        if (isTouch)
            lap.InsertCallback(at + leg.seconds - kCueBeforeCorner, [self] {
                if (self) self->Tap();
            });
        at += leg.seconds;
    }
    return lap.SetLoops(-1);
}

void MoveAround::Tap() {
    if (!handTap) return;
    if (auto* animator = handTap->GetComponent<engine::Animator>()) animator->SetTrigger(kHandTap);
}

}  // namespace taptail
