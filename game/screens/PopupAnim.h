#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace taptail {

// Base of every popup controller: the shared open and close animations,
// the one-shot guard of the buttons and the back key.
//
// A popup's object holds three descendants the animations move: "BG" (an
// engine::Image dimming the screen), "Popup" (the panel) and "Title". A popup
// missing one of them opens at once without animation; closing then skips the
// animation too, so the popup still goes away.
//
// The animations run in real time, so popups opened over a paused level
// still move.
class PopupAnim : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;

    static constexpr float kOpenSeconds = 0.6f;
    static constexpr float kCloseSeconds = 0.5f;
    static constexpr float kDimAlpha = 0.7f;

    // Activates parent and plays the open animation.
    void OpenPopup(engine::GameObject& parent);
    // Plays the close animation, then destroys parent (instantiated popups).
    void DestroyPopupAnim(engine::GameObject& parent);
    // Plays the close animation, then deactivates parent and runs callback
    // (popups kept in the scene).
    void DeactivePopupAnim(engine::GameObject& parent, Callback callback = nullptr);

    bool isButtonClicked() const { return isButtonClicked_; }

  protected:
    // Shows the controller's own object each time it becomes active and
    // rearms the buttons. Controllers overriding it call it first.
    void OnEnable() override;
    // The back key acts as the close button while no button has fired.
    void Update() override;

    // The one-shot guard: true for the first button press since the popup was
    // shown, false afterwards, so a closing popup ignores further taps.
    bool ClaimButtonClick();

    // The close button; by default closes a popup kept in the scene.
    virtual void OnCloseButton();

  private:
    struct Parts {
        engine::Ref<engine::GameObject> bg;
        engine::Ref<engine::GameObject> panel;
        engine::Ref<engine::GameObject> title;
    };

    // Null parts when a descendant (or the BG image) is missing.
    static bool FindParts(engine::GameObject& parent, Parts& parts);
    // Stops an open or close animation still playing on the parts, so its
    // end action cannot undo the new one.
    static void StopAnimations(const Parts& parts);
    void PlayClose(engine::GameObject& parent, Callback done);

    bool isButtonClicked_ = false;
};

}  // namespace taptail
