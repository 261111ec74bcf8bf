#pragma once

#include <string>

namespace taptail {

enum class LogLevelType { Play = 0, Win = 1, Lose = 2, Quit = 3 };

// Where Analytics passes the reports it accepts. No analytics service is
// connected: a sink only ever keeps the reports on this machine.
class AnalyticsSink {
  public:
    struct EventReport {
        std::string category;
        std::string action;
        std::string label;
        long long value = 0;
        bool operator==(const EventReport&) const = default;
    };

    struct LevelReport {
        int level = 0;
        LogLevelType type = LogLevelType::Play;
        bool operator==(const LevelReport&) const = default;
    };

    virtual ~AnalyticsSink() = default;
    virtual void OnScreen(const std::string& screenName) = 0;
    virtual void OnEvent(const EventReport& report) = 0;
    virtual void OnLevel(const LevelReport& report) = 0;
};

}  // namespace taptail
