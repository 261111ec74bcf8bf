#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ads/Analytics.h"

namespace taptail::testing {

// Keeps the reports Analytics accepts, in order, for a test to read.
class AnalyticsRecorder : public AnalyticsSink {
  public:
    // Set on the running engine's Analytics; valid while that engine lives.
    static AnalyticsRecorder& Install() {
        return *static_cast<AnalyticsRecorder*>(
            Analytics::Instance()->SetSink(std::make_unique<AnalyticsRecorder>()));
    }

    void OnScreen(const std::string& screenName) override { screens.push_back(screenName); }
    void OnEvent(const EventReport& report) override { events.push_back(report); }
    void OnLevel(const LevelReport& report) override { levels.push_back(report); }

    std::vector<std::string> screens;
    std::vector<EventReport> events;
    std::vector<LevelReport> levels;
};

}  // namespace taptail::testing
