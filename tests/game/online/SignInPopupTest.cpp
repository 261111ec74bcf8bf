#include <memory>
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "game/app/RunJournal.h"
#include "game/app/ScriptPlayer.h"
#include "game/online/FacebookManager.h"
#include "game/online/NetworkSocialSdk.h"
#include "game/online/OnlineFixture.h"
#include "game/online/OnlineSession.h"
#include "game/screens/PlayScene.h"
#include "game/screens/PopupManager.h"
#include "game/screens/PopupSignIn.h"
#include "game/screens/SharedScreens.h"
#include "game/screens/SignInPopupTemplates.h"
#include "game/screens/StoreAddress.h"
#include "support/SocialServer.h"

namespace taptail::testing {
namespace {

// What the sign-in reported. It outlives the game: the engine's teardown
// closes a sign-in popup still open, which reports the sign-in cancelled.
struct WithLoginResult {
    std::optional<SocialSdk::LoginResult> login_;
};

// The game as it starts with a game server set and no account named on the
// command line: its sign-ins go through the sign-in popup, typed into as a
// player (or a replay script) does.
class SignInPopupTest : protected WithSocialServer,
                        protected WithLoginResult,
                        public OnlineFixture {
  protected:
    SignInPopupTest() {
        OnlineSession::Configure(server_.url(), server_.key(), "");
        SharedScreens::Ensure(engine_);
        engine_.Tick(kFrame);
    }

    bool PopupShown() const { return PopupManager::Instance()->isShown(Settings::PopupSignIn); }

    // As the script line "T type NAME TEXT" does it.
    void Type(const std::string& field, const std::string& text) {
        TapScript::Tap type;
        type.kind = TapScript::Kind::Type;
        type.element = field;
        type.text = text;
        Play(type);
    }
    void Click(const std::string& element) {
        TapScript::Tap click;
        click.kind = TapScript::Kind::Click;
        click.element = element;
        Play(click);
    }
    void Play(const TapScript::Tap& action) {
        TapScript script;
        script.taps.push_back(action);
        ScriptPlayer player(script);
        RunJournal journal;
        std::string error;
        ASSERT_TRUE(player.BeforeFrame(engine_, journal, error)) << error;
        engine_.Tick(kFrame);
    }
    std::string Message() const {
        auto* popup = PopupManager::Instance()->popupObject(Settings::PopupSignIn);
        return popup ? popup->GetComponent<PopupSignIn>()->errorText->text() : "";
    }

    // Starts a sign-in and answers what the login reported, once it did.
    std::optional<SocialSdk::LoginResult>& StartLogin() {
        FacebookManager::Instance()->Login(
            [this](const SocialSdk::LoginResult& result) { login_ = result; });
        EXPECT_TRUE(Pump([&] { return PopupShown(); }));
        return login_;
    }
};

TEST_F(SignInPopupTest, ARefusalIsShownInThePopupAndTheNextTrySignsIn) {
    server_.CreateAccount("Ann Smith");
    StartLogin();
    Click(PopupSignIn::kSignInButton);
    EXPECT_EQ(Message(), PopupSignIn::kEnterName);

    Type(PopupSignIn::kNameField, "Ann Smith");
    Type(PopupSignIn::kPasswordField, "wrong");
    Click(PopupSignIn::kSignInButton);
    ASSERT_TRUE(Pump([&] { return Message() == "Wrong name or password."; })) << Message();
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(login_);  // the player may try again

    // The password was emptied and has the focus; the name stays.
    Type(PopupSignIn::kPasswordField, "pw-Ann Smith");
    Click(PopupSignIn::kSignInButton);
    ASSERT_TRUE(Pump([&] { return login_.has_value(); }));
    EXPECT_TRUE(login_->loggedIn) << login_->error;
    EXPECT_TRUE(Pump([&] { return !PopupShown(); }));
    // Nothing typed is in the log.
    EXPECT_FALSE(LogMentions("pw-Ann"));

    // The game server takes the sign-in.
    const auto server = Await<ApiLoginResult>([&](auto callback) { Api().LoginSync(callback); });
    ASSERT_TRUE(server);
    EXPECT_EQ(server->Name, "Ann Smith");

    // Signing out of the game ends the social sign-in too: the next one asks.
    const auto out = Await<ApiLogoutResut>([&](auto callback) { Api().Logout(callback); });
    ASSERT_TRUE(out && out->IsSuccess());
    EXPECT_FALSE(FacebookManager::Instance()->IsLogin());
    login_.reset();
    StartLogin();
    EXPECT_EQ(PopupManager::Instance()
                  ->popupObject(Settings::PopupSignIn)
                  ->GetComponent<PopupSignIn>()
                  ->nameField->text(),
              "Ann Smith")
        << "the name is kept for the next sign-in";
}

TEST_F(SignInPopupTest, ClosingThePopupCancelsTheSignIn) {
    StartLogin();
    Type(PopupSignIn::kNameField, "Bob");
    Click("MenuSignIn/CloseButton");
    ASSERT_TRUE(Pump([&] { return login_.has_value(); }));
    EXPECT_FALSE(login_->loggedIn);
    EXPECT_TRUE(LogMentions("Social login failed: the sign-in was cancelled"));
}

// With taptail play --dev the popup lists the network's accounts; a tap on
// one fills in its name and leaves the password to type.
TEST_F(SignInPopupTest, TheDevelopmentAccountListFillsInTheName) {
    server_.CreateAccount("Ann Smith");
    server_.CreateAccount("Bob");
    PopupSignIn::accountListEnabled = true;
    engine::GameObject& object = engine_.scene().Instantiate(SignInPopupTemplates::SignIn());
    engine_.Tick(kFrame);
    auto& popup = *object.GetComponent<PopupSignIn>();
    FacebookManager::Instance();  // delivers the network's answers, as in the game
    popup.Show([](const auto&, auto) {});
    const bool listed = Pump([&] {
        return popup.accountButtons.size() > 2 &&
               popup.accountButtons[1]->gameObject().activeSelf();
    });
    PopupSignIn::accountListEnabled = false;
    ASSERT_EQ(popup.accountButtons.size(), std::size_t{SignInPopupTemplates::kAccountButtons});
    ASSERT_TRUE(listed);
    EXPECT_FALSE(popup.accountButtons[2]->gameObject().activeSelf()) << "two accounts";
    Click(PopupSignIn::kAccountButton + "2");
    EXPECT_EQ(popup.nameField->text(), "Bob");
    EXPECT_TRUE(popup.passwordField->isFocused());
}

TEST_F(SignInPopupTest, SharingALevelSignsInThroughThePopupAndPostsTheLink) {
    server_.CreateAccount("Ann");
    StoreAddress::SetForTests("https://store.invalid/taptail");
    PopupManager::Instance()->OpenPopupFinishLevel();
    engine_.Tick(kFrame);
    Click(PopupManager::PopupFinishLevel + "/ShareButton");
    ASSERT_TRUE(Pump([&] { return PopupShown(); }));
    Type(PopupSignIn::kNameField, "Ann");
    Type(PopupSignIn::kPasswordField, "pw-Ann");
    Click(PopupSignIn::kSignInButton);
    ASSERT_TRUE(Pump([&] { return LogMentions("Share completed!"); }));

    std::optional<SocialSdk::GraphResult> feed;
    SocialSdk::Current().GraphGet("/me/feed", [&](const SocialSdk::GraphResult& r) { feed = r; });
    ASSERT_TRUE(Pump([&] { return feed.has_value(); }));
    const nlohmann::json posts = feed->table.value("data", nlohmann::json::array());
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].value("link", ""), "https://store.invalid/taptail");
    EXPECT_EQ(posts[0].value("name", "").rfind("I won level", 0), 0u);
    StoreAddress::SetForTests(std::nullopt);
}

