/*
 * Drives the game's social sign-in, sharing and friend invites against a social network and game
 * server that run inside the test process. The fixture lists the server first among its bases, so
 * the server is built before the engine and outlives it. Tests set credentials_, which the sign-in
 * dialog reads by reference each time it shows, then start a call and pump frames until its
 * callback has run. Some steps act on server_.network() directly, as another account would, and
 * leave the game's own session alone.
 */
#include <httplib.h>

#include "game/online/FriendData.h"
#include "game/online/NetworkSocialSdk.h"
#include "game/online/OnlineFixture.h"
#include "game/online/SocialSdkOnServer.h"
#include "game/progress/StatsManager.h"
#include "support/SocialServer.h"

namespace taptail::testing {
namespace {

using nlohmann::json;

// The game signed in through the social network that our server serves,
// both over loopback HTTP.
class SocialSignInTest : protected WithSocialServer, public OnlineFixture {
  protected:
    // Connect comes before any Api() use, as the fixture asks. UseSocialSdk then replaces the
    // development SDK that the base constructor installed. FriendData is one instance for the
    // whole process, so it is dropped here and again in the destructor to keep one test's invited
    // friends out of the next.
    SocialSignInTest() {
        Connect(server_.url(), server_.key());
        sdk_ = &UseSocialSdk(server_, credentials_, &dialogsShown_);
        FriendData::ForgetInstanceForTests();
    }
    ~SocialSignInTest() override { FriendData::ForgetInstanceForTests(); }

    // Signs nobody in by itself: it only sets what the next dialog will answer. The password
    // follows the "pw-" + name pattern that the accounts of these tests sign in with.
    void SignInAs(const std::string& name) {
        credentials_ = NetworkSocialSdk::Credentials{name, "pw-" + name};
    }

    // The callback runs for a refusal or a cancel too, so it only ends the wait; the outcome is
    // read from IsLogin().
    bool LogIn() {
        bool answered = false;
        FacebookManager::Instance()->Login([&](const SocialSdk::LoginResult&) { answered = true; });
        EXPECT_TRUE(Pump([&] { return answered; }));
        return FacebookManager::Instance()->IsLogin();
    }

    // Another account starts playing: it signs in to the game's network.
    void StartsPlaying(const std::string& name) {
        auto& network = server_.network();
        ASSERT_TRUE(network.Login(name, "pw-" + name, {"user_friends"}));
    }

    std::string AppUserName(const std::string& uid) {
        std::optional<std::string> answer;
        FacebookManager::GetAppUserName(uid, [&](const std::string& name) { answer = name; });
        EXPECT_TRUE(Pump([&] { return answer.has_value(); }));
        // "unanswered" keeps a callback that never ran apart from a lookup that answered without a
        // name.
        return answer.value_or("unanswered");
    }

    json Feed() {
        std::optional<SocialSdk::GraphResult> feed;
        sdk_->GraphGet("/me/feed", [&](const SocialSdk::GraphResult& result) { feed = result; });
        EXPECT_TRUE(Pump([&] { return feed.has_value(); }));
        // A table without "data" counts as an empty feed. With no answer at all the result is a
        // null json, whose size is 0, so a check for one post fails either way.
        return feed ? feed->table.value("data", json::array()) : json();
    }

    std::optional<NetworkSocialSdk::Credentials> credentials_;
    NetworkSocialSdk* sdk_ = nullptr;
    int dialogsShown_ = 0;
};

TEST_F(SocialSignInTest, SigningInReachesTheGameServerWithTheSocialAccount) {
    server_.CreateAccount("Ann Smith");
    SignInAs("Ann Smith");
    const auto login = Await<ApiLoginResult>([&](auto callback) { Api().LoginSync(callback); });
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->IsSuccess()) << login->Message;
    EXPECT_EQ(login->Name, "Ann Smith");
    // rfind with position 0 can match only at the start, so this tests that the avatar address
    // begins with the signed-in user's graph address.
    EXPECT_EQ(login->Avatar.rfind(server_.url() + "/social/graph/" + sdk_->userId(), 0), 0u);
    // No social sign-in came first, so LoginSync had to open the dialog itself, and just once.
    EXPECT_EQ(dialogsShown_, 1);

