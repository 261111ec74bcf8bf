/*
 * Shows, hides and records popups by name. Kept popups live in a table of named panels: an opening
 * call fetches the controller, fills in texts and callbacks, then goes through Open and SetShown,
 * which switch the object on and report whether anything changed, and Opened records the name and
 * plays the sound. Popups made from templates go through Place instead and are recorded on each
 * opening. Bind runs before a panel is shown or its controller fetched, to pick up an object that
 * turned up late, and each scene load passes through HideAll, which resets the table.
 */
#include "game/screens/PopupManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/boosters/PopupToolkitConfirm.h"
#include "game/boosters/PopupToolkitHelp.h"
#include "game/progress/PopupChangeSkin.h"
#include "game/screens/MainActivityIndicator.h"
#include "game/screens/PopupMapSetting.h"
#include "game/screens/PopupNotification.h"
#include "game/screens/PopupNotificationConfirm.h"
#include "game/screens/PopupPlayLevelController.h"
#include "game/screens/PopupSetting.h"
#include "game/screens/PopupSignIn.h"
#include "game/screens/PopupSuggestEnergyController.h"
#include "game/screens/PopupSuggestScoin.h"
#include "game/screens/UiSound.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

constexpr engine::Vec2 kLevelPopupSize{400, 1400};
constexpr engine::Vec2 kLeaderboardSize{900, 1400};

}  // namespace

void PopupManager::OnSingletonAwake() {
    // The names fill the table by index, so this count and that of panels_ must change together.
    // Several functions below dereference FindPanel's result unchecked, which holds only because
    // the names they pass are listed here.
    const std::array<std::string, 15> names{Settings::PopupSuggestEnergy,
                                            Settings::PopupSuggestScoin,
                                            Settings::PopupGameOver,
                                            Settings::PopupChangeSkin,
                                            Settings::PopupUserStats,
                                            Settings::PopupNotificationConfirm,
                                            Settings::PopupToolkitConfirm,
                                            Settings::PopupToolkitHelp,
                                            Settings::PopupNotification,
                                            Settings::PopupSetting,
                                            Settings::ActivityIndicator,
                                            Settings::TapToPlay,
                                            TapToReturn,
                                            PopupMapSetting,
                                            Settings::PopupSignIn};
    for (std::size_t i = 0; i < names.size(); ++i) panels_[i].name = names[i];
    // Needs the names set above, since the lookup goes by them.
    BindAll();
    // The listener holds a reference that turns null with the manager, not a bare this, so a scene
    // load after the manager's end does nothing.
    engine::Ref<PopupManager> self(this);
    sceneLoadedListener_ = engine().OnSceneLoaded([self](const std::string&) {
        if (self) self->HideAll();
    });
}

// Children added after the manager woke are found and hidden here.
void PopupManager::Start() {
    BindAll();
}

void PopupManager::OnDestroy() {
    if (sceneLoadedListener_) engine().RemoveSceneLoadedListener(sceneLoadedListener_);
}

void PopupManager::SetPopup(const std::string& name, engine::GameObject& object) {
    Panel* panel = FindPanel(name);
    if (!panel) {
        engine::Log::Error("PopupManager has no popup named \"" + name + "\"");
        return;
    }
    panel->object = &object;
    // Keeps this object through HideAll, which drops the ones found by name.
    panel->assigned = true;
    object.SetActive(false);
}

void PopupManager::OpenPopupPlayLevel(int level) {
    // A play popup that still exists blocks a second one. The reference reads as null once its
    // object is destroyed, so nothing here has to clear it.
    if (popupPlayLevel_ || scene().FindWithTag(MenuPopupTag)) return;
    popupPlayLevel_ = Place(popupPlayLevelPref, kLevelPopupSize, true);
    playLevel_ = level;
    if (auto* popup =
            popupPlayLevel_ ? popupPlayLevel_->GetComponent<PopupPlayLevelController>() : nullptr)
        popup->SetLevelText(level);
    // Without a template the opening is still recorded and heard, while GetCurrentLevel stays at 0
    // because there is no object.
    Opened(PopupPlayLevel);
}

