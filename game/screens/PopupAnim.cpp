/*
 * Plays the shared popup animations and guards against double presses. Opening and closing both
 * look up the three named parts, stop whatever still moves them and start one real-time sequence;
 * closing also passes an end action that destroys or deactivates the popup. The isButtonClicked_
 * flag ties the buttons and the back key together: OnEnable clears it, and the first claim holds
 * until the popup is shown again.
 */
#include "game/screens/PopupAnim.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

constexpr engine::Vec3 kShown{1, 1, 1};
constexpr engine::Vec3 kHidden{0, 0, 0};

engine::Image* ImageOf(const engine::Ref<engine::GameObject>& bg) {
    return bg ? bg->GetComponent<engine::Image>() : nullptr;
}

// Fades from whatever alpha the image has, so a popup closed halfway through opening dims out
// without a jump. Passing bg as the target lets StopAnimations end the fade through KillTarget,
// and the Ref covers an image destroyed meanwhile.
engine::Tweener& FadeBackground(engine::GameObject& bg, float to, float seconds) {
    engine::Ref<engine::Image> image(bg.GetComponent<engine::Image>());
    return bg.engine().tweens().Value([image] { return image ? image->color.a : 0.0f; },
                                      [image](float alpha) {
                                          if (image) image->color.a = alpha;
                                      },
                                      to, seconds, &bg);
}

}  // namespace

void PopupAnim::OnEnable() {
    isButtonClicked_ = false;
    OpenPopup(gameObject());
}

void PopupAnim::Update() {
    // An override of OnCloseButton that returns without claiming the click is called again on the
    // next frame if the key still reads as down.
    if (!isButtonClicked_ && engine().input().GetKey(engine::Key::Escape)) OnCloseButton();
}

bool PopupAnim::ClaimButtonClick() {
    if (isButtonClicked_) return false;
    isButtonClicked_ = true;
    return true;
}

void PopupAnim::OnCloseButton() {
    if (ClaimButtonClick()) DeactivePopupAnim(gameObject());
}

void PopupAnim::OpenPopup(engine::GameObject& parent) {
    parent.SetActive(true);
    Parts parts;
    if (!FindParts(parent, parts)) return;
    // Stop first, then reset: a tween still running could otherwise overwrite the starting values
    // set below.
    StopAnimations(parts);
    ImageOf(parts.bg)->color.a = 0;
    parts.panel->transform().SetLocalScale(kHidden);
    parts.title->transform().SetLocalScale(kHidden);

    engine::TweenManager& tweens = engine().tweens();
    // The title starts at 0.3 and ends at 0.6, which is kOpenSeconds. A change of these times has
    // to be carried over to that constant.
    tweens.CreateSequence()
        .Insert(0, tweens.Scale(*parts.panel, kShown, 0.4f).SetEase(engine::Ease::OutBack))
        .Insert(0, FadeBackground(*parts.bg, kDimAlpha, 0.5f))
        .Insert(0.3f, tweens.Scale(*parts.title, kShown, 0.3f).SetEase(engine::Ease::OutBack))
        .SetUpdate(true);
}

void PopupAnim::DestroyPopupAnim(engine::GameObject& parent) {
    engine::Ref<engine::GameObject> target(&parent);
    PlayClose(parent, [target] {
        if (target) target->scene().Destroy(*target);
    });
}

void PopupAnim::DeactivePopupAnim(engine::GameObject& parent, Callback callback) {
    engine::Ref<engine::GameObject> target(&parent);
    // The callback runs even when the popup has been destroyed in the meantime.
    PlayClose(parent, [target, callback = std::move(callback)] {
        if (target) target->SetActive(false);
        if (callback) callback();
    });
}

void PopupAnim::PlayClose(engine::GameObject& parent, Callback done) {
    Parts parts;
    if (!FindParts(parent, parts)) {
        // Here done runs before PlayClose returns, not half a second later, so callers can't count
        // on a delay.
        done();
        return;
    }
    StopAnimations(parts);
    engine::TweenManager& tweens = engine().tweens();
    // The reverse of opening: the title goes first, then the panel from 0.2 to 0.5, which gives
    // kCloseSeconds.
    tweens.CreateSequence()
        .Insert(0, tweens.Scale(*parts.title, kHidden, 0.2f).SetEase(engine::Ease::InBack))
        .Insert(0, FadeBackground(*parts.bg, 0, 0.5f))
        .Insert(0.2f, tweens.Scale(*parts.panel, kHidden, 0.3f).SetEase(engine::Ease::InBack))
        .SetUpdate(true)
        .OnComplete(std::move(done));
}

bool PopupAnim::FindParts(engine::GameObject& parent, Parts& parts) {
    parts.bg = SceneObjectHelper::FindInChildren(parent, "BG");
    parts.panel = SceneObjectHelper::FindInChildren(parent, "Popup");
    parts.title = SceneObjectHelper::FindInChildren(parent, "Title");
    return ImageOf(parts.bg) && parts.panel && parts.title;
}

// Dereferences the parts unchecked, so call it only after FindParts has returned true.
void PopupAnim::StopAnimations(const Parts& parts) {
    for (const engine::Ref<engine::GameObject>& part : {parts.bg, parts.panel, parts.title})
        part->engine().tweens().KillTarget(*part);
}

}  // namespace taptail
