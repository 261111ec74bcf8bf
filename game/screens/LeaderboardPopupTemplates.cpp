/*
 * Builds the score and star ranking popups, the level rankings laid over the level start popup,
 * and the row that their lists show. The three rankings share one routine for tabs and lists;
 * template arguments pick the pair of list controllers, so the look stays the same while the
 * controllers differ. Each part is made before it is wired, and the global tab is shown last. Rows
 * are not built with the popup: each list is given the row's prefab.
 */
#include "game/screens/LeaderboardPopupTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/online/LeaderboardControllers.h"
#include "game/online/LeaderboardPanelScore.h"
#include "game/screens/LeaderboardTabs.h"
#include "game/screens/PopupLayout.h"
#include "game/screens/PopupManager.h"
#include "game/screens/PopupPlayLevelController.h"
#include "game/screens/PopupScoreLeaderboard.h"
#include "game/screens/SettingsPopupTemplates.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

constexpr engine::Vec2 kPanelSize{880, 1300};
// Tabs 340 wide, centred at -190 and 190, leave 40 units between them.
constexpr engine::Vec2 kTabSize{340, 110};
constexpr float kTabsY = 380;
// The well behind the list shares this centre and is 20 units larger each way, which leaves a 10
// unit rim. Its top is at -160 + 460 = 300, below the tabs' lower edge at 380 - 55 = 325.
constexpr engine::Vec2 kListAt{0, -160};
constexpr engine::Vec2 kListSize{780, 900};
constexpr engine::Vec2 kWellSize{800, 920};
constexpr float kRowFont = 40;
// A little smaller, so a shortened name stays clear of an eight-digit score.
constexpr float kNameFont = 36;
constexpr float kRankFont = 34;
const engine::Color kRankInk = engine::Color::White();

// Makes one scrolling list with List as its controller. Both lists of a leaderboard get the same
// place and size, so a change of tab swaps them without moving anything.
template <class List>
List& AddList(engine::GameObject& panel, const std::string& name) {
    engine::GameObject& object = PopupLayout::Element(panel, name, kListAt, kListSize);
    // No picture, but it takes the drags that scroll the rows.
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::ScrollList>();
    List& list = object.AddComponent<List>();
    list.panelScorePref = LeaderboardPopupTemplates::Row();
    return list;
}

// The tabs and the two lists on the panel; the friends' list waits hidden.
template <class Global, class Friend>
Friend& BuildRankings(engine::GameObject& holder, engine::GameObject& panel) {
    // The switcher sits on the holder, outside both lists, so hiding a list does not hide the
    // switcher.
    auto& tabs = holder.AddComponent<LeaderboardTabs>();
    engine::Button& globalTab =
        PopupLayout::TextButton(panel, "GlobalTab", "Everyone", {-190, kTabsY}, kTabSize);
    engine::Button& friendTab =
        PopupLayout::TextButton(panel, "FriendsTab", "Friends", {190, kTabsY}, kTabSize);
    PopupLayout::Wire(globalTab, tabs, &LeaderboardTabs::ShowGlobal);
    PopupLayout::Wire(friendTab, tabs, &LeaderboardTabs::ShowFriends);
    tabs.globalTab = globalTab.gameObject().GetComponent<engine::Image>();
    tabs.friendTab = friendTab.gameObject().GetComponent<engine::Image>();

    PopupLayout::Picture(panel, "ListWell", LeaderboardPopupTemplates::kWellSprite, kListAt,
                         kWellSize);
    tabs.globalList = &AddList<Global>(panel, "GlobalList").gameObject();
    Friend& friends = AddList<Friend>(panel, "FriendList");
    tabs.friendList = &friends.gameObject();

    // As large as the friends' list and a child of it, so it covers the rows and disappears with
    // the list when the other tab shows.
    engine::GameObject& login =
        PopupLayout::Element(friends.gameObject(), "LoginPanel", {0, 0}, kListSize);
    engine::Text& line = PopupLayout::Label(login, "LoginText", {0, 130}, {700, 220},
                                            PopupLayout::kBodyFontSize,
                                            "Sign in to see how your friends are doing");
    line.wrap = true;
    PopupLayout::Wire(
        PopupLayout::TextButton(login, "FriendsLoginButton", "Sign in", {0, -90}, {360, 140}),
        friends, &LeaderboardList::LoginFB);
    friends.loginBtn = &login;
    // Comes after the references are set: Show skips unset ones, so an earlier call would leave
    // the friends' list active.
    tabs.ShowGlobal();
    return friends;
}

// BuildRankings returns just the friends' controller, so the tabs are found again by name; the
// names in both functions must stay the same.
template <class Global, class Friend>
void BuildLeaderboard(engine::GameObject& root, const std::string& title) {
    engine::GameObject& panel = PopupLayout::Frame(root, kPanelSize, title);
    auto& controller = root.AddComponent<PopupScoreLeaderboard>();
    BuildRankings<Global, Friend>(root, panel);
    // The tabs sound like the popup's other buttons.
    for (const char* tab : {"GlobalTab", "FriendsTab"})
        PopupLayout::Wire(*SceneObjectHelper::GetComponentInChildren<engine::Button>(panel, tab),
                          controller, &PopupScoreLeaderboard::OnButtonPress);
    PopupLayout::Wire(PopupLayout::CloseButton(panel, kPanelSize), controller,
                      &PopupScoreLeaderboard::CloseBtn);
}

