#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/screens/InsufficientType.h"
#include "game/screens/PopupAnim.h"

namespace taptail {

// The scoin offer: a rewarded video for scoin (paid on any close), a longer
// offer paid only for a video watched to its end, or a request to friends.
// Opened for a shortfall (a toolkit, a skin, a chapter) with the amount
// missing, or as a shop. Every button is ignored once the popup is closing.
class PopupSuggestScoin : public PopupAnim {
  public:
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> title;

    // Title and message for a shop or the shortfall of `value` scoin (for
    // None the message stays as it was); reports the showing.
    void SetText(int value, bool isBuy, InsufficientType type);

    void ClosePopup();
    static constexpr int kFullVideoScoin = 100;

    void FreeScoin();
    // kFullVideoScoin for a video watched to its end, confirmed by a notice.
    void WatchFullVideo();
    // Keeps the popup open.
    void AskFriendBtn();

    bool isBuy() const { return _isBuy; }
    InsufficientType type() const { return _type; }

  protected:
    void OnCloseButton() override { ClosePopup(); }

  private:
    void Close();
    // "Buy Coin" for a shop, else "Suggest Coin for <type>".
    std::string Action() const;
    void Report(const std::string& label) const;

    bool _isBuy = false;
    InsufficientType _type = InsufficientType::None;
};

}  // namespace taptail
