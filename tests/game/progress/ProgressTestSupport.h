#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/progress/DataDirectory.h"
#include "game/progress/Helper.h"
#include "game/progress/RecordNotices.h"
#include "game/progress/SaveFile.h"
#include "game/progress/UserData.h"
#include "support/ScratchRecord.h"

namespace taptail {

// Failures show the record as its saved JSON.
inline void PrintTo(const UserData& data, std::ostream* out) {
    *out << nlohmann::json(data).dump();
}

}  // namespace taptail

namespace taptail::testing {

namespace fs = std::filesystem;

// Each test gets an empty data directory of its own and a record that is
// loaded afresh on first use.
class ProgressTest : public ::testing::Test {
  protected:
    void SetUp() override { RecordNotices::Reset(); }

    void TearDown() override {
        SaveFile::SetInterruptHookForTests({});
        RecordNotices::Reset();
        // Some tests take the folder's write bits away: give them back so
        // that it can be removed.
        std::error_code ignored;
        fs::permissions(dir, fs::perms::owner_all, ignored);
    }

    fs::path file() const { return dir / UserData::UserDataFile; }
    fs::path backup() const { return dir / (UserData::UserDataFile + ".bak"); }
    fs::path corrupt() const { return dir / (UserData::UserDataFile + ".corrupt"); }

    static void WriteText(const fs::path& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is readable as soon
        // as this returns.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

    static std::string ReadText(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // What the game would find on its next start.
    static UserData LoadAsOnStart() {
        // Without this, Instance() would hand back the record already in memory. The result is a
        // copy and stays usable after the instance is forgotten again.
        UserData::ForgetInstanceForTests();
        return UserData::Instance();
    }

    static UserData Fresh() {
        UserData data;
        data.Reset();
        return data;
    }

    // A record in which every field differs from a fresh and from a zero one.
    static UserData Sample() {
        UserData data;
        data.SetIsFBLogin(true);
        data.SetAccessToken("token-123");
        data.SetUsername("Ana");
        data.SetAvatarUrl("https://example.org/ana.png");
        data.SetEnergy(4);
        // 250 is 1000 earned minus 750 used, so the three coin fields agree with one another.
        data.SetScoin(250);
        data.SetUsedScoin(750);
        data.SetEarnScoin(1000);
        data.SkinPurchasedIndexList() = {0, 3, 1};
        data.SetSelectedSkinIndex(3);
        data.SetBGMOn(false);
        data.SetSFXOn(false);
        data.SetAdsOn(false);
        data.SetAnalyticsOn(true);
        data.SetEnergyStartSeconds(1700000000.25);
        data.SetHightestLevel(3);
        // The third result comes from JSON with its numbers as strings, so saving and loading also
        // cover that form.
        data.MapsData() = {
            LevelResult(2, 900, 3), LevelResult(1, 500, 2),
            LevelResult(nlohmann::json{{"level_id", "3"}, {"score", "1200"}, {"star", 1}})};
        data.SetWasPlayedTutorial(false);
        data.SetWasShowDied(true);
        data.SetCompleteBeginTutorial(true);
        data.SetCompleteTutorialPhase1(true);
        data.SetCompleteTutorialPhase1_2(true);
        data.SetCompleteTutorialPhase2(true);
        data.SetCompleteTutorialPhase3(true);
        data.SetCompleteTutorialPhase4(true);
        data.SetCompleteTutorialPhase5(true);
        data.SetCompleteToolkitTutorial(true);
        data.SetFoodEat(120);
        data.SetReverseFoodEat(7);
        data.SetShieldEat(5);
        data.SetDied(9);
        return data;
    }

    const ScratchRecord record_;
    const fs::path& dir = record_.directory();
};

}  // namespace taptail::testing