    std::optional<SocialSdk::GraphResult> me;
    sdk_->GraphGet("/me?fields=first_name", [&](const SocialSdk::GraphResult& r) { me = r; });
    ASSERT_TRUE(Pump([&] { return me.has_value(); }));
    EXPECT_EQ(me->table.value("first_name", ""), "Ann");
    std::optional<SocialSdk::GraphResult> picture;
    sdk_->GraphGet("/me/picture?type=square&height=128&width=128",
                   [&](const SocialSdk::GraphResult& r) { picture = r; });
    ASSERT_TRUE(Pump([&] { return picture.has_value(); }));
    // A PNG begins with the byte 0x89 followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(picture->picture.substr(1, 3), "PNG");
}

TEST_F(SocialSignInTest, AFailedOrCancelledSignInLeavesThePlayerSignedOut) {
    server_.CreateAccount("ann");
    credentials_ = NetworkSocialSdk::Credentials{"ann", "wrong"};
    EXPECT_FALSE(LogIn());
    EXPECT_TRUE(LogMentions("Social login failed: wrong name or password"));
    credentials_.reset();
    EXPECT_FALSE(LogIn());
    EXPECT_TRUE(LogMentions("Social login failed: the sign-in was cancelled"));
    // Nor does a share go out.
    FacebookManager::Instance()->Share("https://example.org/t", "I won", "https://example.org/i",
                                       nullptr);
    // The share has no callback to wait for, so the dialog count is awaited instead: one for the
    // wrong password, one for the cancel, and a third that the share opens. credentials_ is still
    // empty, so that one is cancelled too.
    EXPECT_TRUE(Pump([&] { return dialogsShown_ == 3; }));
    EXPECT_FALSE(FacebookManager::Instance()->IsLogin());
}

TEST_F(SocialSignInTest, AnExpiredSocialTokenEndsTheSignInAndTheGameServerRefusesIt) {
    server_.CreateAccount("ann");
    SignInAs("ann");
    ASSERT_TRUE(LogIn());
    // Moves the server one second past the token's lifetime, while the game still holds the token
    // from LogIn().
    server_.Advance(SocialServer::TokenHours * 3600 + 1);
    const auto login = Await<ApiLoginResult>([&](auto callback) { Api().Login(callback); });
    // Either no result or an unsuccessful one counts as the refusal.
    EXPECT_TRUE(!login || !login->IsSuccess());
    EXPECT_EQ(AppUserName("abc123"), "");
    EXPECT_FALSE(FacebookManager::Instance()->IsLogin());
    EXPECT_TRUE(LogMentions("Social sign-in ended: the access token has expired"));
}

TEST_F(SocialSignInTest, ASharedLevelIsPostedAfterSigningIn) {
    server_.CreateAccount("ann");
    SignInAs("ann");
    std::optional<SocialSdk::ShareResult> shared;
    FacebookManager::Instance()->Share("https://example.org/taptail", "I won level 3!",
                                       "https://example.org/icon.png",
                                       [&](const SocialSdk::ShareResult& r) { shared = r; });
    ASSERT_TRUE(Pump([&] { return shared.has_value(); }));
    EXPECT_TRUE(shared->posted) << shared->error;
    const json feed = Feed();
    ASSERT_EQ(feed.size(), 1u);
    EXPECT_EQ(feed[0].value("name", ""), "I won level 3!");
    EXPECT_EQ(feed[0].value("description", ""), FacebookManager::ShareDescription);
    EXPECT_EQ(feed[0].value("link", ""), "https://example.org/taptail");
}

// The game's own poll, through FriendData: each poll pays for one accepted
// invite, and the first poll that finds none ends the polling for the run.
TEST_F(SocialSignInTest, AnAcceptedInvitePaysItsRewardOnceAlsoAfterARestart) {
    const std::string bob = server_.CreateAccount("Bob");
    const std::string cid = server_.CreateAccount("Cid");
    const std::string ann = server_.CreateAccount("Ann");
    server_.network().Befriend(ann, bob);
    server_.network().Befriend(ann, cid);
    SignInAs("Ann");
    ASSERT_TRUE(LogIn());

    FacebookManager::Instance()->RequestFriend("Scoin", "Play with me", RequestObject::Coin);
    ASSERT_TRUE(Pump([&] { return FriendData::Instance().coinInvitedFriends().size() == 2; }));
    EXPECT_TRUE(LogMentions("Add: " + bob));
    EXPECT_EQ(AppUserName(bob), "");  // invited, not playing yet

    // Bob accepts before the first poll.
    const auto invitations = server_.network().RequestsTo(bob);
    ASSERT_EQ(invitations.size(), 1u);
    EXPECT_EQ(invitations[0].data, FacebookManager::Coin);
    ASSERT_TRUE(server_.network().Accept(invitations[0].id, bob));
    EXPECT_EQ(AppUserName(bob), "Bob");

    // Read before Api() starts the poll timer, so that the reward shows up as a difference.
    const int before = UserData::Instance().Scoin();
    bool checked = false;
    // The game's own poll, run through ApiManager's 30 s timer.
    Api();
    // The limit of 40 is in real seconds, while the timer advances with the ticks: 30 s takes
    // 1,800 frames of 1/60 s.
    ASSERT_TRUE(Pump([&] { return UserData::Instance().Scoin() == before + 50; }, 40));
    EXPECT_EQ(FriendData::Instance().coinInvitedFriends(), std::vector<std::string>{cid});
    // The next poll finds Cid not playing yet, and the polling stops for
    // this run: Cid accepting later pays nothing until the next.
    ASSERT_TRUE(Pump([&] { return LogMentions("No coin name"); }, 40));
    EXPECT_FALSE(Api().invitedFriendUpdater().Playing());
    const auto cidInvitations = server_.network().RequestsTo(cid);
    ASSERT_EQ(cidInvitations.size(), 1u);
    ASSERT_TRUE(server_.network().Accept(cidInvitations[0].id, cid));
    // 2,400 frames make 40 s of game time, longer than one 30 s period, so a poll still running
    // would have come due.
    for (int frame = 0; frame < 60 * 40; ++frame) engine_.Tick(kFrame);
    EXPECT_EQ(UserData::Instance().Scoin(), before + 50);

    // A new run finds Cid, and nothing more to pay for Bob.
    FriendData::ForgetInstanceForTests();
    // The new instance still knows Cid, so the invited list outlives the object. This callback
    // only notes the name, and the balance below stays at before + 50: finding a friend does not
    // pay by itself.
    FriendData::Instance().CheckCoinInvitedFriend([&](const std::string& name) {
        EXPECT_EQ(name, "Cid");
        checked = true;
    });
    ASSERT_TRUE(Pump([&] { return checked; }));
    EXPECT_EQ(UserData::Instance().Scoin(), before + 50);
}

TEST_F(SocialSignInTest, FriendNamesAreNotLookedUpForIdsThatChangeTheQuery) {
    const std::string ann = server_.CreateAccount("Ann");
    const std::string bob = server_.CreateAccount("Bob");
    server_.network().Befriend(ann, bob);
    StartsPlaying("Bob");
    SignInAs("Ann");
    ASSERT_TRUE(LogIn());
    // Shows first that the lookup works for the plain id, so the refusals below come from the
    // added characters. Each altered id still contains Bob's real one.
    EXPECT_EQ(AppUserName(bob), "Bob");
    for (const std::string& hostile : std::vector<std::string>{
             bob + "),friends.uid(" + bob, bob + "&fields=name", "../" + bob, bob + "\n"})
        EXPECT_EQ(AppUserName(hostile), "") << hostile;
}

}  // namespace
}  // namespace taptail::testing