// The parts sit side by side about the row's centre: badge -380 to -260, avatar -241 to -149, name
// -125 to 185, score 195 to 365. Name and score are 10 units apart, so widening one means moving
// the other. The stretched background is inset by half its negative sizeDelta, 8 units at each
// side and 6 at top and bottom.
void BuildRow(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {kListSize.x, LeaderboardList::kCellViewSize};
    auto& panel = root.AddComponent<LeaderboardPanelScore>();
    engine::GameObject& background = root.scene().CreateObject("RowBG", &root);
    auto& backgroundRect = background.AddComponent<engine::RectTransform>();
    backgroundRect.SetAnchors({0, 0}, {1, 1});
    backgroundRect.sizeDelta = {-16, -12};
    background.AddComponent<engine::Image>().sprite = LeaderboardPopupTemplates::kRowSprite;

    engine::Image& badge = PopupLayout::Picture(root, "RankBadge",
                                                LeaderboardPopupTemplates::kRankSprite,
                                                {-320, 0}, {120, 72});
    panel.rank = &PopupLayout::Label(badge.gameObject(), "Rank", {0, 2}, {120, 60}, kRankFont);
    panel.rank->color = kRankInk;
    // Set before the avatar is made, because the avatar starts with this picture.
    panel.defaultImage = SettingsPopupTemplates::kAvatarSprite;
    panel.avatar =
        &PopupLayout::Picture(root, "Avatar", panel.defaultImage, {-195, 0}, {92, 92});
    panel.username = &PopupLayout::Label(root, "Username", {30, 0}, {310, 60}, kNameFont);
    panel.username->alignment = engine::TextAlign::Left;
    panel.score = &PopupLayout::Label(root, "Score", {280, 0}, {170, 60}, kRowFont);
    panel.score->alignment = engine::TextAlign::Right;
}

}  // namespace

engine::Prefab LeaderboardPopupTemplates::ScoreLeaderboard() {
    return {PopupManager::PopupScoreLeaderboard, [](engine::GameObject& root) {
                BuildLeaderboard<GlobalScoreLeaderboardController,
                                 FriendScoreLeaderboardController>(root, "Score Ranking");
            }};
}

engine::Prefab LeaderboardPopupTemplates::StarLeaderboard() {
    return {PopupManager::PopupStarLeaderboard, [](engine::GameObject& root) {
                BuildLeaderboard<GlobalStarsLeaderboardController,
                                 FriendStarsLeaderboardController>(root, "Star Ranking");
            }};
}

engine::Prefab LeaderboardPopupTemplates::Row() {
    return {"LeaderboardRow", BuildRow};
}

// The friends' list is kept at hand because the open and close buttons each call it as well as the
// level popup's controller.
void LeaderboardPopupTemplates::AddLevelRankings(engine::GameObject& root,
                                                 engine::GameObject& panel,
                                                 PopupPlayLevelController& controller) {
    engine::GameObject& overlay = root.scene().CreateObject(kLevelRankings, &root);
    engine::GameObject& rankingsPanel = PopupLayout::Frame(overlay, kPanelSize, "Ranking");
    // Its own names, so the level popup's animation and scripts find the
    // level popup's parts.
    for (const auto& [part, name] : {std::pair{"BG", "RankingsBG"}, {"Popup", "RankingsPanel"},
                                     {"Title", "RankingsTitle"}})
        SceneObjectHelper::FindInChildren(overlay, part)->SetName(name);
    controller.rankingsTitle = PopupLayout::TitleLabel(overlay);
    MapFriendLeaderboard& friends =
        BuildRankings<MapGlobalLeaderboard, MapFriendLeaderboard>(overlay, rankingsPanel);

    engine::Button& close = PopupLayout::CloseButton(rankingsPanel, kPanelSize);
    close.gameObject().SetName("RankingsCloseButton");
    PopupLayout::Wire(close, controller, &PopupPlayLevelController::CloseRankings);
    PopupLayout::Wire(close, friends, &MapFriendLeaderboard::OnExitPopup);
    engine::Button& open = PopupLayout::PictureButton(panel, "RankingsButton", kRankingsSprite,
                                                      {-320, -300}, {130, 130});
    PopupLayout::Wire(open, controller, &PopupPlayLevelController::OpenRankings);
    PopupLayout::Wire(open, friends, &MapFriendLeaderboard::OnButtonPress);
    // The overlay alone is made inactive, as the last step. The global list inside it stays marked
    // active, so it shows once the overlay is activated.
    controller.rankings = &overlay;
    overlay.SetActive(false);
}

}  // namespace taptail
