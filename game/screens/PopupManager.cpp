#include "game/screens/PopupManager.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/Settings.h"
#include "game/screens/SoundManager.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

void PlayOpenSound() {
    if (auto* sound = SoundManager::Instance())
        sound->PlaySound(SoundID::ButtonOpen, SoundType::Replace, 0);
}

}  // namespace

void PopupManager::OnSingletonAwake() {
    tapToPlay_.name = Settings::TapToPlay;
    tapToReturn_.name = TapToReturn;
    gameOver_.name = Settings::PopupGameOver;
    HideAll();
    engine::Ref<PopupManager> self(this);
    sceneLoadedListener_ = engine().OnSceneLoaded([self](const std::string&) {
        if (self) self->HideAll();
    });
}

void PopupManager::OnDestroy() {
    if (sceneLoadedListener_) engine().RemoveSceneLoadedListener(sceneLoadedListener_);
}

void PopupManager::ShowTapToPlay() {
    SetShown(tapToPlay_, true);
}
void PopupManager::HideTapToPlay() {
    SetShown(tapToPlay_, false);
}
void PopupManager::ShowTapToReturn() {
    SetShown(tapToReturn_, true);
}
void PopupManager::HideTapToReturn() {
    SetShown(tapToReturn_, false);
}

void PopupManager::OpenPopupFinishLevel() {
    if (popupFinishLevelPref.valid()) {
        engine::GameObject& popup = scene().Instantiate(popupFinishLevelPref, &gameObject());
        popup.transform().SetLocalPosition({0, 0, 0});
    }
    Opened(PopupFinishLevel);
}

void PopupManager::OpenPopupGameOver() {
    if (SetShown(gameOver_, true)) Opened(gameOver_.name);
}

bool PopupManager::SetShown(Panel& panel, bool show) {
    if (!panel.object) panel.object = FindPanelObject(panel.name);
    if (panel.object) panel.object->SetActive(show);
    if (panel.shown == show) return false;
    panel.shown = show;
    return true;
}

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

void PopupManager::Opened(const std::string& name) {
    openedPopups_.push_back(name);
    PlayOpenSound();
}

void PopupManager::HideAll() {
    for (Panel* panel : {&tapToPlay_, &tapToReturn_, &gameOver_}) {
        panel->object.Reset();
        SetShown(*panel, false);
    }
}

}  // namespace taptail
