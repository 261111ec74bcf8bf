#pragma once

#include <string>

#include "game/online/LeaderboardList.h"

namespace taptail {

// All players by total score.
class GlobalScoreLeaderboardController : public LeaderboardList {
  protected:
    void RequestPage(int page) override;
};

// All players by total stars.
class GlobalStarsLeaderboardController : public LeaderboardList {
  protected:
    void RequestPage(int page) override;
};

// The signed-in player's friends by total score.
class FriendScoreLeaderboardController : public LeaderboardList {
  protected:
    bool NeedsSignIn() const override { return true; }
    std::string FailedPageLog() const override { return "Leaderboard Friend - User not login"; }
    void RequestPage(int page) override;
};

// The signed-in player's friends by total stars.
class FriendStarsLeaderboardController : public LeaderboardList {
  protected:
    bool NeedsSignIn() const override { return true; }
    std::string FailedPageLog() const override { return "Leaderboard Friend - User not login"; }
    void RequestPage(int page) override;
};

// All players by their score on the level of the level start popup.
class MapGlobalLeaderboard : public LeaderboardList {
  protected:
    bool PerLevel() const override { return true; }
    void RequestPage(int page) override;
};

// The friends by their score on the level of the level start popup.
class MapFriendLeaderboard : public LeaderboardList {
  public:
    void OnButtonPress();
    void OnExitPopup();

  protected:
    bool NeedsSignIn() const override { return true; }
    bool PerLevel() const override { return true; }
    std::string FailedPageLog() const override { return "Map leaderboard friend - User not login"; }
    void RequestPage(int page) override;
};

}  // namespace taptail
