/*
 * Covers the screen, waits, loads the scene and uncovers it again. LoadLevel starts the cover and
 * a routine, and the routine ends in LoadScene. A count of pending loads ties the steps together:
 * it is what isCovering reports, and it keeps Start from uncovering a screen that waits for a
 * load.
 */
#include "game/screens/FadePanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScreenPanel.h"
#include "game/core/Settings.h"
#include "game/screens/FadeCover.h"

namespace taptail {

void FadePanel::Start() {
    ResolveCover();
    // A load asked for before the panel started keeps the screen covered.
    if (pendingLoads_ == 0) SetTrigger(Settings::ScreenFadeOutTrigger);
}

// Fills in just the references not yet set, so Start and LoadLevel can both call it, in either
// order. The panel comes first because the other two are taken from it.
void FadePanel::ResolveCover() {
    if (!_panel) {
        const auto& children = gameObject().children();
        if (!children.empty()) {
            _panel = engine::Ref<engine::GameObject>(*children.front());
        } else {
            engine::GameObject& cover = scene().CreateObject("Panel", &gameObject());
            FadeCover::Build(cover);
            _panel = engine::Ref<engine::GameObject>(cover);
        }
    }
    if (!_image)
        _image = engine::Ref<engine::ScreenPanel>(_panel->GetComponent<engine::ScreenPanel>());
    if (!_anim) _anim = engine::Ref<engine::Animator>(_panel->GetComponent<engine::Animator>());
}

void FadePanel::SetTrigger(const std::string& trigger) {
    if (_anim)
        _anim->SetTrigger(trigger);
    else
        engine::Log::Error("FadePanel: the cover has no animator to " + trigger);
}

void FadePanel::LoadLevel(const std::string& levelName) {
    if (!engine().HasScene(levelName)) {
        engine::Log::Error("FadePanel: there is no scene named \"" + levelName + "\"");
        return;
    }
    ResolveCover();
    _sceneName = levelName;
    SetTrigger(Settings::ScreenFadeInTrigger);
    ++pendingLoads_;
    StartRoutine(LoadLater());
}

void FadePanel::LoadThroughFade(const std::string& levelName) {
    if (FadePanel* fade = Instance()) fade->LoadLevel(levelName);
}

engine::Routine FadePanel::LoadLater() {
    co_await engine::WaitForSeconds(kLoadDelay);
    LoadScene();
}

void FadePanel::LoadScene() {
    // Two calls 0.1 seconds apart raise the count to 2; the loads at 0.5 and 0.6 seconds bring it
    // to 1 and 0. Both read _sceneName here, hence the last name wins.
    --pendingLoads_;
    engine().LoadScene(_sceneName);
    SetTrigger(Settings::ScreenFadeOutTrigger);
}

}  // namespace taptail
