#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/ads/AnalyticsSink.h"

namespace taptail {

// Appends each report as one JSON object per line, so a player can read
// what the game would report:
//   {"time":"2026-01-31T12:00:00Z","report":"level","level":3,"type":"Lose"}
// A line that cannot be written is logged once and dropped; play goes on.
class JsonLinesAnalyticsSink : public AnalyticsSink {
  public:
    static inline const std::string FileName = "analytics.jsonl";

    explicit JsonLinesAnalyticsSink(std::filesystem::path file);

    void OnScreen(const std::string& screenName) override;
    void OnEvent(const EventReport& report) override;
    void OnLevel(const LevelReport& report) override;

    const std::filesystem::path& file() const { return file_; }

  private:
    void Append(nlohmann::json line);

    std::filesystem::path file_;
    bool failureLogged_ = false;
};

}  // namespace taptail
