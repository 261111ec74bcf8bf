/*
 * Checks what finishing a level changes: the results on disk, the highest level, the new-level
 * flag, the win reports and the upload attempts. Play() names the level and then calls
 * FinishLevel, while a chapter purchase passes its level directly. Results are read back from the
 * file, not from memory, so the tests also show that they were saved. Nobody is signed in, so an
 * upload attempt shows up as a "User not login" line in the log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ProgressTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/ads/Analytics.h"
#include "game/progress/MapManager.h"
#include "tests/support/AnalyticsRecorder.h"

namespace taptail::testing {
namespace {

using Report = Analytics::LevelReport;

// Holds a result as plain numbers, so whole lists can be compared whether the record held numbers
// or text.
struct Levels {
    int level, score, star;
    bool operator==(const Levels&) const = default;
};

class ProgressMapManager : public ProgressTest {
  protected:
    MapManager& maps() { return *MapManager::Instance(); }
    const std::vector<Report>& reports() { return analytics.levels; }

    void Play(int level, int score, int star) {
        // Must come first: FinishLevel without a third argument takes the level from this field.
        maps().currentLevelPlayed = level;
        maps().FinishLevel(score, star);
    }

    // The level results as they are on disk.
    static std::vector<Levels> SavedResults() {
        // Loads into a separate record, so the shared instance stays as the test left it.
        UserData saved;
        EXPECT_TRUE(Helper::Load(UserData::UserDataFile, saved));
        std::vector<Levels> results;
        for (const LevelResult& r : saved.MapsData())
            results.push_back({r.level(), r.score(), r.star()});
        return results;
    }

    int UploadAttempts(const engine::LogCapture& log) const {
        // A line counts only if both its level and its whole text match.
        return static_cast<int>(
            std::count(log.Lines().begin(), log.Lines().end(),
                       engine::LogLine{engine::LogLevel::Info, "User not login"}));
    }

    engine::Engine engine;
    AnalyticsRecorder& analytics = AnalyticsRecorder::Install();
};

TEST_F(ProgressMapManager, FirstFinishRecordsUnlocksAndReportsAWin) {
    engine::LogCapture log;
    Play(1, 500, 2);
    EXPECT_EQ(SavedResults(), (std::vector<Levels>{{1, 500, 2}}));
    EXPECT_EQ(UserData::Instance().HightestLevel(), 1);
    EXPECT_TRUE(maps().isNewLevelUnlock);
    EXPECT_EQ(reports(), (std::vector<Report>{{1, LogLevelType::Win}}));
    EXPECT_EQ(UploadAttempts(log), 1);
}

TEST_F(ProgressMapManager, ReplayKeepsTheBestScoringPlayInItsPlace) {
    // Only a strictly higher score replaces a result, and its stars come with it: 600 with one
    // star displaces 500 with two, while 500 with three stars changes nothing.
    const struct {
        const char* name;
        int score, star;
        Levels kept;
    } cases[] = {
        {"lower score, more stars", 400, 3, {1, 500, 2}},
        {"equal score, more stars", 500, 3, {1, 500, 2}},
        {"higher score, fewer stars", 600, 1, {1, 600, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears memory and disk, so that the two plays below are first finishes in every case.
        UserData::ForgetInstanceForTests();
        fs::remove_all(dir);
        engine::Engine caseEngine;
        Play(1, 500, 2);
        Play(2, 800, 3);
        // Counted after the two first finishes, which report wins of their own. The replay must
        // add none, though it still attempts an upload.
        const std::size_t reportsBefore = reports().size();

        engine::LogCapture log;
        Play(1, c.score, c.star);
        EXPECT_EQ(SavedResults(), (std::vector<Levels>{c.kept, {2, 800, 3}}));
        EXPECT_FALSE(maps().isNewLevelUnlock);
        EXPECT_EQ(reports().size(), reportsBefore);
        EXPECT_EQ(UploadAttempts(log), 1);
        EXPECT_EQ(UserData::Instance().HightestLevel(), 2);
    }
}

TEST_F(ProgressMapManager, ServerWrittenResultsAreMatchedByTheirText) {
    // The server sends numbers as text. Level 1 has to match "1", or the play would add a second
    // entry instead of replacing the first.
    UserData::Instance().MapsData() = {
        LevelResult(nlohmann::json{{"level_id", "1"}, {"score", "500"}, {"star", "2"}})};
    UserData::Instance().SetHightestLevel(1);
    Play(1, 600, 3);
    EXPECT_EQ(SavedResults(), (std::vector<Levels>{{1, 600, 3}}));
    EXPECT_TRUE(maps().CheckLevel(1));
}

TEST_F(ProgressMapManager, LowerLevelFirstFinishedAfterAChapterPurchaseKeepsTheFlag) {
    UserData::Instance().SetHightestLevel(25);
    for (const bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        maps().isNewLevelUnlock = flag;
        // Each pass uses a new level, because a replay would clear the flag. Levels 10 and 11 lie
        // below 25, so finishing them must neither set nor clear it.
        Play(flag ? 10 : 11, 300, 1);
        EXPECT_EQ(UserData::Instance().HightestLevel(), 25);
        EXPECT_EQ(maps().isNewLevelUnlock, flag);
    }
    EXPECT_EQ(SavedResults(), (std::vector<Levels>{{10, 300, 1}, {11, 300, 1}}));
}

TEST_F(ProgressMapManager, BuyingAChapterRecordsItsLastLevelWithoutAReport) {
    UserData& data = UserData::Instance();
    data.SetHightestLevel(3);
    ASSERT_FALSE(maps().CheckLevel(25));
    // The map's purchase: record the target, then raise the highest level.
    maps().FinishLevel(0, 0, 25);
    data.SetHightestLevel(25);
    ASSERT_TRUE(data.Save());

    EXPECT_EQ(SavedResults(), (std::vector<Levels>{{25, 0, 0}}));
    EXPECT_EQ(maps().currentLevelPlayed, 25);
    EXPECT_TRUE(maps().isNewLevelUnlock);
    EXPECT_TRUE(maps().CheckLevel(25));
    EXPECT_EQ(LoadAsOnStart().HightestLevel(), 25);
    EXPECT_TRUE(reports().empty());
}

TEST_F(ProgressMapManager, ResultWithoutAStartedLevelIsRefused) {
    engine::LogCapture log;
    // No level was started, so currentLevelPlayed is still -1. The call has to stop before it
    // touches the results, the flag or the reports.
    maps().FinishLevel(500, 2);
    EXPECT_TRUE(log.ContainsError("Cannot record a result for level -1"));
    EXPECT_TRUE(UserData::Instance().MapsData().empty());
    EXPECT_FALSE(maps().isNewLevelUnlock);
    EXPECT_TRUE(reports().empty());
}

TEST_F(ProgressMapManager, CheckLevelOnAnEmptyListIsFalse) {
    EXPECT_FALSE(maps().CheckLevel(1));
    // Looking up a level must not change which one is being played.
    EXPECT_EQ(maps().currentLevelPlayed, -1);
}

}  // namespace
}  // namespace taptail::testing
