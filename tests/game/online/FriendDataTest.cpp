/*
 * Exercises the stored lists of invited friends through their public calls and through the JSON
 * record behind them. The fixture forgets the FriendData singleton before and after a test, so the
 * next Instance() call starts from what the record file holds; tests make the same call midway to
 * act out a restart. Name lookups are answered from a map within the call itself, and asked_ keeps
 * the ids in the order they were asked. The closing test needs no fixture and covers the id filter
 * of FacebookManager.
 */
#include "game/online/FriendData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/log/Log.h"
#include "game/online/FacebookManager.h"
#include "support/ScratchRecord.h"

namespace taptail {
namespace {

using Ids = std::vector<std::string>;

class FriendDataTest : public ::testing::Test {
  protected:
    // Members are built before this body runs, so record_ is in place by the time the instance is
    // dropped.
    FriendDataTest() { FriendData::ForgetInstanceForTests(); }
    ~FriendDataTest() override { FriendData::ForgetInstanceForTests(); }

    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next Instance() call. An instance that already exists must be forgotten for the new text to
    // count.
    void WriteRecord(const std::string& coin, const std::string& mana) {
        std::ofstream(record_.directory() / FriendData::FileName) << nlohmann::json{
            {"_version", 1},
            {"_strCoinInvitedFriends", coin},
            {"_strManaInvitedFriends", mana}}.dump();
    }

    // Answers names from a table of friends who play, and notes each id asked.
    FriendData::NameLookup Players(std::map<std::string, std::string> names) {
        // The table is captured by value and outlives the call, but asked_ is reached through
        // this, so the lookup must not outlive the fixture.
        return [this, names](const std::string& uid, std::function<void(const std::string&)> done) {
            asked_.push_back(uid);
            const auto found = names.find(uid);
            done(found == names.end() ? "" : found->second);
        };
    }

