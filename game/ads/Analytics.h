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

    struct EventReport {
        std::string category;
        std::string action;
        std::string label;
        long long value;
        bool operator==(const EventReport&) const = default;
    };

    static inline const std::string Purchase = "Purchase";
    static inline const std::string Popup = "View Popup";
    static inline const std::string Toolkit = "Toolkit";
    static inline const std::string PurchaseTypeSkin = "Skin";
    static inline const std::string PurchaseTypeChapter = "Chapter";
    static inline const std::string PurchaseTypeToolkit = "Toolkit";
    static inline const std::string PopupTypeSuggestEnergy = "Suggest Energy";
    static inline const std::string PopupTypeBuyEnergy = "Buy Energy";
    static inline const std::string PopupTypeSuggestCoin = "Suggest Coin";
    static inline const std::string PopupTypeBuyCoin = "Buy Coin";
    static inline const std::string PopupTypeSkin = "Change Skin";
    static inline const std::string PopupUserStats = "User Stats";
    static inline const std::string ToolkitUseConfirm = "Confirm Use Toolkit";
    static inline const std::string ToolkitUseCancel = "Cancel Toolkit Confirm";
    static inline const std::string ToolkitViewHelp = "Toolkit View Help";

    void LogScreen(const std::string& screenName);
    void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                  long long value);
    void LogLevel(int level, LogLevelType type);

    const std::vector<std::string>& screenReports() const { return screenReports_; }
    const std::vector<EventReport>& eventReports() const { return eventReports_; }
    const std::vector<LevelReport>& levelReports() const { return levelReports_; }

    static std::string NameOf(LogLevelType type);

  private:
    std::vector<std::string> screenReports_;
    std::vector<EventReport> eventReports_;
    std::vector<LevelReport> levelReports_;
};

}  // namespace taptail
