#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/boosters/ToolkitType.h"
#include "game/core/Settings.h"
#include "game/online/NetworkSocialSdk.h"
#include "game/screens/InsufficientType.h"
#include "game/util/Singleton.h"

namespace taptail {

// The one entry point for popups, the activity indicator and the level's
// prompts. It sits on the canvas holding the popups as children and survives
// scene loads.
//
// A popup kept in the scene is the object set with SetPopup, else a
// descendant of the manager's object with its name (else, for scenes that
// bring their own, any object of the scene with that name); each starts
// hidden when first found. The shown state is kept for popups without an
// object as well, so what the game showed is observable without a UI.
// Four popups are made anew from templates instead and placed under the
// manager.
class PopupManager : public Singleton<PopupManager> {
  public:
    using Callback = std::function<void()>;

    static inline const std::string TapToReturn = "TapToReturn";
    static inline const std::string PopupMapSetting = "MenuMapSetting";
    static inline const std::string PopupPlayLevel = "PopupPlayLevel";
    static inline const std::string PopupFinishLevel = "PopupFinishLevel";
    static inline const std::string PopupScoreLeaderboard = "PopupScoreLeaderboard";
    static inline const std::string PopupStarLeaderboard = "PopupStarLeaderboard";
    // While an active object carries this tag, the play popup does not open.
    static inline const std::string MenuPopupTag = "MenuPopup";

    // Without a template only the state is kept.
    engine::Prefab popupPlayLevelPref;
    engine::Prefab popupFinishLevelPref;
    engine::Prefab popupScoreLeaderboardPref;
    engine::Prefab popupStarLeaderboardPref;

    // Sets the object of a popup kept in the scene (by its name above or in
    // Settings) in place of the lookup; the object is hidden.
    void SetPopup(const std::string& name, engine::GameObject& object);

    // Only when no play popup exists and no "MenuPopup" is shown.
    void OpenPopupPlayLevel(int level);
    // A new popup on every call.
    void OpenPopupFinishLevel();
    void OpenPopupScoreLeaderboard();
    void OpenPopupStarLeaderboard();
    void OpenPopupGameOver();
    void OpenPopupUserStats();
    // The switch pictures are refreshed first.
    void OpenPopupSetting();
    void OpenPopupMapSetting();
    // The social network's sign-in; without the popup the sign-in is
    // cancelled at once.
    void OpenPopupSignIn(NetworkSocialSdk::Submit submit);

    // The offers and notices are set up first (texts, actions), so one
    // already shown is refreshed in place, without the open sound. A popup
    // without its controller is only shown.
    void OpenPopupSuggestEnergy(bool isBuy);
    void OpenPopupSuggestScoin(int value, bool isBuy, InsufficientType type);
    void OpenPopupNotification(const std::string& title, const std::string& text,
                               Callback cancelCallback = nullptr);
    void OpenPopupNotificationConfirm(const std::string& title, const std::string& message,
                                      Callback confirmCallback = nullptr,
                                      Callback cancelCallback = nullptr);

    // The toolkit popups: the question with its price and the effect run on
    // confirmation, the hint of the toolkit tutorial inside it, and the help.
    void OpenPopupToolkitConfirm(int value, ToolkitType type, Callback buyCallback);
    void ShowToolkitConfirmTutorial(bool enable);
    void OpenPopupToolkitHelp(ToolkitType type);
    // The skin catalogue.
    void OpenPopupChangeSkin();

    void ShowActivityIndicator();
    // Lets the indicator play its disappear animation, which hides it.
    void HideActivityIndicator();

    void ShowTapToPlay();
    void HideTapToPlay();
    void ShowTapToReturn();
    void HideTapToReturn();

    // The level of the play popup that exists, 0 when none does.
    int GetCurrentLevel() const;

    bool isShown(const std::string& name) const;
    bool isTapToPlayShown() const { return isShown(Settings::TapToPlay); }
    bool isTapToReturnShown() const { return isShown(TapToReturn); }
    bool isGameOverOpen() const { return isShown(Settings::PopupGameOver); }
    bool isActivityIndicatorShown() const { return isShown(Settings::ActivityIndicator); }
    // The popup's object, or null while it has none.
    engine::GameObject* popupObject(const std::string& name) const;
    // Names of the popups opened, oldest first.
    const std::vector<std::string>& openedPopups() const { return openedPopups_; }

  protected:
    void OnSingletonAwake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    struct Panel {
        std::string name;
        engine::Ref<engine::GameObject> object;
        bool assigned = false;  // set with SetPopup rather than looked up
        bool shown = false;     // for a panel without an object
    };

    Panel* FindPanel(const std::string& name);
    const Panel* FindPanel(const std::string& name) const;
    // Looks the object up when it has none; a newly found one starts hidden.
    void Bind(Panel& panel);
    void BindAll();
    bool IsShown(const Panel& panel) const;
    // False when the panel was already in that state.
    bool SetShown(Panel& panel, bool show);
    // Shows a kept popup with the open sound unless it is shown.
    void Open(const std::string& name);
    engine::GameObject* FindPanelObject(const std::string& name);
    // The controller on a kept popup's object, or null.
    template <class Controller>
    Controller* ControllerOf(const std::string& name);
    // Instantiates and places under the manager; null without a template.
    engine::GameObject* Place(const engine::Prefab& prefab, engine::Vec2 size,
                              bool keepWorldPlacement);
    void Opened(const std::string& name);
    void RaiseOverOthers(const std::string& name);
    // A new scene starts with every prompt and popup of the last one gone.
    void HideAll();

    // In the order the manager looks them up at start-up.
    std::array<Panel, 15> panels_;
    engine::Ref<engine::GameObject> popupPlayLevel_;
    int playLevel_ = 0;
    std::vector<std::string> openedPopups_;
    int sceneLoadedListener_ = 0;
};

}  // namespace taptail
