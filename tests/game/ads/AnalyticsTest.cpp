/*
 * Checks when analytics reports reach the JSON lines file in the player's data folder and what
 * each line holds. Recording follows a flag in the player record: the tests set it, then call
 * ApplyRecordSwitch to put it into effect. Reports are made directly on Analytics or come out of
 * MapManager, and the file is read back line by line for comparison.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/ads/Analytics.h"
#include "game/ads/JsonLinesAnalyticsSink.h"
#include "game/progress/MapManager.h"
#include "game/progress/UserData.h"
#include "tests/support/ScratchRecord.h"

namespace taptail::testing {
namespace {

class AnalyticsTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const {
        return record.directory() / JsonLinesAnalyticsSink::FileName;
    }
    // Each line of the file without its time stamp, which only has to be there.
    std::vector<nlohmann::json> Lines() const {
        // A missing file gives an empty list, since the stream just fails to read. A line that is
        // not JSON makes parse throw, which fails the test.
        std::vector<nlohmann::json> lines;
        std::ifstream in(File());
        for (std::string line; std::getline(in, line);) {
            nlohmann::json json = nlohmann::json::parse(line);
            // Indexing adds a null when the key is absent, so a missing time stamp fails this
            // check instead of throwing.
            EXPECT_TRUE(json["time"].is_string()) << line;
            json.erase("time");
            lines.push_back(json);
        }
        return lines;
    }
    void TurnRecordingOn() {
        // The flag has to be set before the switch is applied, because applying acts on the flag's
        // current value.
        UserData::Instance().SetAnalyticsOn(true);
        Analytics::Instance()->ApplyRecordSwitch();
    }

    ScratchRecord record;
    engine::Engine engine;
};

TEST_F(AnalyticsTest, ByDefaultReportsAreAcceptedAndNothingIsKeptOrLogged) {
    engine::LogCapture log;
    Analytics& analytics = *Analytics::Instance();
    analytics.LogScreen("Play Tutorial");
    analytics.LogEvent(Analytics::Popup, Analytics::PopupUserStats, "Open", 0);
    analytics.LogLevel(4, LogLevelType::Win);
    // Empty texts are as harmless as any others.
    analytics.LogScreen("");
    analytics.LogEvent("", "", "", 0);
    // No sink is the normal state with recording off, so reports must cope with a null one.
    EXPECT_EQ(analytics.sink(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AnalyticsTest, WithTheSwitchOnAWinAPurchaseAndAGameOverAreWrittenInOrder) {
    TurnRecordingOn();
    MapManager& maps = *MapManager::Instance();
    maps.currentLevelPlayed = 2;
    // The test makes no report for this win; the first line expected below comes out of
    // FinishLevel.
    maps.FinishLevel(900, 3);
    Analytics::Instance()->LogEvent(Analytics::Purchase, Analytics::PurchaseTypeChapter,
                                    "Chapter 02", 1000);
    Analytics::Instance()->LogLevel(3, LogLevelType::Lose);
    Analytics::Instance()->LogScreen("");
    EXPECT_EQ(Lines(), (std::vector<nlohmann::json>{
                           {{"report", "level"}, {"level", 2}, {"type", "Win"}},
                           {{"report", "event"},
                            {"category", "Purchase"},
                            {"action", "Chapter"},
                            {"label", "Chapter 02"},
                            {"value", 1000}},
                           {{"report", "level"}, {"level", 3}, {"type", "Lose"}},
                           {{"report", "screen"}, {"screen", ""}},
                       }));
}

TEST_F(AnalyticsTest, TheSwitchTurnsTheFileOnAndOffAndAnOldFileIsAppendedTo) {
    TurnRecordingOn();
    Analytics::Instance()->LogLevel(1, LogLevelType::Play);
    UserData::Instance().SetAnalyticsOn(false);
    Analytics::Instance()->ApplyRecordSwitch();
    // Made while recording is off, this report is lost for good: the file ends up with Play and
    // Win only.
    Analytics::Instance()->LogLevel(1, LogLevelType::Quit);
    EXPECT_EQ(Analytics::Instance()->sink(), nullptr);

    // Turned on again, a new writer goes on with the same file.
    TurnRecordingOn();
    Analytics::Instance()->LogLevel(1, LogLevelType::Win);
    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["type"], "Play");
    EXPECT_EQ(lines[1]["type"], "Win");
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
    std::filesystem::create_directory(File());  // a folder where the file should be
    TurnRecordingOn();
    // The capture starts after recording is on, so the error it holds comes from the reports and
    // not from the switch. Two reports fail, but one error is logged.
    engine::LogCapture log;
    Analytics::Instance()->LogLevel(1, LogLevelType::Lose);
    Analytics::Instance()->LogLevel(2, LogLevelType::Lose);
    EXPECT_EQ(
        log.Lines(),
        (std::vector<engine::LogLine>{
            {engine::LogLevel::Error, "Cannot write the analytics file " + File().string()}}));
}

}  // namespace
}  // namespace taptail::testing
