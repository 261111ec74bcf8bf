#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/ScrollerData.h"

namespace taptail {

// The view of one leaderboard row: rank, avatar, name and score. A list
// reuses it for other rows, so it shows whatever it is last given.
class LeaderboardPanelScore : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> rank;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Text> username;
    engine::Ref<engine::Text> score;
    // Shown while the row has no avatar.
    std::string defaultImage;
    // Longer names end in an ellipsis, so they stay clear of the score.
    static constexpr std::size_t kNameCharacters = 12;

    void SetData(const ScrollerData& data);
    void SetImage(const engine::Sprite& texture);
    void SetDefaultImage();
    // The texts, then the avatar downloaded into this view.
    void SetAttribute(int rankID, const std::string& avatarUrl, const std::string& name,
                      int value);
    void LoadImage(const ScrollerData& data) { LoadImage(data.url); }
    // A failed address leaves the default picture, a failed picture what is shown.
    void LoadImage(const std::string& url);
};

}  // namespace taptail
