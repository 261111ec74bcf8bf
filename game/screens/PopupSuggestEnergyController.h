#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/screens/PopupAnim.h"

namespace taptail {

// The energy offer: refill at once, a rewarded video for energy, or a
// request to friends. Opened from the map's energy control as a shop, or
// for lack of energy. Every button is ignored once the popup is closing.
class PopupSuggestEnergyController : public PopupAnim {
  public:
    engine::Ref<engine::Text> suggestEnergyText;
    engine::Ref<engine::Text> title;

    // Title and a random message line for a shop or a shortfall; reports
    // the showing.
    void SetText(bool isBuy);

    void ClosePopup();
    // Keeps the popup open.
    void AskFriendBtn();
    void WatchVideo();
    void BuyBtn();

    bool isBuy() const { return _isBuy; }

  protected:
    void OnCloseButton() override { ClosePopup(); }

  private:
    void Close();
    void Report(const std::string& label) const;

    bool _isBuy = false;
};

}  // namespace taptail
