#include <memory>
#include <optional>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/online/NetworkSocialSdk.h"
#include "game/online/OnlineFixture.h"
#include "game/online/SocialSdkOnServer.h"
#include "game/progress/MapManager.h"
#include "game/screens/MapSelectScene.h"
#include "game/screens/MapSelectionController.h"
#include "game/screens/SharedScreens.h"
#include "game/util/SceneObjectHelper.h"
#include "support/SocialServer.h"

namespace taptail::testing {
namespace {

// Players of the game, one run after another in this process, each with a
// record of their own, signed in to the stand-in social network of our
// server over loopback; the map shows who of their friends reached where.
class MapFriendsTest : protected WithSocialServer, public OnlineFixture {
  protected:
    MapFriendsTest() {
        Connect(server_.url(), server_.key());
        sdk_ = &UseSocialSdk(server_, credentials_);
        SharedScreens::Ensure(engine_);
        engine_.RegisterScene(Settings::MapSelectScene, MapSelectScene::Build);
    }

    // A run of the game as `name`, on a record of its own, that wins the
    // board `level` and uploads it.
    void PlayAndWin(const std::string& name, int level) {
        runs_.push_back(std::make_unique<ScratchRecord>("taptail-map-" + name));
        sdk_->LogOut();
        Api().isServerLogin = false;
        credentials_ = NetworkSocialSdk::Credentials{name, "pw-" + name};
        const auto login = Await<ApiLoginResult>([&](auto callback) { Api().LoginSync(callback); });
        ASSERT_TRUE(login && login->IsSuccess());
        MapManager::Instance()->FinishLevel(100 * level, 3, level);
        const auto upload =
            Await<ApiUpdateMapResult>([&](auto callback) { Start(Api().UpdateMapInfo(callback)); });
        ASSERT_TRUE(upload && upload->IsSuccess());
        // The run ends once the calls in flight have answered, among them
        // the upload that the win sends on its own: a late answer carries
        // a token and would sign in the next run's record.
        ASSERT_TRUE(Settle());
    }

    MapSelectionController& ShowMap() {
        engine_.LoadScene(Settings::MapSelectScene);
        engine_.Tick(kFrame);
        return *engine_.scene().FindObjectOfType<MapSelectionController>();
    }

    // The picture shown in the level's friend slot, "" while none is; none
    // when the slot is hidden.
    static std::optional<std::string> FriendPicture(MapSelectionController& map, int level,
                                                    const std::string& slot) {
        engine::GameObject* place =
            SceneObjectHelper::FindInChildren(*map.MapButtonAt(level - 1), slot);
        if (!place || !place->activeSelf()) return std::nullopt;
        engine::GameObject* content =
            SceneObjectHelper::FindInChildren(*place, Settings::FriendAvatarContent);
        return content->GetComponent<engine::SpriteRenderer>()->sprite;
    }
    static bool ShowsAFriendPicture(MapSelectionController& map, int level) {
        const auto picture = FriendPicture(map, level, Settings::MapFriend1);
        return picture && !picture->empty();
    }

    std::optional<NetworkSocialSdk::Credentials> credentials_;
    NetworkSocialSdk* sdk_ = nullptr;
    std::vector<std::unique_ptr<ScratchRecord>> runs_;
};

TEST_F(MapFriendsTest, FriendsSeeEachOtherOnTheMapAfterEachWinsABoard) {
    const std::string ann = server_.CreateAccount("Ann");
    const std::string bob = server_.CreateAccount("Bob");
    server_.CreateAccount("Cy");  // plays, but is nobody's friend
    server_.network().Befriend(ann, bob);
    PlayAndWin("Cy", 3);
    PlayAndWin("Bob", 2);

    PlayAndWin("Ann", 1);
    MapSelectionController& annMap = ShowMap();
    ASSERT_TRUE(Pump([&] { return ShowsAFriendPicture(annMap, 2); }));
    EXPECT_FALSE(FriendPicture(annMap, 2, Settings::MapFriend2)) << "one friend, one slot";
    EXPECT_FALSE(FriendPicture(annMap, 3, Settings::MapFriend1)) << "not a friend";
    EXPECT_FALSE(FriendPicture(annMap, 1, Settings::MapFriend1)) << "the player's own level";
    // The player's own picture and name, and no sign-in button.
    ASSERT_TRUE(Pump([&] {
        return annMap.avatar->gameObject().activeSelf() &&
               SceneObjectHelper::FindInChildren(annMap.avatar->gameObject(), "Avatar")
                   ->GetComponent<engine::Image>()
                   ->sprite.starts_with("Avatar:");
    }));
    EXPECT_EQ(annMap.username->text(), "Ann");
    EXPECT_TRUE(annMap.username->gameObject().activeSelf());
    EXPECT_FALSE(annMap.loginFBBtn->activeSelf());

    // Bob's next run finds Ann where she got to.
    PlayAndWin("Bob", 2);
    MapSelectionController& bobMap = ShowMap();
    ASSERT_TRUE(Pump([&] { return ShowsAFriendPicture(bobMap, 1); }));
}

TEST_F(MapFriendsTest, SignedOutTheMapOffersTheSignInAndASignInMeanwhileShowsTheFriends) {
    const std::string ann = server_.CreateAccount("Ann");
    const std::string bob = server_.CreateAccount("Bob");
    server_.network().Befriend(ann, bob);
    PlayAndWin("Bob", 2);
    runs_.push_back(std::make_unique<ScratchRecord>("taptail-map-Ann"));
    sdk_->LogOut();
    Api().isServerLogin = false;
    MapSelectionController& map = ShowMap();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(map.loginFBBtn->activeSelf());
    EXPECT_FALSE(map.avatar->gameObject().activeSelf());
    EXPECT_FALSE(map.username->gameObject().activeSelf());
    EXPECT_FALSE(FriendPicture(map, 2, Settings::MapFriend1));

    // Signed in from elsewhere (the command line's account at start) while
    // the map shows.
    credentials_ = NetworkSocialSdk::Credentials{"Ann", "pw-Ann"};
    const auto login = Await<ApiLoginResult>([&](auto callback) { Api().LoginSync(callback); });
    ASSERT_TRUE(login && login->IsSuccess());
    EXPECT_TRUE(Pump([&] { return ShowsAFriendPicture(map, 2); }));
    EXPECT_FALSE(map.loginFBBtn->activeSelf());
}

}  // namespace
}  // namespace taptail::testing
