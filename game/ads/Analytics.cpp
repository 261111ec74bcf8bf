#include "game/ads/Analytics.h"

#include "engine/log/Log.h"

namespace taptail {

void Analytics::LogScreen(const std::string& screenName) {
    screenReports_.push_back(screenName);
    engine::Log::Info("Analytics screen " + screenName);
}

void Analytics::LogEvent(const std::string& category, const std::string& action,
                         const std::string& label, long long value) {
    eventReports_.push_back({category, action, label, value});
    engine::Log::Info("Analytics event " + category + " / " + action + " / " + label + " / " +
                      std::to_string(value));
}

void Analytics::LogLevel(int level, LogLevelType type) {
    levelReports_.push_back({level, type});
    engine::Log::Info("Analytics level " + std::to_string(level) + " " + NameOf(type));
}

std::string Analytics::NameOf(LogLevelType type) {
    switch (type) {
        case LogLevelType::Play:
            return "Play";
        case LogLevelType::Win:
            return "Win";
        case LogLevelType::Lose:
            return "Lose";
        case LogLevelType::Quit:
            return "Quit";
    }
    return "Unknown";
}

}  // namespace taptail