TEST_F(SignInPopupTest, TheStartScreenClaimsTheServerLoginOnlyFromItsReply) {
    server_.CreateAccount("Ann");
    StartLogin();
    Type(PopupSignIn::kNameField, "Ann");
    Type(PopupSignIn::kPasswordField, "pw-Ann");
    Click(PopupSignIn::kSignInButton);
    ASSERT_TRUE(Pump([&] { return login_.has_value() && login_->loggedIn; }));
    UserData::Instance().SetIsFBLogin(true);
    UserData::Instance().SetCompleteBeginTutorial(true);

    engine_.RegisterScene(Settings::PlayScene, PlayScene::Build);
    engine_.RegisterScene(Settings::MapSelectScene, [](engine::Engine&) {});
    engine_.LoadScene(Settings::PlayScene);
    engine_.Tick(kFrame);
    engine_.input().InjectTouch(0, engine::TouchPhase::Began, {270, 480});
    engine_.Tick(kFrame);
    engine_.input().InjectTouch(0, engine::TouchPhase::Ended, {270, 480});
    engine_.Tick(kFrame);
    EXPECT_FALSE(Api().isServerLogin) << "claimed before the server answered";
    ASSERT_TRUE(Pump([&] { return Api().isServerLogin; }));
    EXPECT_TRUE(LogMentions("Login Successful"));
}

}  // namespace
}  // namespace taptail::testing
