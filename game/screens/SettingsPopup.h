#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/PopupAnim.h"

namespace taptail {

// What the in-level and the map settings share: the switches for sound
// effects, music, interstitials and the analytics file, the replay and
// tutorial confirmations, and the sign-in button. The switches take effect
// and are saved at once.
class SettingsPopup : public PopupAnim {
  public:
    static inline const std::string kOnSprite = "UI/Settings/ToggleOn";
    static inline const std::string kOffSprite = "UI/Settings/ToggleOff";
    static inline const std::string kSignInText = "Sign in";
    static inline const std::string kSignOutText = "Sign out";
    static inline const std::string kTutorialTitle = "Wait!";

    engine::Ref<engine::Image> sfxToggle;
    engine::Ref<engine::Image> bgmToggle;
    engine::Ref<engine::Image> adsToggle;
    engine::Ref<engine::Image> analyticsToggle;
    engine::Ref<engine::Image> FBButton;
    engine::Ref<engine::Text> FBCaption;
    // Shown only once the tutorial scene exists.
    engine::Ref<engine::GameObject> tutorialButton;
    std::string onSprite = kOnSprite;
    std::string offSprite = kOffSprite;
    std::string loginSprite;
    std::string logoutSprite;
    // The map screen's object while the map is shown.
    engine::Ref<engine::GameObject> mapSelection;

    // Refreshes the switch and sign-in pictures; called before showing and
    // after each switch.
    void SetButton();

    void ToggleSFX();
    void ToggleBGM();
    void ToggleAds();
    void ToggleAnalytics();
    void Replay();
    void PlayTutorial();
    void FBButtonClick();
    void LoginFB(std::function<void()> callback = nullptr);
    void Logout();
    virtual void ClosePopup() = 0;

  protected:
    // The back key closes the settings, but not while a confirmation or
    // notice over them takes it.
    void Update() override;
    void OnCloseButton() override { ClosePopup(); }

    // Whether the player counts as signed in for the social button.
    virtual bool IsSignedIn() const = 0;
    // After the tutorial's confirmation, before the tutorial loads.
    virtual void BeforeTutorial() {}

  private:
    void ShowSignedIn(bool signedIn);

    void ShowSwitch(const engine::Ref<engine::Image>& image, bool on) const;
};

}  // namespace taptail
