#pragma once

#include <memory>
#include <string>

#include "game/ads/AnalyticsSink.h"
#include "game/util/Singleton.h"

namespace taptail {

// The one interface through which the game reports what the player does.
// No analytics service is connected: a report is accepted and, unless a
// sink is set, nothing further happens (nothing is sent, stored or logged).
// The player can have reports written to analytics.jsonl in the data
// directory to see what the game would report; nothing leaves the machine.
class Analytics : public Singleton<Analytics> {
  public:
    using EventReport = AnalyticsSink::EventReport;
    using LevelReport = AnalyticsSink::LevelReport;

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

    // Null for none. Returns the sink set.
    AnalyticsSink* SetSink(std::unique_ptr<AnalyticsSink> sink);
    AnalyticsSink* sink() const { return sink_.get(); }
    // Writes the reports to the file when the player record's switch is on,
    // else drops the sink; runs on waking and whenever the switch changes.
    void ApplyRecordSwitch();

    static std::string NameOf(LogLevelType type);

  protected:
    void OnSingletonAwake() override;

  private:
    std::unique_ptr<AnalyticsSink> sink_;
};

}  // namespace taptail
