/*
 * Runs the ranking lists from request to drawn row and checks their order, paging, avatars and
 * tabs. Server tests call GoOnline first, create accounts, post wins with WinsElsewhere, then open
 * a popup and pump frames until the replies have arrived. Signing in means filling credentials_
 * and awaiting LoginSync. Two tests replace the server with AnsweredList, which lets them choose
 * when and how a page is answered, and the last test stays offline by never calling GoOnline.
 */
#include <httplib.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "game/online/AvatarDownloader.h"
#include "game/online/LeaderboardControllers.h"
#include "game/online/LeaderboardManager.h"
#include "game/online/LeaderboardPanelScore.h"
#include "game/online/NetworkSocialSdk.h"
#include "game/online/OnlineFixture.h"
#include "game/online/RestEndpoint.h"
#include "game/online/SocialSdkOnServer.h"
#include "game/progress/MapManager.h"
#include "game/screens/LeaderboardPopupTemplates.h"
#include "game/screens/OfflineNotice.h"
#include "game/screens/PopupManager.h"
#include "game/screens/SharedScreens.h"
#include "game/util/SceneObjectHelper.h"
#include "game/util/TextureHelper.h"
#include "support/SocialServer.h"

namespace taptail::testing {
namespace {

using nlohmann::json;

// Ten players then make pages of 4, 4 and 2 rows, and a fourth that is empty.
constexpr int kPageSize = 4;

// A ranking the test answers in place of the server.
class AnsweredList : public LeaderboardList {
  public:
    // Page numbers in the order the list requested them.
    std::vector<int> asked;
    void Answer(const std::vector<ApiLeaderboardScore>& entries) {
        auto result = std::make_shared<ApiGlobalNonLevelLeaderboardScoreResult>();
        result->Code = Settings::SuccessCode;
        result->Data = entries;
        Handler()(result);
    }
    // A null result stands for a request that failed.
    void Fail() { Handler()(nullptr); }

  protected:
    // Only notes the page, so the load stays open until the test calls Answer or Fail.
    void RequestPage(int page) override { asked.push_back(page); }

  private:
    // Both outcomes go through the base class's own page handler, so the paging logic under test
    // is the real one. The member pointer picks the field of an entry that is shown as its score.
    ApiManager::Callback<ApiGlobalNonLevelLeaderboardScoreResult> Handler() {
        return PageHandler<ApiGlobalNonLevelLeaderboardScoreResult>(&ApiLeaderboardScore::Score);
    }
};

// The map's leaderboards against our server and its social network over
// loopback HTTP, driven through the popups as a player would.
class LeaderboardTest : protected WithSocialServer, public OnlineFixture {
  protected:
    // WithSocialServer is the first base, so it is built before OnlineFixture and destroyed after
    // it. The tick gives the shared screens one frame before a test body starts.
    LeaderboardTest() : WithSocialServer(kPageSize) {
        SharedScreens::Ensure(engine_);
        engine_.Tick(kFrame);
    }

    // Left to the tests rather than done in the constructor, because the offline test depends on
    // not being connected.
    void GoOnline() {
        Connect(server_.url(), server_.key());
        UseSocialSdk(server_, credentials_);
    }

    // The player signs in and wins a board on another device.
    void WinsElsewhere(const std::string& name, int level, int score) {
        const auto token = server_.network().Login(name, "pw-" + name, {"user_friends"});
        // A failed ASSERT leaves only this helper; the test body carries on after it.
        ASSERT_TRUE(token);
        httplib::Client client(server_.url());
        const json body{{"facebook_token", token->accessToken},
                        {"num_energies", 5},
                        {"num_scoins", 0},
                        {"num_scoins_used", 0},
                        {"num_scoins_earn", 0},
                        {"levels", {{{"level_id", level}, {"score", score}, {"star", 3}}}}};
        const auto reply = client.Post("/login_sync", {{"Request-Token", server_.key()}},
                                       body.dump(), "application/json");
        ASSERT_TRUE(reply && reply->status == 200) << name;
    }

