#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace taptail {

// The two tabs of a leaderboard: everyone or the friends. A list opens
// (and asks for its first page) the first time its tab is shown, and keeps
// its rows while the other tab shows.
class LeaderboardTabs : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> globalList;
    engine::Ref<engine::GameObject> friendList;
    engine::Ref<engine::Image> globalTab;
    engine::Ref<engine::Image> friendTab;

    void ShowGlobal() { Show(false); }
    void ShowFriends() { Show(true); }
    bool showsFriends() const { return friendList && friendList->activeSelf(); }

  private:
    void Show(bool friends);
};

}  // namespace taptail
