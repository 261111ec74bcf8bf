#pragma once

#include <string>

#include "engine/scene/Prefab.h"

namespace engine {
class GameObject;
}

namespace taptail {

class PopupPlayLevelController;

// The leaderboard popups of the map and the level rankings of the level
// start popup, built with the shared popup look: two tabs ("GlobalTab",
// "FriendsTab") over a scrolling list each ("GlobalList", "FriendList"),
// the friends' one covered by a sign-in button ("FriendsLoginButton") while
// the player is signed out.
class LeaderboardPopupTemplates {
  public:
    LeaderboardPopupTemplates() = delete;

    static inline const std::string kRowSprite = "UI/Leaderboard/Row";
    static inline const std::string kWellSprite = "UI/Leaderboard/ListWell";
    static inline const std::string kRankSprite = "UI/Leaderboard/RankBadge";
    static inline const std::string kRankingsSprite = "UI/Leaderboard/Rankings";
    static inline const std::string kLevelRankings = "LevelRankings";

    // "PopupScoreLeaderboard": everyone and the friends by total score.
    static engine::Prefab ScoreLeaderboard();
    // "PopupStarLeaderboard": the same by total stars.
    static engine::Prefab StarLeaderboard();
    // "LeaderboardRow": rank, avatar, name and score of one player.
    static engine::Prefab Row();
    // Adds the hidden "LevelRankings" overlay (everyone and the friends on
    // the popup's level) to the level start popup, and its
    // "RankingsButton" to the popup's panel.
    static void AddLevelRankings(engine::GameObject& root, engine::GameObject& panel,
                                 PopupPlayLevelController& controller);
};

}  // namespace taptail
