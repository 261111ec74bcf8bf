#pragma once

#include <string>
#include <vector>

#include "game/util/Singleton.h"

namespace taptail {

enum class LogLevelType { Play = 0, Win = 1, Lose = 2, Quit = 3 };

// The one interface through which the game reports what the player does. No
// analytics service is connected: reports are kept in memory and logged.
class Analytics : public Singleton<Analytics> {
  public:
    struct LevelReport {
        int level;
        LogLevelType type;
        bool operator==(const LevelReport&) const = default;
    };

    void LogLevel(int level, LogLevelType type);

    const std::vector<LevelReport>& levelReports() const { return levelReports_; }

    static std::string NameOf(LogLevelType type);

  private:
    std::vector<LevelReport> levelReports_;
};

}  // namespace taptail