    engine::GameObject& Popup(const std::string& name) {
        engine::GameObject* popup = engine_.scene().Find(name);
        EXPECT_TRUE(popup) << name;
        return *popup;
    }

    template <class List>
    List& ListIn(engine::GameObject& popup, const std::string& name) {
        return *SceneObjectHelper::FindInChildren(popup, name)->GetComponent<List>();
    }

    // Goes through the scene's event system instead of calling a handler, so a control that does
    // not take the click fails the test.
    void Click(engine::GameObject& popup, const std::string& control) {
        ASSERT_TRUE(engine_.scene().FindObjectOfType<engine::EventSystem>()->Click(
            *SceneObjectHelper::FindInChildren(popup, control)))
            << control;
    }

    // A finger pulls the list up by most of its height and lets go.
    void DragUp(const LeaderboardList& list) {
        const engine::UiRect rect =
            list.gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
        // Ten units inside the bottom edge, so the touch begins on the list with the whole height
        // to travel.
        const engine::Vec2 start{rect.center().x, rect.max.y - 10};
        for (int step = 0; step <= 12; ++step) {
            const auto phase = step == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Moved;
            // Step 0 presses at the start, and steps 1 to 12 move 30 units each. That ends 12 * 30
            // = 360 units up, exactly where the finger lifts below, so the release adds no
            // movement. Each event gets a frame of its own.
            engine_.input().InjectTouch(0, phase, start - engine::Vec2{0, 30.0f * step});
            engine_.Tick(kFrame);
        }
        engine_.input().InjectTouch(0, engine::TouchPhase::Ended, start - engine::Vec2{0, 360});
        engine_.Tick(kFrame);
    }

    // A list as the popups hold one, on a canvas of its own.
    AnsweredList& MakeList() {
        engine::GameObject& canvas = engine_.scene().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& object = engine_.scene().CreateObject("List", &canvas);
        object.AddComponent<engine::RectTransform>().sizeDelta = {780, 900};
        object.AddComponent<engine::Image>();
        object.AddComponent<engine::ScrollList>();
        auto& list = object.AddComponent<AnsweredList>();
        // Set before the tick below, in time for the list's first frame. By the time this helper
        // returns, the list has asked for page 1.
        list.panelScorePref = LeaderboardPopupTemplates::Row();
        engine_.Tick(kFrame);
        return list;
    }

    // Joins name and score, as in "Bob 700", so one comparison covers order, names and scores. It
    // reads the list's data, not the cells on screen, so rows scrolled out of sight count too.
    static std::vector<std::string> Names(const LeaderboardList& list) {
        std::vector<std::string> names;
        for (const ScrollerData& row : list.data) names.push_back(row.name + " " + row.score);
        return names;
    }

    // Empty while the player is signed out. Tests fill it after GoOnline and before LoginSync.
    std::optional<NetworkSocialSdk::Credentials> credentials_;
};

TEST_F(LeaderboardTest, TheGlobalRankingPagesToItsEndWithEveryShownRowsAvatar) {
    GoOnline();
    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i) {
        const std::string name = "Player " + std::to_string(i);
        server_.CreateAccount(name);
        // Scores fall from 1000 to 910, so the order of creation is also the expected ranking.
        WinsElsewhere(name, 1, 1000 - 10 * i);
        expected.push_back(name + " " + std::to_string(1000 - 10 * i));
    }
    PopupManager::Instance()->OpenPopupScoreLeaderboard();
    auto& list = ListIn<GlobalScoreLeaderboardController>(Popup(PopupManager::PopupScoreLeaderboard),
                                                          "GlobalList");
    // Opening the popup loads the first page without a pull.
    ASSERT_TRUE(Pump([&] { return list.data.size() == kPageSize; }));
    EXPECT_EQ(list.currentPage, 1);
    // Each pull past the bottom asks for one page, the empty fourth ends it.
    for (int page = 2; page <= 4; ++page) {
        DragUp(list);
        // Waits for the page's reply to be handled, so that the next pull does not meet a load
        // still under way.
        ASSERT_TRUE(Pump([&] { return !list.isLoadNewData; })) << page;
        EXPECT_EQ(list.currentPage, page);
    }
    // The third page brings only two rows and yet does not end the paging; the empty fourth does.
    // The pull that follows must therefore leave currentPage at 4.
    EXPECT_TRUE(list.isOutOfData);
    DragUp(list);
    EXPECT_EQ(list.currentPage, 4);
    EXPECT_EQ(Names(list), expected);
    // Ranks run on across pages: index 9 is the second row of the third page.
    EXPECT_EQ(list.data[9].rank, "10");

