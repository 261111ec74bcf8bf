/*
 * Fades a full-screen panel in two parts: the animator's state holds the wanted end, and
 * LateUpdate steps the panel's alpha toward it. A trigger that comes mid-fade turns the alpha back
 * from where it stands. Build puts the panel, the animator and this behaviour on one object, which
 * is where LateUpdate looks for them.
 */
#include "game/screens/FadeCover.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScreenPanel.h"
#include "game/core/Settings.h"

namespace taptail {

std::shared_ptr<const engine::AnimatorController> FadeCover::Controller() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->states = {engine::AnimatorState::Looping(OpaqueState, 1),
                     engine::AnimatorState::Looping(ClearState, 1)};
        // Leaving from any state lets either trigger work whichever way the cover is heading.
        c->transitions = {
            engine::AnimatorTransition::OnTrigger(engine::kAnyState, OpaqueState,
                                                  Settings::ScreenFadeInTrigger),
            engine::AnimatorTransition::OnTrigger(engine::kAnyState, ClearState,
                                                  Settings::ScreenFadeOutTrigger),
        };
        return c;
    }();
    return controller;
}

void FadeCover::Build(engine::GameObject& cover) {
    cover.AddComponent<engine::ScreenPanel>().color = kColor;
    cover.AddComponent<engine::Animator>().SetController(Controller());
    cover.AddComponent<FadeCover>();
}

void FadeCover::LateUpdate() {
    auto* panel = gameObject().GetComponent<engine::ScreenPanel>();
    auto* animator = gameObject().GetComponent<engine::Animator>();
    if (!panel || !animator) return;
    const float target = animator->currentStateName() == ClearState ? 0.0f : 1.0f;
    const float step = engine().time().deltaTime / kFadeSeconds;
    float& alpha = panel->color.a;
    // The min and max stop the alpha at its target: at a deltaTime of 0.1 the step is 0.25, so a
    // full fade takes four frames.
    alpha = alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
}

}  // namespace taptail
