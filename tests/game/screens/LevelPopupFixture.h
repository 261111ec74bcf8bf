/*
 * Sets up a running scene and a popup canvas for the level popup tests, with helpers to tap and
 * read a popup's elements by name. The constructor loads the first scene and then builds the
 * canvas with its event system and manager. A derived fixture then gives the manager its prefabs,
 * or puts a kept popup on the canvas, and runs one frame before the tests begin.
 */
#pragma once

#include <map>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/PopupManager.h"
#include "game/screens/SoundManager.h"
#include "game/util/SceneObjectHelper.h"
#include "tests/game/screens/PopupTestScene.h"

namespace taptail::testing {

// A board scene under way, the popup canvas with its manager and event
// system, and stub scenes that count how often they are loaded.
class LevelPopupFixture : public PopupTestScene {
  protected:
    // firstScene has to be one of the names registered below.
    explicit LevelPopupFixture(const std::string& firstScene = "Level30") {
        for (const std::string name : {"MapSelect", "Level7", "Level12", "Level30"})
            engine_.RegisterScene(name, [this, name](engine::Engine&) { ++loads_[name]; });
        engine_.LoadScene(firstScene);
        // Drops the count of the first load, so a test sees just the loads it causes: replaying
        // Level7 gives 1, not 2.
        loads_.clear();
        canvas_ = &scene().CreateObject("PopupCanvas");
        canvas_->AddComponent<engine::Canvas>().sortingOrder = 10;
        events_ = &canvas_->AddComponent<engine::EventSystem>();
        manager_ = &canvas_->AddComponent<PopupManager>();
    }

    // A simulated tap on the named element of the popup.
    bool Click(engine::GameObject& popup, const std::string& element) {
        engine::GameObject* target = SceneObjectHelper::FindInChildren(popup, element);
        EXPECT_NE(target, nullptr) << element;
        // A missing element fails the test and returns false; otherwise the result tells whether
        // the event system delivered the tap.
        return target && events_->Click(*target);
    }
    std::string TextOf(engine::GameObject& popup, const std::string& element) {
        auto* text = SceneObjectHelper::GetComponentInChildren<engine::Text>(popup, element);
        // A missing label gives a text no test expects, so the comparison fails with a readable
        // message and nothing is read through null.
        return text ? text->text() : "<none>";
    }
    std::string SpriteOf(engine::GameObject& popup, const std::string& element) {
        auto* image = SceneObjectHelper::GetComponentInChildren<engine::Image>(popup, element);
        return image ? image->sprite : "<none>";
    }
    // How many of the three stars were asked to show.
    int StarsShown(engine::GameObject& popup) {
        int shown = 0;
        for (const std::string& star : {Settings::StarUI1, Settings::StarUI2, Settings::StarUI3}) {
            auto* animator =
                SceneObjectHelper::GetComponentInChildren<engine::Animator>(popup, star);
            if (!animator) continue;
            // Counts requests to show a star, not finished animations, so a star triggered twice
            // would count twice and give the repeat away.
            for (const auto& record : animator->triggerHistory())
                if (record.name == Settings::ShowStarTrigger) ++shown;
        }
        return shown;
    }

    engine::GameObject* canvas_ = nullptr;
    engine::EventSystem* events_ = nullptr;
    PopupManager* manager_ = nullptr;
    std::map<std::string, int> loads_;
};

}  // namespace taptail::testing
