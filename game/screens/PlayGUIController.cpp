#include "game/screens/PlayGUIController.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "game/core/Settings.h"
#include "game/online/ApiManager.h"
#include "game/online/FacebookManager.h"
#include "game/progress/Helper.h"
#include "game/progress/UserData.h"
#include "game/screens/FadePanel.h"
#include "game/screens/PopupManager.h"
#include "game/screens/SoundManager.h"
#include "game/screens/UiSound.h"

namespace taptail {
void PlayGUIController::Awake() {
    engine().targetFrameRate = Settings::TargetFrameRate;
}

void PlayGUIController::Start() {
    isBtnClicked = false;
    if (auto* sound = SoundManager::Instance()) sound->PlayMusic(SoundID::MainMenu);
}

void PlayGUIController::Update() {
    if (isBtnClicked || !TappedThisFrame()) return;
    // Set before Play, so taps during the fade or the login wait do not start a second load.
    isBtnClicked = true;
    Play();
}

bool PlayGUIController::TappedThisFrame() const {
    const engine::Input& input = engine().input();
    if (input.GetMouseButtonDown(0)) return true;
    // The count is tested first because touch 0 exists only while a finger is down.
    return input.touchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Began;
}

void PlayGUIController::Play() {
    // Until the tutorial scenes ship, a first launch goes to the map as well.
    if (!UserData::Instance().CompleteBeginTutorial() &&
        engine().HasScene(Settings::BeginTutorialScene)) {
        FadePanel::LoadThroughFade(Settings::BeginTutorialScene);
    } else {
        if (tapToPlay) tapToPlay->SetActive(false);
        LeaveForMap();
    }
    PlayUiSound(SoundID::ButtonChangeScene);
}

void PlayGUIController::LeaveForMap() {
    FacebookManager* social = FacebookManager::Instance();
    if (!UserData::Instance().IsFBLogin() || !social) {
        if (social) social->InitFacebook(nullptr);
        FadePanel::LoadThroughFade(Settings::MapSelectScene);
        return;
    }
    if (auto* popups = PopupManager::Instance()) popups->ShowActivityIndicator();
    // The initialisation reports twice; the map is left once.
    auto left = std::make_shared<bool>(false);
    social->InitFacebook([left](bool ready) {
        if (!ready || *left) return;
        *left = true;
        engine::Log::Info("Init FB Successful");
        if (auto* popups = PopupManager::Instance()) popups->HideActivityIndicator();
        // Only a login reply marks the server login, so no call goes out
        // without its token. A player whose social sign-in is gone signs in
        // again on the map, where the first online call asks for it.
        FacebookManager* signedIn = FacebookManager::Instance();
        ApiManager* api = ApiManager::Instance();
        if (Helper::IsOnline() && api && signedIn && signedIn->IsLogin())
            api->LoginSync([](std::shared_ptr<ApiLoginResult> result) {
                if (result && result->Code == Settings::SuccessCode)
                    engine::Log::Info("Login Successful");
            });
        FadePanel::LoadThroughFade(Settings::MapSelectScene);
    });
}

}  // namespace taptail
