#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/progress/DataDirectory.h"
#include "game/progress/UserData.h"

namespace taptail::testing {

constexpr double kFrame = 1.0 / 60;

// An engine with the player record in a scratch folder, and popups authored
// as the game's canvas holds them.
class PopupTestScene : public ::testing::Test {
  protected:
    PopupTestScene() {
        directory_ = std::filesystem::temp_directory_path() /
                     ("taptail-popup-" +
                      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                      "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        DataDirectory::Set(directory_.string());
        UserData::ForgetInstanceForTests();
    }
    ~PopupTestScene() override {
        UserData::ForgetInstanceForTests();
        DataDirectory::UseDefault();
        std::filesystem::remove_all(directory_);
    }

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
    engine::Scene& scene() { return engine_.scene(); }

    engine::Engine engine_;
    std::filesystem::path directory_;
};

}  // namespace taptail::testing
