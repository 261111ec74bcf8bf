/*
 * Turns each report into a JSON object and adds it as a line at the end of a file. The three
 * report methods differ only in the fields they pass on, with "report" naming the kind; Append
 * adds the time and does the writing. Nothing is buffered between reports.
 */
#include "game/ads/JsonLinesAnalyticsSink.h"

#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/log/Log.h"
#include "game/ads/Analytics.h"

namespace taptail {
namespace {

std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::ostringstream text;
    text << std::put_time(&utc, "%Y-%m-%dT%H:%M:%SZ");
    return text.str();
}

}  // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path file)
    : file_(std::move(file)) {}

void JsonLinesAnalyticsSink::OnScreen(const std::string& screenName) {
    Append({{"report", "screen"}, {"screen", screenName}});
}

void JsonLinesAnalyticsSink::OnEvent(const EventReport& report) {
    Append({{"report", "event"},
            {"category", report.category},
            {"action", report.action},
            {"label", report.label},
            {"value", report.value}});
}

void JsonLinesAnalyticsSink::OnLevel(const LevelReport& report) {
    Append(
        {{"report", "level"}, {"level", report.level}, {"type", Analytics::NameOf(report.type)}});
}

void JsonLinesAnalyticsSink::Append(nlohmann::json line) {
    nlohmann::json stamped = {{"time", UtcNow()}};
    // Fields of line win over existing ones, so a report must not have a "time" field of its own.
    stamped.update(line);
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    // Replacement characters keep a label with broken UTF-8 from ending the game.
    out << stamped.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushed before the test below, so that a failed write shows up as well as a failed open.
    out.flush();
    if (out || failureLogged_) return;
    failureLogged_ = true;
    engine::Log::Error("Cannot write the analytics file " + file_.string());
}

}  // namespace taptail