    testing::ScratchRecord record_{"taptail-friend-data"};
    Ids asked_;
};

TEST_F(FriendDataTest, AnIdIsInvitedOnceForOneRewardKind) {
    FriendData& data = FriendData::Instance();
    EXPECT_TRUE(data.AddCoinInvitedFriend("a1"));
    EXPECT_FALSE(data.AddCoinInvitedFriend("a1"));
    // The two lists exclude each other: "a1" already earns coins, so mana refuses it, and two
    // lines down "b2" is refused the other way round.
    EXPECT_FALSE(data.AddManaInvitedFriend("a1"));
    EXPECT_TRUE(data.AddManaInvitedFriend("b2"));
    EXPECT_FALSE(data.AddCoinInvitedFriend("b2"));
    EXPECT_FALSE(data.AddCoinInvitedFriend(""));
    EXPECT_FALSE(data.RemoveManaInvitedFriend("a1"));
    EXPECT_TRUE(data.RemoveManaInvitedFriend("b2"));
    // Removal from the mana list frees the id for the coin list.
    EXPECT_TRUE(data.AddCoinInvitedFriend("b2"));
    EXPECT_EQ(data.coinInvitedFriends(), (Ids{"a1", "b2"}));
    EXPECT_TRUE(data.manaInvitedFriends().empty());
}

TEST_F(FriendDataTest, InvitationsSurviveARestart) {
    FriendData::Instance().AddCoinInvitedFriend("a1");
    FriendData::Instance().AddCoinInvitedFriend("b2");
    FriendData::Instance().AddManaInvitedFriend("c3");
    FriendData::Instance().RemoveCoinInvitedFriend("a1");
    FriendData::ForgetInstanceForTests();
    EXPECT_EQ(FriendData::Instance().coinInvitedFriends(), Ids{"b2"});
    EXPECT_EQ(FriendData::Instance().manaInvitedFriends(), Ids{"c3"});
}

TEST_F(FriendDataTest, PackedListsUnpackWithoutEmptyPieces) {
    // Empty pieces are dropped wherever they stand: ",a1,b2," splits into four pieces, of which
    // two are kept.
    const std::vector<std::pair<std::string, Ids>> cases{
        {"", {}}, {"a1", {"a1"}}, {"a1,,b2", {"a1", "b2"}}, {",a1,b2,", {"a1", "b2"}}};
    for (const auto& [packed, ids] : cases) {
        WriteRecord(packed, packed);
        FriendData::ForgetInstanceForTests();
        EXPECT_EQ(FriendData::Instance().coinInvitedFriends(), ids) << packed;
        EXPECT_EQ(FriendData::Instance().manaInvitedFriends(), ids) << packed;
    }
}

TEST_F(FriendDataTest, ADamagedRecordStartsEmpty) {
    // Valid JSON, but with a number where the packed string belongs.
    std::ofstream(record_.directory() / FriendData::FileName) << R"({"_strCoinInvitedFriends": 7})";
    EXPECT_TRUE(FriendData::Instance().coinInvitedFriends().empty());
    EXPECT_TRUE(FriendData::Instance().AddCoinInvitedFriend("a1"));
}

TEST_F(FriendDataTest, ACheckFindsOnlyTheFirstInvitedFriendWhoPlays) {
    FriendData& data = FriendData::Instance();
    for (const char* id : {"a1", "b2", "c3", "d4"}) data.AddCoinInvitedFriend(id);
    std::vector<std::string> found;
    const auto note = [&](const std::string& name) { found.push_back(name); };
    data.CheckCoinInvitedFriend(note, Players({{"b2", "Bob"}, {"d4", "Dan"}}));
    EXPECT_EQ(found, Ids{"Bob"});
    // "a1" answers with an empty name, so the check moves on; "b2" answers "Bob" and ends it
    // before "c3" and "d4" are asked.
    EXPECT_EQ(asked_, (Ids{"a1", "b2"}));
    EXPECT_EQ(data.coinInvitedFriends(), (Ids{"a1", "c3", "d4"}));

    // Crossed off for good: the next run does not find Bob again.
    FriendData::ForgetInstanceForTests();
    asked_.clear();
    FriendData::Instance().CheckCoinInvitedFriend(note, Players({{"b2", "Bob"}}));
    // When no one plays, the callback still comes once, with an empty name, after every remaining
    // id was asked.
    EXPECT_EQ(found, (Ids{"Bob", ""}));
    EXPECT_EQ(asked_, (Ids{"a1", "c3", "d4"}));
}

TEST_F(FriendDataTest, ACheckOverNoInvitationsAsksNobody) {
    std::vector<std::string> found;
    FriendData::Instance().CheckCoinInvitedFriend(
        [&](const std::string& name) { found.push_back(name); }, Players({}));
    EXPECT_EQ(found, Ids{""});
    EXPECT_TRUE(asked_.empty());
}

TEST(AppUserNameTest, OnlyIdsOfDigitsAndLettersAreLookedUp) {
    EXPECT_EQ(FacebookManager::AppUserNameQuery("1234abcXYZ"), "me?fields=friends.uid(1234abcXYZ)");
    for (const std::string& hostile :
         Ids{"", "1),name,friends.uid(2", "1&access_token=x", "../me", "1 2", "1%29", "a\nb",
             "\xc3\xa9t\xc3\xa9", std::string(65, '1')}) {
        EXPECT_EQ(FacebookManager::AppUserNameQuery(hostile), std::nullopt) << hostile;
        engine::LogCapture log;
        // The starting value tells an empty answer from a callback that never ran.
        std::string answer = "unset";
        FacebookManager::GetAppUserName(hostile, [&](const std::string& name) { answer = name; });
        EXPECT_EQ(answer, "");
        EXPECT_TRUE(
            log.Contains("Friend name not looked up: the id is not only digits and letters"))
            << hostile;
    }
}

}  // namespace
}  // namespace taptail