void PopupManager::OpenPopupFinishLevel() {
    Place(popupFinishLevelPref, kLevelPopupSize, false);
    Opened(PopupFinishLevel);
}

void PopupManager::OpenPopupScoreLeaderboard() {
    Place(popupScoreLeaderboardPref, kLeaderboardSize, false);
    Opened(PopupScoreLeaderboard);
}

void PopupManager::OpenPopupStarLeaderboard() {
    Place(popupStarLeaderboardPref, kLeaderboardSize, false);
    Opened(PopupStarLeaderboard);
}

void PopupManager::OpenPopupGameOver() {
    Open(Settings::PopupGameOver);
}

void PopupManager::OpenPopupUserStats() {
    Open(Settings::PopupUserStats);
}

void PopupManager::OpenPopupSetting() {
    if (auto* popup = ControllerOf<PopupSetting>(Settings::PopupSetting)) popup->SetButton();
    Open(Settings::PopupSetting);
}

void PopupManager::OpenPopupMapSetting() {
    // The type needs its namespace: inside this class the plain name means the string constant.
    if (auto* popup = ControllerOf<taptail::PopupMapSetting>(PopupMapSetting)) popup->SetButton();
    Open(PopupMapSetting);
}

void PopupManager::OpenPopupSuggestEnergy(bool isBuy) {
    if (auto* popup = ControllerOf<PopupSuggestEnergyController>(Settings::PopupSuggestEnergy))
        popup->SetText(isBuy);
    Open(Settings::PopupSuggestEnergy);
}

void PopupManager::OpenPopupSuggestScoin(int value, bool isBuy, InsufficientType type) {
    if (auto* popup = ControllerOf<PopupSuggestScoin>(Settings::PopupSuggestScoin))
        popup->SetText(value, isBuy, type);
    Open(Settings::PopupSuggestScoin);
}

void PopupManager::OpenPopupSignIn(NetworkSocialSdk::Submit submit) {
    auto* popup = ControllerOf<PopupSignIn>(Settings::PopupSignIn);
    if (!popup) {
        // The request gets its answer at once, as there is no popup to give one later. The test is
        // needed because calling an empty std::function throws.
        if (submit) submit(std::nullopt, nullptr);
        return;
    }
    // The player has the turn now, not the network.
    HideActivityIndicator();
    // Opened before Show, so that Show works on an object that is already active.
    Open(Settings::PopupSignIn);
    popup->Show(std::move(submit));
}

void PopupManager::OpenPopupNotification(const std::string& title, const std::string& text,
                                         Callback cancelCallback) {
    if (auto* popup = ControllerOf<PopupNotification>(Settings::PopupNotification)) {
        popup->SetText(title, text);
        // Replaced on every call, even by an empty callback, so the action of an earlier notice
        // cannot run for this one.
        popup->cancelCallback = std::move(cancelCallback);
    }
    RaiseOverOthers(Settings::PopupNotification);
    Open(Settings::PopupNotification);
}

void PopupManager::OpenPopupNotificationConfirm(const std::string& title,
                                                const std::string& message,
                                                Callback confirmCallback, Callback cancelCallback) {
    if (auto* popup = ControllerOf<PopupNotificationConfirm>(Settings::PopupNotificationConfirm)) {
        popup->SetText(title, message);
        popup->confirmCallback = std::move(confirmCallback);
        popup->cancelCallback = std::move(cancelCallback);
    }
    RaiseOverOthers(Settings::PopupNotificationConfirm);
    Open(Settings::PopupNotificationConfirm);
}

void PopupManager::OpenPopupToolkitConfirm(int value, ToolkitType type, Callback buyCallback) {
    if (auto* popup = ControllerOf<PopupToolkitConfirm>(Settings::PopupToolkitConfirm)) {
        popup->SetText(value, type);
        popup->_callback = std::move(buyCallback);
    }
    Open(Settings::PopupToolkitConfirm);
}

