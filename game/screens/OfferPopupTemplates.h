#pragma once

#include <string>

#include "engine/scene/Prefab.h"

namespace taptail {

// The templates of the energy and scoin offers, the notice and the
// confirmation: roots named as PopupManager looks them up, tagged
// "MenuPopup", in the shared popup look, with their controllers wired to
// their buttons.
class OfferPopupTemplates {
  public:
    OfferPopupTemplates() = delete;

    // The message label of every one of them.
    static inline const std::string kMessageLabel = "Message";

    static inline const std::string kEnergySprite = "UI/Offer/EnergyBolt";
    static inline const std::string kCoinsSprite = "UI/Offer/CoinPile";
    static inline const std::string kVideoSprite = "UI/Offer/VideoIcon";
    static inline const std::string kFriendsSprite = "UI/Offer/FriendsIcon";

    static engine::Prefab SuggestEnergy();
    static engine::Prefab SuggestScoin();
    static engine::Prefab Notification();
    static engine::Prefab NotificationConfirm();
};

}  // namespace taptail
