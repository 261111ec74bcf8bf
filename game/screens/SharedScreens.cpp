#include "game/screens/SharedScreens.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/FaceBookAds.h"
#include "game/ads/VexilAds.h"
#include "game/boosters/ToolkitPopupTemplates.h"
#include "game/core/Settings.h"
#include "game/progress/SkinPopupTemplates.h"
#include "game/progress/StatsManager.h"
#include "game/screens/FadePanel.h"
#include "game/screens/LeaderboardPopupTemplates.h"
#include "game/screens/LevelPopupTemplates.h"
#include "game/screens/MainActivityIndicator.h"
#include "game/screens/OfferPopupTemplates.h"
#include "game/screens/PopupLayout.h"
#include "game/screens/PopupManager.h"
#include "game/screens/RecordNoticeShower.h"
#include "game/screens/SettingsPopupTemplates.h"
#include "game/screens/SignInPopupTemplates.h"

namespace taptail {
namespace {

// On the strip under a level's board (HudBand), clear of the board.
constexpr engine::Vec2 kPromptAt{0, -904};
constexpr engine::Vec2 kPromptSize{900, 100};
constexpr float kPromptFontSize = 58;
constexpr float kSpinnerSize = 200;

void AddPrompt(engine::GameObject& canvas, const std::string& name, const std::string& text) {
    engine::Text& label =
        PopupLayout::Label(canvas, name, kPromptAt, kPromptSize, kPromptFontSize, text);
    label.color = engine::Color::White();
}

void AddActivityIndicator(engine::GameObject& canvas) {
    engine::Image& spinner =
        PopupLayout::Picture(canvas, Settings::ActivityIndicator, "UI/Popup/Spinner", {0, 0},
                             {kSpinnerSize, kSpinnerSize});
    spinner.gameObject().AddComponent<MainActivityIndicator>();
}

// A popup kept in the scene: built in place under the canvas, hidden from
// the start so it never plays its open animation unasked.
void AddKeptPopup(engine::GameObject& canvas, const engine::Prefab& popup) {
    engine::GameObject& object = canvas.scene().CreateObject(popup.name, &canvas);
    popup.build(object);
    object.SetActive(false);
}

engine::Prefab PopupCanvas() {
    return {
        "PopupCanvas", [](engine::GameObject& root) {
            root.AddComponent<engine::Canvas>().sortingOrder = SharedScreens::kPopupCanvasOrder;
            AddPrompt(root, Settings::TapToPlay, "Tap to start");
            AddPrompt(root, PopupManager::TapToReturn, "Tap to go on");
            // In drawing order: a popup opened over another comes later.
            for (const engine::Prefab& popup :
                 {LevelPopupTemplates::GameOver(), SettingsPopupTemplates::Setting(),
                  SettingsPopupTemplates::MapSetting(), SettingsPopupTemplates::UserStats(),
                  SkinPopupTemplates::ChangeSkin(), ToolkitPopupTemplates::Confirm(),
                  ToolkitPopupTemplates::Help(), OfferPopupTemplates::SuggestEnergy(),
                  OfferPopupTemplates::SuggestScoin(), SignInPopupTemplates::SignIn(),
                  // Last: the notices answer the popups under them.
                  OfferPopupTemplates::Notification(), OfferPopupTemplates::NotificationConfirm()})
                AddKeptPopup(root, popup);
            // Over the popups: a popup may wait on the network.
            AddActivityIndicator(root);
            // Last, so it finds its popups when it wakes.
            auto& manager = root.AddComponent<PopupManager>();
            manager.popupPlayLevelPref = LevelPopupTemplates::PlayLevel();
            manager.popupFinishLevelPref = LevelPopupTemplates::FinishLevel();
            manager.popupScoreLeaderboardPref = LeaderboardPopupTemplates::ScoreLeaderboard();
            manager.popupStarLeaderboardPref = LeaderboardPopupTemplates::StarLeaderboard();
            root.AddComponent<RecordNoticeShower>();
        }};
}

}  // namespace

void SharedScreens::Ensure(engine::Engine& engine) {
    engine::Scene& scene = engine.scene();
    // Kept from the start: a scene load may come before they wake.
    if (!PopupManager::IsActive()) scene.Instantiate(PopupCanvas()).DontDestroyOnLoad();
    if (!FadePanel::IsActive()) {
        engine::GameObject& fade = scene.CreateObject("FadePanel");
        fade.AddComponent<FadePanel>();
        fade.DontDestroyOnLoad();
    }
    // From the start, so energy refills by the time passed and every scene's
    // score, star and scoin totals show from its first frame.
    StatsManager::Instance();
    // From the start, so an ad is loaded by the time the first one is asked for.
    FaceBookAds::Instance();
    VexilAds::Instance();
    if (!scene.FindObjectOfType<engine::EventSystem>()) {
        engine::GameObject& events = scene.CreateObject("EventSystem");
        events.AddComponent<engine::EventSystem>();
        events.DontDestroyOnLoad();
    }
}

}  // namespace taptail