void PopupManager::ShowToolkitConfirmTutorial(bool enable) {
    if (!isShown(Settings::PopupToolkitConfirm)) return;
    if (auto* popup = ControllerOf<PopupToolkitConfirm>(Settings::PopupToolkitConfirm))
        popup->ShowTutorial(enable);
}

void PopupManager::OpenPopupToolkitHelp(ToolkitType type) {
    if (auto* popup = ControllerOf<PopupToolkitHelp>(Settings::PopupToolkitHelp))
        popup->SetText(type);
    Open(Settings::PopupToolkitHelp);
}

void PopupManager::OpenPopupChangeSkin() {
    Panel& panel = *FindPanel(Settings::PopupChangeSkin);
    Bind(panel);
    // Read before the controller runs, since that may activate the object and the opening would no
    // longer look new. Bind comes earlier still, because it hides an object it has just found.
    const bool wasShown = IsShown(panel);
    // The catalogue shows itself once it is built.
    if (auto* popup = ControllerOf<PopupChangeSkin>(Settings::PopupChangeSkin))
        popup->OnShowPopup();
    else
        SetShown(panel, true);
    if (!wasShown) Opened(Settings::PopupChangeSkin);
}

void PopupManager::ShowActivityIndicator() {
    SetShown(*FindPanel(Settings::ActivityIndicator), true);
}

void PopupManager::HideActivityIndicator() {
    Panel& panel = *FindPanel(Settings::ActivityIndicator);
    Bind(panel);
    if (!IsShown(panel)) return;
    if (!panel.object) {
        panel.shown = false;
        return;
    }
    if (auto* animator = panel.object->GetComponent<engine::Animator>()) {
        // This only starts the animation, so the indicator still counts as shown until its object
        // goes inactive.
        animator->SetTrigger(Settings::PopupLoadingDisappear);
        return;
    }
    // Without its disappear animation nothing would ever hide it.
    if (auto* indicator = panel.object->GetComponent<MainActivityIndicator>())
        indicator->CloseCanvas();
    else
        panel.object->SetActive(false);
}

// The tap prompts and the activity indicator call SetShown directly rather than Open, so they make
// no sound and are not recorded as opened popups.
void PopupManager::ShowTapToPlay() {
    SetShown(*FindPanel(Settings::TapToPlay), true);
}
void PopupManager::HideTapToPlay() {
    SetShown(*FindPanel(Settings::TapToPlay), false);
}
void PopupManager::ShowTapToReturn() {
    SetShown(*FindPanel(TapToReturn), true);
}
void PopupManager::HideTapToReturn() {
    SetShown(*FindPanel(TapToReturn), false);
}

int PopupManager::GetCurrentLevel() const {
    return popupPlayLevel_ ? playLevel_ : 0;
}

bool PopupManager::isShown(const std::string& name) const {
    const Panel* panel = FindPanel(name);
    return panel && IsShown(*panel);
}

engine::GameObject* PopupManager::popupObject(const std::string& name) const {
    const Panel* panel = FindPanel(name);
    return panel ? panel->object.Get() : nullptr;
}

PopupManager::Panel* PopupManager::FindPanel(const std::string& name) {
    // The as_const picks the const overload; without it this function would call itself forever.
    // Casting the result back is sound because the manager itself is not const here.
    return const_cast<Panel*>(std::as_const(*this).FindPanel(name));
}

const PopupManager::Panel* PopupManager::FindPanel(const std::string& name) const {
    for (const Panel& panel : panels_)
        if (panel.name == name) return &panel;
    return nullptr;
}

void PopupManager::Bind(Panel& panel) {
    if (panel.object) return;
    // Matters when an object set with SetPopup has been destroyed: its replacement comes from the
    // lookup, so HideAll must be free to drop it.
    panel.assigned = false;
    panel.object = FindPanelObject(panel.name);
    if (panel.object) panel.object->SetActive(false);
}

