#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/online/ApiManager.h"
#include "game/online/OnlineSettings.h"
#include "game/online/SocialSdk.h"
#include "game/progress/Helper.h"
#include "game/progress/UserData.h"
#include "support/ScratchRecord.h"

namespace taptail::testing {

// An engine with the game server client pointed at `url`, signed in to the
// development social account "ann". Pump() runs frames until a condition
// holds, as the game's main loop would, giving the servers real time.
class OnlineFixture : public ::testing::Test {
  protected:
    OnlineFixture() {
        engine_.RegisterScene("Empty", [](engine::Engine&) {});
        engine_.LoadScene("Empty");
        engine_.Tick(kFrame);
        SocialSdk::Use(std::make_unique<DevSocialSdk>("ann"));
    }
    ~OnlineFixture() override {
        SocialSdk::Use(nullptr);
        OnlineSettings::Current() = OnlineSettings();
    }

    // Points the client at a server; call before the first Api() use.
    void Connect(const std::string& url, const std::string& key) {
        OnlineSettings::Current().server = url;
        OnlineSettings::Current().requestKey = key;
    }

    ApiManager& Api() { return *ApiManager::Instance(); }

    // True once the condition held within the real-time limit.
    bool Pump(const std::function<bool()>& done, double seconds = 15) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine_.Tick(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Runs frames until no call to the game server is in flight, then a
    // frame more for the screens to show the last answers. A fixed wait
    // would be too short on a busy machine.
    bool Settle() {
        const bool idle = Pump([&] { return Api().restApi->pending() == 0; });
        engine_.Tick(kFrame);
        return idle;
    }

    // Runs the call and waits for its callback; answers what it received.
    template <class Result>
    std::shared_ptr<Result> Await(const std::function<void(ApiManager::Callback<Result>)>& call) {
        bool answered = false;
        std::shared_ptr<Result> received;
        call([&](std::shared_ptr<Result> result) {
            answered = true;
            received = std::move(result);
        });
        EXPECT_TRUE(Pump([&] { return answered; })) << "no answer";
        return received;
    }

    bool LogMentions(const std::string& part) const {
        for (const engine::LogLine& line : log_.Lines())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }

    // Starts a routine on the manager, as the game's callers do.
    void Start(engine::Routine routine) { Api().StartRoutine(std::move(routine)); }

    static constexpr double kFrame = 1.0 / 60;
    ScratchRecord record_{"taptail-online"};
    engine::LogCapture log_;
    engine::Engine engine_;
};

}  // namespace taptail::testing
