#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdNetwork.h"
#include "game/screens/PopupAnim.h"

namespace taptail {

// A full-screen ad card the game draws itself, in the popups' look. An
// interstitial is about one of the game's own features and can be closed
// after kInterstitialCloseDelay seconds; a rewarded video is a short
// animated tip with a progress bar over kVideoSeconds, closable at any time.
// Times are real time, so a paused board does not hold the card.
class HouseAdCard : public PopupAnim {
  public:
    static inline const std::string kCloseButton = "AdCloseButton";
    static inline const std::string kProgressFill = "ProgressFill";
    static inline const std::string kCountdown = "Countdown";
    static constexpr float kInterstitialCloseDelay = 3;
    static constexpr float kVideoSeconds = 5;

    // What a card shows: a feature of the game or a tip.
    struct Content {
        std::string feature;  // short id, named in the replay result
        std::string title;
        std::string headline;
        std::string message;
        std::string sprite;
        engine::Vec2 spriteSize;  // the sprite's own proportions
    };
    // The interstitials in turn, and the rewarded videos' tips in turn.
    static const Content& InterstitialContent(int index);
    static const Content& VideoContent(int index);

    // The card's root; Show wires it up.
    static engine::Prefab Template(AdFormat format, const Content& content);

    AdFormat format = AdFormat::Interstitial;
    // Runs once when the card is closed, told whether the video ran to its end.
    std::function<void(bool watchedToEnd)> onClosed;
    std::function<void()> onClicked;

    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::RectTransform> progressFill;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::GameObject> art;

    void Close();
    void Click();
    float elapsed() const { return elapsed_; }
    bool watchedToEnd() const { return elapsed_ >= kVideoSeconds; }

  protected:
    void Update() override;
    void OnCloseButton() override;

  private:
    void Refresh();

    float elapsed_ = 0;
    float progressWidth_ = 0;
};

}  // namespace taptail