    // Every row in sight gets its own picture, once.
    const auto shownWithAvatars = [&] {
        // Without this, a scroller with no cells yet would pass the loop below unchecked.
        if (!list.scroller || list.scroller->activeCells().empty()) return false;
        for (const auto& cell : list.scroller->activeCells()) {
            const ScrollerData& row = list.data[static_cast<std::size_t>(cell->dataIndex)];
            const auto* panel = cell->gameObject().GetComponent<LeaderboardPanelScore>();
            // Comparing the pixel pointers proves that the cell shows this very row's picture, not
            // just some picture.
            if (!row.image || !row.image->pixels || panel->avatar->texture != row.image->pixels)
                return false;
        }
        return true;
    };
    ASSERT_TRUE(Pump(shownWithAvatars));
    ASSERT_TRUE(Pump([] { return AvatarDownloader::Instance()->pending() == 0; }));
    const ScrollerData& last = list.data.back();
    ASSERT_TRUE(last.image);
    // The sprite's name is expected to contain the address up to its query. Without a '?', find
    // gives npos and substr keeps the whole address.
    EXPECT_NE(last.image->name.find(last.url.substr(0, last.url.find('?'))), std::string::npos);
    EXPECT_GT(last.image->pixels->width, 0);
    // Back at the top, rows that have their picture download nothing again.
    list.scroller->SetScrollPosition(0);
    engine_.Tick(kFrame);
    ASSERT_TRUE(Pump(shownWithAvatars));
}

TEST_F(LeaderboardTest, FriendsAppearOnTheFriendsRankingsOnceEachHasWonABoard) {
    GoOnline();
    const std::string ann = server_.CreateAccount("Ann");
    const std::string bob = server_.CreateAccount("Bob");
    server_.CreateAccount("Cid");
    // Only this pair are friends, which is why Cid has to be missing from the friends' lists
    // despite the higher score.
    server_.network().Befriend(ann, bob);
    WinsElsewhere("Bob", 2, 700);
    WinsElsewhere("Cid", 2, 900);  // plays, but is no friend of Ann's

    // Signed out, the friends' tab offers the sign-in and asks for nothing.
    PopupManager::Instance()->OpenPopupStarLeaderboard();
    engine::GameObject& stars = Popup(PopupManager::PopupStarLeaderboard);
    Click(stars, "FriendsTab");
    engine_.Tick(kFrame);
    auto& signedOut = ListIn<FriendStarsLeaderboardController>(stars, "FriendList");
    EXPECT_TRUE(signedOut.loginBtn->activeSelf());
    // Page 0 means that no page was ever requested.
    EXPECT_EQ(signedOut.currentPage, 0);
    Click(stars, "CloseButton");

    credentials_ = NetworkSocialSdk::Credentials{"Ann", "pw-Ann"};
    ASSERT_TRUE(Await<ApiLoginResult>([&](auto callback) { Api().LoginSync(callback); }));
    ASSERT_TRUE(UserData::Instance().IsFBLogin());
    // Chosen before FinishLevel, so that the win counts for level 2, where Bob and Cid have
    // theirs. Its 500 points are the "Ann 500" expected below.
    MapManager::Instance()->currentLevelPlayed = 2;
    MapManager::Instance()->FinishLevel(500, 2);
    // Ann's win has to reach the server before a ranking is opened, or the reply could lack her
    // row.
    ASSERT_TRUE(Pump([&] { return Api().restApi->pending() == 0; }));

    PopupManager::Instance()->OpenPopupScoreLeaderboard();
    engine::GameObject& scores = Popup(PopupManager::PopupScoreLeaderboard);
    Click(scores, "FriendsTab");
    auto& friends = ListIn<FriendScoreLeaderboardController>(scores, "FriendList");
    ASSERT_TRUE(Pump([&] { return friends.data.size() == 2; }));
    // The player's own row is ranked among the friends'.
    EXPECT_EQ(Names(friends), (std::vector<std::string>{"Bob 700", "Ann 500"}));
    EXPECT_FALSE(friends.loginBtn->activeSelf());
    Click(scores, "CloseButton");

    // The level start popup ranks the level's players, friends on their tab.
    PopupManager::Instance()->OpenPopupPlayLevel(2);
    engine::GameObject& play = Popup(PopupManager::PopupPlayLevel);
    Click(play, "RankingsButton");
    engine::GameObject& rankings = *SceneObjectHelper::FindInChildren(play, "LevelRankings");
    auto& everyone = ListIn<MapGlobalLeaderboard>(rankings, "GlobalList");
    ASSERT_TRUE(Pump([&] { return everyone.data.size() == 3; }));
    EXPECT_EQ(everyone.currentLevel, 2);
    EXPECT_EQ(Names(everyone), (std::vector<std::string>{"Cid 900", "Bob 700", "Ann 500"}));
    Click(rankings, "FriendsTab");
    auto& levelFriends = ListIn<MapFriendLeaderboard>(rankings, "FriendList");
    ASSERT_TRUE(Pump([&] { return levelFriends.data.size() == 2; }));
    EXPECT_EQ(Names(levelFriends), (std::vector<std::string>{"Bob 700", "Ann 500"}));
    Click(rankings, "RankingsCloseButton");
    // Closing the rankings hides them and leaves the level start popup open beneath.
    EXPECT_FALSE(rankings.activeSelf());
    EXPECT_TRUE(play.activeSelf());
}

TEST_F(LeaderboardTest, ThePlainListsNumberTheFirstPagesRowsInReplyOrder) {
    GoOnline();
    const std::string ann = server_.CreateAccount("Ann");
    server_.network().Befriend(ann, server_.CreateAccount("Bob"));
    server_.CreateAccount("Cid");
    WinsElsewhere("Bob", 1, 300);
    WinsElsewhere("Cid", 1, 300);  // ranked 1 with Bob by the server, shown 2nd
    WinsElsewhere("Ann", 1, 100);
    credentials_ = NetworkSocialSdk::Credentials{"Ann", "pw-Ann"};
    ASSERT_TRUE(Await<ApiLoginResult>([&](auto callback) { Api().LoginSync(callback); }));

    engine::GameObject& board = engine_.scene().CreateObject("Leaderboards");
    engine::GameObject& global = engine_.scene().CreateObject("Global", &board);
    engine::GameObject& friends = engine_.scene().CreateObject("Friends", &board);
    auto& manager = board.AddComponent<LeaderboardManager>();
    // The manager's fields are filled before any frame is pumped, so it finds both parents and the
    // row template when it starts.
    manager.listGlobal = &global;
    manager.listFriend = &friends;
    manager.scorePanelPref = LeaderboardPopupTemplates::Row();
    // Reads the texts from the row objects themselves, since these lists create one child per
    // entry.
    const auto rows = [](engine::GameObject& list) {
        std::vector<std::string> shown;
        for (engine::GameObject* row : list.children()) {
            const auto* panel = row->GetComponent<LeaderboardPanelScore>();
            // The suffix appears only once a texture is set, so a row without its avatar fails the
            // comparison.
            shown.push_back(panel->rank->text() + " " + panel->username->text() + " " +
                            panel->score->text() + (panel->avatar->texture ? " pictured" : ""));
        }
        return shown;
    };
    ASSERT_TRUE(Pump([&] { return global.children().size() == 3 && friends.children().size() == 2; }));
    // Rows appear before their pictures, so the downloads are awaited separately.
    ASSERT_TRUE(Pump([] { return AvatarDownloader::Instance()->pending() == 0; }));
    EXPECT_EQ(rows(global), (std::vector<std::string>{"1 Bob 300 pictured", "2 Cid 300 pictured",
                                                      "3 Ann 100 pictured"}));
    // Numbering restarts in each list: Ann is third overall but second among friends.
    EXPECT_EQ(rows(friends), (std::vector<std::string>{"1 Bob 300 pictured", "2 Ann 100 pictured"}));
}

TEST_F(LeaderboardTest, AReusedRowViewShowsItsOwnRowsPictureOrTheDefault) {
    AnsweredList& list = MakeList();
    ASSERT_EQ(list.asked, std::vector<int>{1});
    std::vector<ApiLeaderboardScore> entries;
    for (int i = 0; i < 40; ++i)  // nothing listens there: every download fails
        entries.push_back({"P" + std::to_string(i), "http://127.0.0.1:1/p?id=" + std::to_string(i),
                           1000 - i, i + 1});
    list.Answer(entries);
    // Even rows get a ready picture of their own and odd rows have none, so neighbouring rows
    // expect different things of a view.
    for (std::size_t i = 0; i < list.data.size(); i += 2)
        list.data[i].image = TextureHelper::ToSprite(engine::PixelImage(2, 2), "pic");
    // Makes the cells already on screen take up the pictures just assigned.
    list.scroller->ReloadData();
    // The jumps go from the top down the list and back up again, so that views move between rows
    // with and without a picture.
    for (const float at : {0.0f, 1300.0f, 2650.0f, 600.0f}) {
        list.scroller->SetScrollPosition(at);
        engine_.Tick(kFrame);
        for (const auto& cell : list.scroller->activeCells()) {
            const ScrollerData& row = list.data[static_cast<std::size_t>(cell->dataIndex)];
            const auto* panel = cell->gameObject().GetComponent<LeaderboardPanelScore>();
            EXPECT_EQ(panel->username->text(), row.name);
            if (row.image)
                EXPECT_EQ(panel->avatar->texture, row.image->pixels) << row.name;
            else
                EXPECT_TRUE(panel->avatar->sprite == panel->defaultImage && !panel->avatar->texture)
                    << row.name;
        }
    }
}

TEST_F(LeaderboardTest, AFailedPageEndsThePagingAlsoWhenItIsTheFirst) {
    AnsweredList& list = MakeList();
    // Fails the request for page 1 that has been open since MakeList.
    list.Fail();
    DragUp(list);
    EXPECT_EQ(list.asked, std::vector<int>{1});  // page 2 would skip the first
    EXPECT_TRUE(list.data.empty());
}

TEST_F(LeaderboardTest, OfflineTheRankingsSaySoOnceAndStayEmpty) {
    PopupManager::Instance()->OpenPopupScoreLeaderboard();
    engine::GameObject& popup = Popup(PopupManager::PopupScoreLeaderboard);
    // Visiting both tabs gives each list its chance to report being offline, yet a single notice
    // may result.
    Click(popup, "FriendsTab");
    Click(popup, "GlobalTab");
    engine_.Tick(kFrame);
    auto& list = ListIn<GlobalScoreLeaderboardController>(popup, "GlobalList");
    EXPECT_TRUE(list.data.empty());
    EXPECT_TRUE(PopupManager::Instance()->isShown(Settings::PopupNotification));
    EXPECT_EQ(engine_.scene().FindObjectsOfType<OfflineNotice>().size(), 1u);
    // A pull asks for nothing more, and the popup closes as ever.
    DragUp(list);
    // The first page still counts as requested although it brought nothing, and the pull does not
    // move on to page 2.
    EXPECT_EQ(list.currentPage, 1);
    Click(popup, "CloseButton");
    // Closing may take some frames. The result of Pump is not used, because the next line checks
    // the same condition and reports it.
    Pump([&] { return engine_.scene().Find(PopupManager::PopupScoreLeaderboard) == nullptr; }, 3);
    EXPECT_EQ(engine_.scene().Find(PopupManager::PopupScoreLeaderboard), nullptr);
}

}  // namespace
}  // namespace taptail::testing
