/*
 * Stages popups on a canvas and gives derived tests ways to read their labels, press their buttons
 * and see which sounds and analytics reports follow. Popups are reached by name through the
 * manager, while clicks go through the scene's event system. The constructor fills the pointers
 * that the helpers share, so they are ready when a test body begins.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/ads/Analytics.h"
#include "game/core/Settings.h"
#include "game/screens/OfferPopupTemplates.h"
#include "game/screens/PopupLayout.h"
#include "game/screens/PopupManager.h"
#include "game/screens/SoundManager.h"
#include "game/util/SceneObjectHelper.h"
#include "tests/game/screens/PopupTestScene.h"
#include "tests/support/AnalyticsRecorder.h"

namespace taptail::testing {

// The popup canvas in miniature: a manager holding the four offer and
// notice popups made from their templates, and an event system to click
// their buttons.
class OfferPopupScene : public PopupTestScene {
  protected:
    OfferPopupScene() {
        scene().CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        canvas_ = &scene().CreateObject("PopupCanvas");
        canvas_->AddComponent<engine::Canvas>();
        for (const engine::Prefab& popup :
             {OfferPopupTemplates::SuggestEnergy(), OfferPopupTemplates::SuggestScoin(),
              OfferPopupTemplates::Notification(), OfferPopupTemplates::NotificationConfirm()})
            scene().Instantiate(popup, canvas_);
        // The manager joins the canvas after the popups are in place, and the tick below gives it
        // a frame to start before a test asks for one.
        manager_ = &canvas_->AddComponent<PopupManager>();
        analytics_ = &AnalyticsRecorder::Install();
        engine_.Tick(kFrame);
    }

    PopupManager& manager() { return *manager_; }
    // The name must be one the manager holds, as the result is dereferenced directly.
    engine::GameObject& Popup(const std::string& name) { return *manager_->popupObject(name); }
    std::string Label(const std::string& popup, const std::string& label) {
        return SceneObjectHelper::GetComponentInChildren<engine::Text>(Popup(popup), label)->text();
    }
    std::string Title(const std::string& popup) { return Label(popup, PopupLayout::kTitleLabel); }
    std::string Message(const std::string& popup) {
        return Label(popup, OfferPopupTemplates::kMessageLabel);
    }

    // Presses the named button of a popup as a player would.
    void Click(const std::string& popup, const std::string& button) {
        engine::GameObject* target = SceneObjectHelper::FindInChildren(Popup(popup), button);
        // A failed ASSERT returns from this helper only, so the calling test carries on after it.
        ASSERT_NE(target, nullptr) << button;
        ASSERT_TRUE(scene().FindObjectOfType<engine::EventSystem>()->Click(*target)) << button;
    }

    std::vector<SoundID> Sounds() {
        std::vector<SoundID> ids;
        for (const SoundManager::Request& request : SoundManager::Instance()->requests())
            ids.push_back(request.id);
        return ids;
    }
    // Needs at least one recorded report, since back() on an empty list is undefined.
    const Analytics::EventReport& LastReport() { return analytics_->events.back(); }

    engine::GameObject* canvas_ = nullptr;
    PopupManager* manager_ = nullptr;
    AnalyticsRecorder* analytics_ = nullptr;
};

}  // namespace taptail::testing