void PopupManager::BindAll() {
    for (Panel& panel : panels_) Bind(panel);
}

// The object says whether it is shown: its controller hides it on closing.
bool PopupManager::IsShown(const Panel& panel) const {
    return panel.object ? panel.object->activeSelf() : panel.shown;
}

bool PopupManager::SetShown(Panel& panel, bool show) {
    Bind(panel);
    // Compared after Bind and before the switch. An object found just now is inactive, so showing
    // it counts as a change; showing the same popup twice gives true, then false, and Open stays
    // silent the second time.
    const bool changed = IsShown(panel) != show;
    if (panel.object)
        panel.object->SetActive(show);
    else
        panel.shown = show;
    return changed;
}

void PopupManager::Open(const std::string& name) {
    if (SetShown(*FindPanel(name), true)) Opened(name);
}

// Objects under the manager win over others of the same name. After that the scene's roots are
// taken in order, each before its own descendants, and the first match ends the search.
engine::GameObject* PopupManager::FindPanelObject(const std::string& name) {
    if (engine::GameObject* own = SceneObjectHelper::FindInChildren(gameObject(), name)) return own;
    // Hidden prompts are inactive, which Scene::Find does not see.
    for (engine::GameObject* root : scene().Roots()) {
        if (root->name() == name) return root;
        if (engine::GameObject* found = SceneObjectHelper::FindInChildren(*root, name))
            return found;
    }
    return nullptr;
}

// Null stands for a missing object as well as for an object without this controller, so callers
// need one test for both.
template <class Controller>
Controller* PopupManager::ControllerOf(const std::string& name) {
    Panel& panel = *FindPanel(name);
    Bind(panel);
    return panel.object ? panel.object->GetComponent<Controller>() : nullptr;
}

engine::GameObject* PopupManager::Place(const engine::Prefab& prefab, engine::Vec2 size,
                                        bool keepWorldPlacement) {
    if (!prefab.valid()) return nullptr;
    engine::GameObject& popup = scene().Instantiate(prefab);
    popup.SetParent(&gameObject(), keepWorldPlacement);
    if (auto* rect = popup.GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = {0, 0};
        // With both anchors on the centre, sizeDelta is the popup's whole size; anchors set apart
        // would add the parent's extent to it.
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->sizeDelta = size;
    }
    // A flat z scale would make the popup's placement impossible to invert
    // for its children, so depth keeps scale 1.
    popup.transform().SetLocalScale({1, 1, 1});
    popup.transform().SetPosition({0, 0, 0});
    // Set last, so the popup ends at the manager's origin even when SetParent kept its world
    // placement.
    popup.transform().SetLocalPosition({0, 0, 0});
    return &popup;
}

// A notice answers what is on screen, so it goes over the popups made from
// templates after it (a leaderboard telling it is offline, say).
void PopupManager::RaiseOverOthers(const std::string& name) {
    Panel& panel = *FindPanel(name);
    Bind(panel);
    // Sibling order counts only among children of one parent, so an object nested deeper or found
    // elsewhere in the scene stays where it is.
    if (panel.object && panel.object->parent() == &gameObject()) panel.object->SetAsLastSibling();
}

void PopupManager::Opened(const std::string& name) {
    // A popup opened twice is listed twice, and scene loads do not clear the list.
    openedPopups_.push_back(name);
    PlayUiSound(SoundID::ButtonOpen);
}

void PopupManager::HideAll() {
    for (Panel& panel : panels_) {
        // Letting go of the objects found by name lets the lookup below pick up the new scene's
        // own; assigned ones stay.
        if (!panel.assigned) panel.object.Reset();
        panel.shown = false;
        Bind(panel);
        // Bind returns early for a panel that still has its object, so an assigned popup would
        // stay on screen without this.
        if (panel.object) panel.object->SetActive(false);
    }
}

}  // namespace taptail
