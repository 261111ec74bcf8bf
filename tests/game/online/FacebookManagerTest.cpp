/*
 * Checks how FacebookManager starts up and how it turns the answer to an app request into recorded
 * invitations. A scripted network, installed through SocialSdk::Use, answers inside the call
 * itself, so a test can assert right after it without running frames. The invited ids are then
 * read from FriendData, the captured log and the requests the script kept. FriendData is one
 * shared instance, so it is forgotten before and after each test.
 */
#include "game/online/FacebookManager.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/online/FriendData.h"
#include "game/progress/DataDirectory.h"
#include "support/ScratchRecord.h"

namespace taptail {
namespace {

using nlohmann::json;

// A network that is signed in and answers every app request with a fixed
// result table, as the social network's dialog would.
class ScriptedSdk : public NoSocialSdk {
  public:
    explicit ScriptedSdk(json requestTable) : table_(std::move(requestTable)) {}
    bool IsLoggedIn() const override { return true; }
    void SendAppRequest(const AppRequest& request,
                        std::function<void(const RequestResult&)> done) override {
        // The request is noted before done runs, so it is already in the list while the callback
        // does its work.
        asked.push_back(request);
        done({"", table_});
    }
    std::vector<AppRequest> asked;

  private:
    json table_;
};

class FacebookManagerTest : public ::testing::Test {
  protected:
    FacebookManagerTest() {
        engine_.RegisterScene("Empty", [](engine::Engine&) {});
        engine_.LoadScene("Empty");
        FriendData::ForgetInstanceForTests();
    }
    ~FacebookManagerTest() override {
        SocialSdk::Use(nullptr);
        FriendData::ForgetInstanceForTests();
    }

    ScriptedSdk& Answering(json table) {
        auto sdk = std::make_unique<ScriptedSdk>(std::move(table));
        // Taken before the move, which leaves sdk empty. The object itself stays where it is, so
        // the reference still names it once SocialSdk holds it.
        ScriptedSdk& kept = *sdk;
        SocialSdk::Use(std::move(sdk));
        return kept;
    }

    ::taptail::testing::ScratchRecord record_{"taptail-facebook-manager"};
    engine::LogCapture log_;
    engine::Engine engine_;
};

TEST_F(FacebookManagerTest, InitialisationAnswersAtOnceAndAgainWhenReady) {
    // No frame runs here, so both answers must arrive before InitFacebook returns. The vector
    // checks their number as well as their values.
    std::vector<bool> answers;
    FacebookManager::Instance()->InitFacebook([&](bool ready) { answers.push_back(ready); });
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

TEST_F(FacebookManagerTest, InvitedIdsAreRecordedByRewardKindWhateverFormTheyCome) {
    using Ids = std::vector<std::string>;
    struct Case {
        json table;
        RequestObject object;
        Ids coin;
        Ids mana;
        Ids logged;
    };
    // The braces {"a1", "b2"} make a JSON array of two strings. The text "a1,,b2" gives the same
    // two ids, without the empty piece but with another log prefix, and the number 12 is recorded
    // as "12". Energy fills the mana list and logs no "Add" line. A table without "to", or with an
    // empty array, records nothing.
    const std::vector<Case> cases{
        {{{"to", {"a1", "b2"}}}, RequestObject::Coin, {"a1", "b2"}, {}, {"Add: a1", "Add: b2"}},
        {{{"to", "a1,,b2"}},
         RequestObject::Coin,
         {"a1", "b2"},
         {},
         {"Add - Array: a1", "Add - Array: b2"}},
        {{{"to", json::array({12, "b2"})}}, RequestObject::Energy, {}, {"12", "b2"}, {}},
        {{{"request", "1"}}, RequestObject::Coin, {}, {}, {}},
        {{{"to", json::array()}}, RequestObject::Coin, {}, {}, {}},
    };
    for (const Case& c : cases) {
        // Both memory and disk are cleared, since the second case invites a1 and b2 again and an
        // id already invited is refused.
        FriendData::ForgetInstanceForTests();
        // The record and its backup copy.
        for (const auto& file : std::filesystem::directory_iterator(DataDirectory::Path()))
            if (file.path().filename().string().starts_with(FriendData::FileName))
                std::filesystem::remove(file.path());
        log_.Clear();
        // A new script for each case starts with no requests, so exactly one is expected below.
        ScriptedSdk& sdk = Answering(c.table);
        FacebookManager::Instance()->RequestFriend("Title", "Message", c.object);
        ASSERT_EQ(sdk.asked.size(), 1u);
        EXPECT_EQ(sdk.asked[0].filters, Ids{"app_non_users"});
        EXPECT_EQ(sdk.asked[0].data, c.object == RequestObject::Energy ? FacebookManager::Energy
                                                                       : FacebookManager::Coin);
        EXPECT_EQ(FriendData::Instance().coinInvitedFriends(), c.coin) << c.table;
        EXPECT_EQ(FriendData::Instance().manaInvitedFriends(), c.mana) << c.table;
        Ids logged;
        for (const auto& line : log_.Lines())
            if (line.text.starts_with("Add")) logged.push_back(line.text);
        EXPECT_EQ(logged, c.logged) << c.table;
    }
}

}  // namespace
}  // namespace taptail
