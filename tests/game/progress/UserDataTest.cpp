/*
 * Checks the player's saved record from first start to reload: its default values, the clamping of
 * energy, what Reset keeps, and the JSON file with its backup. Two routes lead into the data.
 * Instance() gives one shared record that is read from disk on its first call, while local
 * UserData objects reach the disk through Save and Helper::Load. Tests therefore write the file or
 * redirect the data directory before they first ask for the shared record. Whole records are
 * compared with ==, against either a filled sample or a fresh record adjusted field by field.
 */
#include <gtest/gtest.h>

#include <set>

#include "ProgressTestSupport.h"
#include "engine/log/Log.h"

namespace taptail::testing {
namespace {

using ProgressUserData = ProgressTest;

TEST_F(ProgressUserData, FirstStartWithoutFileGivesFreshRecordAndWritesNothing) {
    // The capture has to exist before Instance() is first called, because that call does the
    // loading whose log output is checked at the end.
    engine::LogCapture log;
    const UserData& data = UserData::Instance();

    EXPECT_EQ(data.Energy(), 10);
    EXPECT_EQ(data.Scoin(), 0);
    EXPECT_EQ(data.UsedScoin(), 0);
    EXPECT_EQ(data.EarnScoin(), 0);
    EXPECT_EQ(data.SkinPurchasedIndexList(), std::vector<std::int32_t>{0});
    EXPECT_EQ(data.SelectedSkinIndex(), 0);
    EXPECT_TRUE(data.BGMOn());
    EXPECT_TRUE(data.SFXOn());
    EXPECT_TRUE(data.MapsData().empty());
    EXPECT_EQ(data.HightestLevel(), 0);
    // This is the one tutorial flag that starts out true. The flags in the loop below all start
    // false.
    EXPECT_TRUE(data.WasPlayedTutorial());
    EXPECT_FALSE(data.IsFBLogin());
    for (bool flag :
         {data.WasShowDied(), data.CompleteBeginTutorial(), data.CompleteTutorialPhase1(),
          data.CompleteTutorialPhase1_2(), data.CompleteTutorialPhase2(),
          data.CompleteTutorialPhase3(), data.CompleteTutorialPhase4(),
          data.CompleteTutorialPhase5(), data.CompleteToolkitTutorial()})
        EXPECT_FALSE(flag);
    // Reading a record that does not exist must not create one: the directory stays empty until
    // something is saved.
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_TRUE(log.Lines().empty());
}

// Energy is held within 0 to 10. Setting 15 stores 10 and setting -3 stores 0, while 0, 7 and 10
// pass through unchanged. The two INT32 extremes must land on the nearest bound as well.
TEST_F(ProgressUserData, EnergySetterClampsToTheCounterRange) {
    const struct {
        std::int32_t set;
        std::int32_t stored;
    } cases[] = {{15, 10}, {-3, 0}, {0, 0}, {10, 10}, {7, 7}, {INT32_MIN, 0}, {INT32_MAX, 10}};
    UserData data;
    for (const auto& c : cases) {
        data.SetEnergy(c.set);
        EXPECT_EQ(data.Energy(), c.stored) << "set " << c.set;
    }
}

// Reset is partial. The expected record starts fresh and then gets back the fields that survive,
// so any field not set here must hold its fresh value after the reset. A new field has to be given
// a place on one side or the other.
TEST_F(ProgressUserData, ResetKeepsTheFieldsAFreshRecordDoesNotList) {
    UserData data = Sample();
    data.Reset();
    UserData expected = Fresh();
    expected.SetUsername("Ana");
    expected.SetAvatarUrl("https://example.org/ana.png");
    expected.SetHightestLevel(3);
    expected.SetDied(9);
    expected.SetWasShowDied(true);
    expected.SetCompleteTutorialPhase1(true);
    expected.SetCompleteTutorialPhase1_2(true);
    expected.SetCompleteTutorialPhase2(true);
    expected.SetCompleteTutorialPhase3(true);
    expected.SetCompleteTutorialPhase4(true);
    expected.SetCompleteTutorialPhase5(true);
    expected.SetCompleteToolkitTutorial(true);
    EXPECT_EQ(data, expected);
}

TEST_F(ProgressUserData, SaveThenLoadKeepsEveryFieldListOrderAndValueForm) {
    const UserData saved = Sample();
    ASSERT_TRUE(saved.Save());

    UserData loaded;
    // Loading into a separate object makes the comparison depend on what reached the disk, not on
    // the shared record in memory.
    ASSERT_TRUE(Helper::Load(UserData::UserDataFile, loaded));
    EXPECT_EQ(loaded, saved);
    // A server's numeric strings stay strings and still read as numbers.
    EXPECT_TRUE(loaded.MapsData()[2].values()["score"].is_string());
    // The score was stored as a string and is still one after the round trip, yet the accessor
    // returns the number 1200. Converting it on load would pass this line but fail the is_string
    // check above.
    EXPECT_EQ(loaded.MapsData()[2].score(), 1200);
    EXPECT_EQ(loaded.MapsData()[2].level(), 3);
}

TEST_F(ProgressUserData, FileIsReadableJsonKeyedByTheFieldNames) {
    ASSERT_TRUE(Sample().Save());
    const nlohmann::json json = nlohmann::json::parse(ReadText(file()));
    std::set<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.insert(key);
    // The key set is compared exactly, so a renamed, dropped or added field fails here. Some keys
    // carry a leading underscore and some do not; both spellings are part of the file format, and
    // tidying them would make existing files lose those fields on load.
    const std::set<std::string> expected = {"_isFBLogin",
                                            "_accessToken",
                                            "_username",
                                            "_avatarUrl",
                                            "_energy",
                                            "_scoin",
                                            "_usedScoin",
                                            "_earnScoin",
                                            "_skinPurchaseIndexList",
                                            "_selectedSkinIndex",
                                            "_isBGMOn",
                                            "_isSFXOn",
                                            "_energyStartSeconds",
                                            "_hightestLevel",
                                            "_mapsData",
                                            "_wasPlayedTutorial",
                                            "WasShowDied",
                                            "CompleteBeginTutorial",
                                            "CompleteTutorialPhase1",
                                            "CompleteTutorialPhase1_2",
                                            "CompleteTutorialPhase2",
                                            "CompleteTutorialPhase3",
                                            "CompleteTutorialPhase4",
                                            "CompleteTutorialPhase5",
                                            "CompleteToolkitTutorial",
                                            "_foodEat",
                                            "_reverseFoodEat",
                                            "_shieldEat",
                                            "_died",
                                            "_isAdsOn",
                                            "_isAnalyticsOn",
                                            "_bestSurvivalScore"};
    EXPECT_EQ(keys, expected);
    // Entries inside the map list use their own key style, without the leading underscore of the
    // outer fields.
    EXPECT_EQ(json["_mapsData"][0], (nlohmann::json{{"level_id", 2}, {"score", 900}, {"star", 3}}));
    // The file holds the server's access token.
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ProgressUserData, InstanceLoadsOnceAndReturnsTheSameRecord) {
    ASSERT_TRUE(Sample().Save());
    UserData& first = UserData::Instance();
    // The file now says energy 1. If the second Instance() call read the disk again, the record
    // would no longer equal the sample.
    WriteText(file(), "{\"_energy\": 1}");
    UserData& second = UserData::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second, Sample());
}

TEST_F(ProgressUserData, LoadOfAMissingFileReturnsFalseAndLeavesTheTarget) {
    // The target starts out filled, so a load that cleared or partly overwrote it before noticing
    // the missing file would show up in the comparison.
    UserData target = Sample();
    EXPECT_FALSE(Helper::Load("missing.data", target));
    EXPECT_EQ(target, Sample());
}

TEST_F(ProgressUserData, MissingFieldsTakeFreshDefaultsAndEnergyIsClamped) {
    // A file written before a field existed, or edited by hand.
    WriteText(file(), R"({"_scoin": 40, "_earnScoin": 40, "_energy": -5, "_died": 2})");
    // The energy of -5 in the file becomes 0, the nearest bound, and not the default 10: a present
    // but out-of-range value is clamped, while an absent one takes the default. Everything else
    // not named in the file equals a fresh record.
    UserData expected = Fresh();
    expected.SetEnergy(0);
    expected.SetScoin(40);
    expected.SetEarnScoin(40);
    expected.SetDied(2);
    const UserData loaded = LoadAsOnStart();
    EXPECT_EQ(loaded, expected);
    // Records older than the ads and analytics switches: ads on, no analytics file.
    EXPECT_TRUE(loaded.AdsOn());
    EXPECT_FALSE(loaded.AnalyticsOn());
}

TEST_F(ProgressUserData, SaveKeepsThePreviousFileAsBackup) {
    UserData first = Sample();
    ASSERT_TRUE(first.Save());
    UserData second = first;
    second.SetEnergy(9);
    ASSERT_TRUE(second.Save());

    UserData fromBackup;
    // After two saves the main file holds the second record with energy 9, and the .bak file
    // beside it holds the first, byte for byte equal in meaning to what was saved before.
    ASSERT_TRUE(Helper::Load(UserData::UserDataFile + ".bak", fromBackup));
    EXPECT_EQ(fromBackup, first);
    EXPECT_EQ(LoadAsOnStart(), second);
}

TEST_F(ProgressUserData, MissingDirectoryIsAFirstStartAndTheFirstSaveCreatesIt) {
    const fs::path nested = dir / "not" / "there";
    // The directory is redirected before Instance() is called, since that first call decides where
    // the record is read from. Two levels of the path are absent, so Save has to create both.
    DataDirectory::Set(nested.string());
    UserData& data = UserData::Instance();
    EXPECT_EQ(data, Fresh());
    // Loading alone leaves the path absent; it is the save below that creates it.
    EXPECT_FALSE(fs::exists(nested));

    data.SetEnergy(3);
    ASSERT_TRUE(data.Save());
    EXPECT_EQ(LoadAsOnStart().Energy(), 3);
}

}  // namespace
}  // namespace taptail::testing
