#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "support/Frames.h"
#include "support/ScratchRecord.h"

namespace taptail::testing {

// An engine with the player record in a scratch folder, and popups authored
// as the game's canvas holds them.
class PopupTestScene : public ::testing::Test {
  protected:
    // A popup with its dimming "BG", its "Popup" panel and "Title"; `skip`
    // names a descendant to leave out.
    engine::GameObject& AuthoredPopup(const std::string& name, engine::GameObject* parent = nullptr,
                                      const std::string& skip = "") {
        engine::GameObject& popup = scene().CreateObject(name, parent);
        if (skip != "BG")
            scene().CreateObject("BG", &popup).AddComponent<engine::Image>().color.a = 0.7f;
        engine::GameObject& panel =
            scene().CreateObject(skip == "Popup" ? "Panel" : "Popup", &popup);
        if (skip != "Title") scene().CreateObject("Title", &panel);
        return popup;
    }

    void RunSeconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) engine_.Tick(kFrame);
    }
    // The back key held for `seconds`, then let go for a frame.
    void HoldBack(double seconds) {
        engine_.input().InjectKey(engine::Key::Escape, true);
        RunSeconds(seconds);
        engine_.input().InjectKey(engine::Key::Escape, false);
        engine_.Tick(kFrame);
    }
    engine::Scene& scene() { return engine_.scene(); }

    ScratchRecord record_{"taptail-popup"};  // first: outlives the engine
    engine::Engine engine_;
};

}  // namespace taptail::testing
