/*
 * Forwards screens, events and level results to one owned sink and drops them when there is none.
 * The switch in UserData is applied on waking; a later change takes effect when ApplyRecordSwitch
 * is called again.
 */
#include "game/ads/Analytics.h"

#include "game/ads/JsonLinesAnalyticsSink.h"
#include "game/progress/Helper.h"
#include "game/progress/UserData.h"

namespace taptail {

void Analytics::OnSingletonAwake() {
    ApplyRecordSwitch();
}

void Analytics::LogScreen(const std::string& screenName) {
    if (sink_) sink_->OnScreen(screenName);
}

void Analytics::LogEvent(const std::string& category, const std::string& action,
                         const std::string& label, long long value) {
    if (sink_) sink_->OnEvent({category, action, label, value});
}

void Analytics::LogLevel(int level, LogLevelType type) {
    if (sink_) sink_->OnLevel({level, type});
}

// Destroys the previous sink. The returned pointer stays owned by this object and is invalid once
// the sink is replaced or reset; passing null stops the logging.
AnalyticsSink* Analytics::SetSink(std::unique_ptr<AnalyticsSink> sink) {
    sink_ = std::move(sink);
    return sink_.get();
}

void Analytics::ApplyRecordSwitch() {
    if (!UserData::Instance().AnalyticsOn()) {
        sink_.reset();
        return;
    }
    // Already writing: keep the sink (and whether it has logged a failure).
    if (dynamic_cast<JsonLinesAnalyticsSink*>(sink_.get())) return;
    // Reached with no sink or with one of another type, which this replaces.
    sink_ = std::make_unique<JsonLinesAnalyticsSink>(
        Helper::GetFilePath(JsonLinesAnalyticsSink::FileName));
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
