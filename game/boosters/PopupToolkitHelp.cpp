/*
 * Shows one help scene at a time inside the popup, fading it in and out through a canvas group.
 * SetText picks the template for a type, removes the scene already shown and lets ShowHelp create
 * the next. Cancel starts the popup's closing animation and HideHelp's fade together. currentHelp
 * refers to the scene on show and is given up as soon as that scene starts to fade out.
 */
#include "game/boosters/PopupToolkitHelp.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/screens/UiSound.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

// Returns the tween so the caller can add its own easing and completion step. The getter and
// setter test the reference at each use, since the group may be destroyed before the fade ends.
engine::Tweener& FadeGroup(engine::TweenManager& tweens, engine::CanvasGroup& group, float to,
                           float seconds) {
    engine::Ref<engine::CanvasGroup> kept(&group);
    return tweens
        .Value([kept] { return kept ? kept->alpha : 0.0f; },
               [kept](float alpha) {
                   if (kept) kept->alpha = alpha;
               },
               to, seconds, &group.gameObject())
        .SetUpdate(true);
}

}  // namespace

void PopupToolkitHelp::OnEnable() {
    PopupAnim::OnEnable();
    isBtnClicked = false;
}

// The pointer leads to a member of this popup, so it is good only as long as the popup lives. A
// value outside the enum gives nullptr, and SetText then leaves the title and scene as they were.
const engine::Prefab* PopupToolkitHelp::TemplateOf(ToolkitType type) const {
    switch (type) {
        case ToolkitType::TOOLKIT_REVERSE_FOOD:
            return &reverseHelp;
        case ToolkitType::TOOLKIT_SHIELD:
            return &shieldHelp;
        case ToolkitType::TOOLKIT_MONSTER_HUNTER:
            return &monsterHunterHelp;
        case ToolkitType::TOOLKIT_TIME_FREEZE:
            return &timeFreezeHelp;
        case ToolkitType::TOOLKIT_TIME_SLOW:
            return &timeSlowHelp;
        case ToolkitType::TOOLKIT_SURVIVAL:
            return &survivalHelp;
        case ToolkitType::TOOLKIT_STAR_EATER:
            return &starEaterHelp;
        case ToolkitType::TOOLKIT_IMMORTAL_SNAKE:
            return &immortalHelp;
        case ToolkitType::TOOLKIT_STAR_FRAGMENT_EATER:
            return &starFragmentEaterHelp;
    }
    return nullptr;
}

void PopupToolkitHelp::SetText(ToolkitType type) {
    isBtnClicked = false;
    const engine::Prefab* help = TemplateOf(type);
    if (!help) return;
    if (title) title->SetText(DisplayNameOf(type));
    // Opened again while shown: the old scene makes way for the new one.
    if (currentHelp) scene().Destroy(*currentHelp);
    ShowHelp(*help);
}

void PopupToolkitHelp::ShowHelp(const engine::Prefab& helpTemplate) {
    if (!tutorialImage || !helpTemplate.valid()) return;
    engine::GameObject& help = scene().Instantiate(helpTemplate, tutorialImage.Get());
    currentHelp = &help;
    auto& group = SceneObjectHelper::GetOrAddComponent<engine::CanvasGroup>(help);
    // Set before the tween starts, so the scene doesn't flash at full opacity first.
    group.alpha = 0;
    FadeGroup(engine().tweens(), group, 1, kShowSeconds).SetEase(engine::Ease::InSine);
}

void PopupToolkitHelp::HideHelp() {
    engine::GameObject* help = currentHelp.Get();
    if (!help) return;
    // Cleared before the fade, so a second HideHelp does nothing and a SetText during the half
    // second doesn't touch the outgoing scene. The completion step holds its own reference and
    // destroys the object.
    currentHelp.Reset();
    auto& group = SceneObjectHelper::GetOrAddComponent<engine::CanvasGroup>(*help);
    engine::Ref<engine::GameObject> kept(help);
    FadeGroup(engine().tweens(), group, 0, kHideSeconds)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([kept] {
            if (kept) kept->scene().Destroy(*kept);
        });
}

void PopupToolkitHelp::Cancel() {
    // Repeated close taps are ignored until OnEnable or SetText clears the flag.
    if (isBtnClicked) return;
    isBtnClicked = true;
    DeactivePopupAnim(gameObject());
    PlayUiSound(SoundID::ButtonOpen);
    HideHelp();
}

}  // namespace taptail
