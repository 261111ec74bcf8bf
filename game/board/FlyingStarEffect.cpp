/*
 * Carries a collected star's copy through a chain of stages: Start begins Rise, Rise ends in Spin,
 * the end of the spin calls MoveStar, and Fly ends with Arrive and the object's removal. Each
 * stage starts the next, so one that never ends holds up the rest. The target point is taken from
 * the slot's screen position through the main camera, and is refreshed during the flight.
 */
#include "game/board/FlyingStarEffect.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/board/BoardMath.h"
#include "game/core/Settings.h"

namespace taptail {

using engine::Vec3;

namespace {

// A ratio's growth per frame; a nominal time that is not positive ends at once.
float RatioStep(float fixedStep, float nominalSeconds) {
    // With a fixed step of 0.02 and a nominal 2 seconds the ratio grows by 0.01 a frame, reaching
    // 1 after 100 frames. A step of 1 gets there in the first.
    return (nominalSeconds > 0 && std::isfinite(nominalSeconds)) ? fixedStep / nominalSeconds : 1;
}

}  // namespace

void FlyingStarEffect::Launch(engine::Scene& scene, const engine::Prefab& effect, Vec3 position,
                              int starIndex) {
    if (!effect.valid()) {
        engine::Log::Error("No star effect template to show slot " + std::to_string(starIndex));
        return;
    }
    engine::GameObject& copy = scene.Instantiate(effect, position, 0);
    // Start picks the slot by starIndex, so the index has to be in place before Start runs.
    if (auto* flying = copy.GetComponent<FlyingStarEffect>())
        flying->starIndex = starIndex;
    else
        engine::Log::Error("Star effect \"" + copy.name() + "\" cannot fly: no star effect on it");
}

void FlyingStarEffect::Awake() {
    // The board reset removes effects in flight by this tag.
    gameObject().SetTag(Settings::StarEffectTag);
}

void FlyingStarEffect::Start() {
    // An assigned star1 counts as all three slots being set up, and the search by name is skipped.
    // Otherwise the names are numbered from 1, so i = 0 looks for slotName_ followed by "1".
    if (!star1) {
        engine::Ref<engine::GameObject>* slots[] = {&star1, &star2, &star3};
        for (int i = 0; i < 3; ++i)
            if (engine::GameObject* slot = scene().Find(slotName_ + std::to_string(i + 1)))
                *slots[i] = slot;
    }
    // Without a slot, image or camera the point keeps its earlier value.
    if (auto point = SlotWorldPoint(TargetSlot())) endPoint = *point;
    StartRoutine(Rise());
}

engine::GameObject* FlyingStarEffect::TargetSlot() const {
    switch (starIndex) {
        case 1:
            return star1.Get();
        case 2:
            return star2.Get();
        case 3:
            return star3.Get();
        default:
            return nullptr;
    }
}

// Callers keep their last point when this yields none, so a slot lost in mid-flight does not send
// the star elsewhere.
std::optional<Vec3> FlyingStarEffect::SlotWorldPoint(const engine::GameObject* slot) const {
    if (!slot) return std::nullopt;
    const auto* image = slot->GetComponent<engine::Image>();
    const engine::Camera* camera = engine().mainCamera();
    if (!image || !camera) return std::nullopt;
    return camera->ScreenToWorldPoint(image->screenPosition);
}

engine::Routine FlyingStarEffect::Rise() {
    // The target is fixed once, before the loop; taken inside it, it would climb along with the
    // star.
    const Vec3 target = transform().position() + kRise;
    const float step = RatioStep(engine().time().fixedDeltaTime, timeToDance);
    float ratio = 0;
    while (!BoardMath::Approximately(transform().position(), target)) {
        ratio += step;
        const float eased = BoardMath::SmoothStep(0, 1, ratio);
        // The blend starts from the current position, not the starting one, so progress compounds:
        // at ratio 0.5 the eased value is 0.5, and that frame covers half of the distance still
        // left.
        transform().SetPosition(BoardMath::Slerp(transform().position(), target, eased));
        transform().SetLocalScale(
            Vec3::Lerp(transform().localScale(), kRisenScale, BoardMath::Clamp01(eased)));
        co_await engine::NextFrame{};
    }
    Spin();
}

void FlyingStarEffect::Spin() {
    auto* animator = gameObject().GetComponent<engine::Animator>();
    if (!animator || !animator->controller()) {
        // Nothing to spin with: fly at once.
        MoveStar();
        return;
    }
    // The listener belongs to the animator and may be called after this effect is gone, so it
    // holds a Ref and checks it instead of capturing this.
    engine::Ref<FlyingStarEffect> self(this);
    animator->AddStateEndListener([self](const std::string& state) {
        // Other states ending on the same animator must not start the flight.
        if (self && state == kRotateStar) self->MoveStar();
    });
    animator->SetEnabled(true);
    animator->SetTrigger(kRotateStar);
}

void FlyingStarEffect::MoveStar() {
    // The listener can fire again if the state repeats, and MoveStar is public; a second Fly would
    // move the star twice a frame and arrive twice.
    if (flying_) return;
    flying_ = true;
    StartRoutine(Fly());
}

engine::Routine FlyingStarEffect::Fly() {
    const float step = RatioStep(engine().time().fixedDeltaTime, timeToMove);
    float ratio = 0;
    for (;;) {
        ratio += step;
        // Distance is tested before moving, so a star that starts within reach arrives without a
        // step. Arrive comes before Destroy, while the effect is still whole.
        if (Vec3::Distance(transform().position(), endPoint) < kArrivalDistance) {
            Arrive();
            scene().Destroy(gameObject());
            co_return;
        }
        // The slot is on the screen: follow it if the camera moved.
        if (auto point = SlotWorldPoint(TargetSlot())) endPoint = *point;
        const float eased = BoardMath::Clamp01(BoardMath::SmoothStep(0, 1, ratio));
        transform().SetPosition(Vec3::Lerp(transform().position(), endPoint, eased));
        co_await engine::NextFrame{};
    }
}

}  // namespace taptail
