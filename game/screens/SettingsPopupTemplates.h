#pragma once

#include <string>

#include "engine/scene/Prefab.h"

namespace taptail {

// The templates of the in-level settings, the map settings and the
// statistics: roots named as PopupManager looks them up, tagged "MenuPopup",
// in the shared popup look, with their controllers wired to their buttons.
// The switches and buttons carry the names scripts click.
class SettingsPopupTemplates {
  public:
    SettingsPopupTemplates() = delete;

    static inline const std::string kSfxToggle = "SfxToggle";
    static inline const std::string kBgmToggle = "BgmToggle";
    static inline const std::string kAdsToggle = "AdsToggle";
    static inline const std::string kAnalyticsToggle = "AnalyticsToggle";
    static inline const std::string kAvatarSprite = "UI/Settings/Avatar";

    static engine::Prefab Setting();
    static engine::Prefab MapSetting();
    static engine::Prefab UserStats();
};

}  // namespace taptail
