/*
 * Handles the answer to a toolkit purchase. SetText stores the type and cost that Confirm later
 * charges and reports, so it has to run before the player answers. isBtnClicked lets one answer
 * through per showing: Confirm and Cancel both set it, OnEnable and SetText clear it. The effect
 * itself is handed in through _callback and runs from the closing animation's callback.
 */
#include "game/boosters/PopupToolkitConfirm.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/Analytics.h"
#include "game/boosters/ToolkitManager.h"
#include "game/core/Common.h"
#include "game/core/Settings.h"
#include "game/progress/StatsManager.h"
#include "game/progress/UserData.h"
#include "game/screens/PopupManager.h"
#include "game/screens/StringConstrain.h"
#include "game/screens/UiSound.h"

namespace taptail {

void PopupToolkitConfirm::OnEnable() {
    PopupAnim::OnEnable();
    isBtnClicked = false;
}

void PopupToolkitConfirm::SetText(int value, ToolkitType type) {
    isBtnClicked = false;
    _type = type;
    if (messageText) messageText->SetText(StringConstrain::ToolkitConfirmMsgFormat(value));
    if (title) title->SetText(StringConstrain::ToolkitConfirmTitle);
    cost = value;
}

void PopupToolkitConfirm::ShowTutorial(bool enable) {
    if (tutorialToolkit) tutorialToolkit->SetActive(enable);
}

// True only when Common exists, which is why Confirm can use the instance without testing it
// again.
bool PopupToolkitConfirm::IsTutorialRunning() {
    const Common* common = Common::ShareInstance();
    return !UserData::Instance().CompleteToolkitTutorial() && common &&
           common->isCurrentMapTutorial;
}

void PopupToolkitConfirm::Confirm() {
    // A second tap during the closing animation would otherwise charge the cost twice.
    if (isBtnClicked) return;
    isBtnClicked = true;
    if (StatsManager* stats = StatsManager::Instance()) stats->DecreaseScoin(cost);
    if (ToolkitManager* toolkits = ToolkitManager::Instance()) toolkits->NoteUsed(_type, cost);
    if (IsTutorialRunning()) {
        ShowTutorial(false);
        UserData& record = UserData::Instance();
        record.SetCompleteToolkitTutorial(true);
        Common::ShareInstance()->isCurrentMapTutorial = false;
        // Saved at once, along with the flag that marks the tutorial as completed.
        record.Save();
    }
    engine::Ref<PopupToolkitConfirm> self(this);
    // The copy fixes the effect at the moment of confirming; a new _callback set while the popup
    // closes doesn't replace it.
    std::function<void()> effect = _callback;
    DeactivePopupAnim(gameObject(), [self, effect] {
        if (engine::Engine* engine = engine::Engine::Current()) {
            engine::Scene& scene = engine->scene();
            engine::GameObject* menu = scene.FindWithTag(Settings::MenuButtonTag);
            auto* events = scene.FindObjectOfType<engine::EventSystem>();
            // The menu button is clicked before the effect runs, so the menu's own handler closes
            // it first. If the button or the event system can't be found, the effect still runs.
            if (menu && events) events->Click(*menu);
        }
        if (effect) effect();
    });
    Report(Analytics::ToolkitUseConfirm);
}

void PopupToolkitConfirm::Cancel() {
    // The tutorial can't be left this way. Nothing has been charged at this point, so there is
    // nothing to give back.
    if (IsTutorialRunning() || isBtnClicked) return;
    isBtnClicked = true;
    DeactivePopupAnim(gameObject());
    Report(Analytics::ToolkitUseCancel);
    PlayUiSound(SoundID::ButtonOpen);
}

// Leaves isBtnClicked alone, so the player can still confirm or cancel after reading the help.
void PopupToolkitConfirm::Help() {
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopupToolkitHelp(_type);
    Report(Analytics::ToolkitViewHelp);
}

void PopupToolkitConfirm::Report(const std::string& action) const {
    if (Analytics* analytics = Analytics::Instance())
        analytics->LogEvent(Analytics::Toolkit, action, NameOf(_type), 0);
}

}  // namespace taptail
