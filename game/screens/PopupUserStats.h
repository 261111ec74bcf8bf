#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/PopupAnim.h"

namespace taptail {

// The player's statistics, opened from the map: name and picture when
// signed in, total score and stars over the level results, and the
// lifetime counters of the player record. Every label is optional.
class PopupUserStats : public PopupAnim {
  public:
    static inline const std::string kGuestName = "Guest";

    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Text> username;
    engine::Ref<engine::Text> scores;
    engine::Ref<engine::Text> stars;
    engine::Ref<engine::Text> food;
    engine::Ref<engine::Text> reverseFood;
    engine::Ref<engine::Text> shield;
    engine::Ref<engine::Text> died;
    // Shown while signed in.
    engine::Ref<engine::GameObject> logoutButton;

    void ClosePopup();
    void LogoutFB();

  protected:
    void OnEnable() override;
    void OnCloseButton() override { ClosePopup(); }

  private:
    void ShowPlayer();
};

}  // namespace taptail
